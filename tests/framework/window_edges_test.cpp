// Every device pixel of a window is painted, whatever size the window
// manager gives it. At a scale such as 1.75 Qt asks the window manager to
// resize its windows in steps of 2 device pixels, and a window of 524 device
// pixels is 299.43 logical ones, of which Qt paints 299, that is 523 device
// pixels: the last column kept whatever the screen showed there before,
// black at start or the window behind it. Only a real X server shows what
// Qt leaves unpainted; the test runs itself on one, scaled, in a child.

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/color_value.h"
#include "framework/window.h"
#include "tests/support/child_process.h"
#include "tests/support/control_host.h"
#include "tests/support/trace_lines.h"
#include "tests/support/xvfb_rerun.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr double kScale = 1.75;
// Unlike the empty screen (black) and anything Qt draws by itself.
const fw::Color kBackground{0x20, 0xa0, 0x60, 0};

// Runs this test once more in a child on a virtual X display of each depth,
// scaled by kScale; there it must run and pass.
void RerunOnScaledXvfb(const std::string& test) {
    const auto servers = XvfbServer::Several({24, 15});
    for (const auto& server : servers) {
        REQUIRE_RUNNING(*server);
    }
    std::vector<ChildStart> starts;
    for (const auto& server : servers) {
        QProcessEnvironment environment = server->ClientEnvironment();
        environment.insert("QT_SCALE_FACTOR", QString::number(kScale));
        starts.push_back({environment,
                          QCoreApplication::applicationFilePath(),
                          {QString::fromStdString("--gtest_filter=" + test)}});
    }
    const std::vector<ChildRun> runs = RunChildrenIn(starts);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "24-bit colour" : "15-bit colour");
        const ChildRun& run = runs[i];
        const std::string seen = Joined(run.out) + run.err;
        ASSERT_TRUE(run.finished) << seen;
        EXPECT_FALSE(run.crashed) << seen;
        EXPECT_EQ(run.exitCode, 0) << seen;
        EXPECT_EQ(CountStartingWith(run.out, "[       OK ] " + test + " ("), 1u) << seen;
        EXPECT_EQ(CountStartingWith(run.out, "[ RUN      ]"), 1u) << seen;
        EXPECT_EQ(CountStartingWith(run.out, "[  SKIPPED ]"), 0u) << seen;
    }
}

// What the window manager does: the window gets a size of its choosing, in
// device pixels, through the window's own connection to the server.
bool ResizeAsTheWindowManager(const QWidget& top, std::uint32_t width, std::uint32_t height) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return false;
    }
    const std::uint32_t size[] = {width, height};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(top.winId()),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(x11->connection());
    return true;
}

// The window as the X server shows it, in device pixels.
QImage OnScreen(const QWidget& top) {
    return top.screen()->grabWindow(top.winId()).toImage();
}

// Whether `shown` is the background as Qt paints it. Where the server
// fills in, it rounds the colour to a 15-bit display's 5 bits a channel
// itself, which may come out one step (8 or 9 in 8 bits) from Qt's.
bool IsBackground(const QColor& shown, const QColor& background, int depth) {
    const int slack = depth >= 24 ? 0 : 9;
    return std::abs(shown.red() - background.red()) <= slack &&
           std::abs(shown.green() - background.green()) <= slack &&
           std::abs(shown.blue() - background.blue()) <= slack;
}

// The device pixels of `shown` that are not the background, counted and the
// first few named, or empty.
std::string Unpainted(const QImage& shown, const QColor& background, int depth) {
    std::string found;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!IsBackground(shown.pixelColor(x, y), background, depth) && ++count <= 8) {
                found += std::to_string(x) + "," + std::to_string(y) + " " +
                         shown.pixelColor(x, y).name().toStdString() + "; ";
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels, " + found;
}

class WindowEdges : public ControlHostTest {};

// A window of nothing but its background: the window manager makes it 524
// by 349 device pixels, a size between two logical ones either way, and
// every device pixel shows the background; again once it is hidden and
// shown again, as the About window is from the simulator's menu.
TEST_F(WindowEdges, EveryDevicePixelIsPaintedWhateverSizeTheWindowManagerGives) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() != "xcb" || !screen ||
        screen->devicePixelRatio() != kScale) {
        RerunOnScaledXvfb(CurrentTestName());
        return;
    }
    window->SetHasBackgroundColor(true);
    window->SetBackgroundColor(kBackground);
    // 521.5 and 346.5 device pixels, which Qt asks for as 522 by 347.
    window->SetWidth(298);
    window->SetHeight(198);
    window->Show();
    QWidget& top = *window->TopLevel();
    const int depth = screen->depth();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    // The background as it shows once Qt has painted it, at this depth.
    QColor background;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shown = OnScreen(top);
            background = shown.pixelColor(shown.width() / 2, shown.height() / 2);
            return background != Qt::black;
        },
        5000));
    const QColor asked = fw::ToQColor(kBackground);
    EXPECT_NEAR(background.red(), asked.red(), 8);
    EXPECT_NEAR(background.green(), asked.green(), 8);
    EXPECT_NEAR(background.blue(), asked.blue(), 8);
    EXPECT_EQ(Unpainted(OnScreen(top), background, depth), "")
        << "before the window manager's size";

    ASSERT_TRUE(ResizeAsTheWindowManager(top, 524, 349));
    // 299.43 by 199.43 logical pixels.
    ASSERT_TRUE(QTest::qWaitFor([&] { return top.size() == QSize(299, 199); }, 5000))
        << top.width() << " by " << top.height();
    // Qt paints what it paints, up to 523 by 348 device pixels; then the
    // rest shows as it will stay.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shown = OnScreen(top);
            return shown.pixelColor(522, 100) == background &&
                   shown.pixelColor(100, 347) == background;
        },
        5000));
    QTest::qWait(200);
    QImage shown = OnScreen(top);
    ASSERT_EQ(shown.size(), QSize(524, 349));
    EXPECT_EQ(Unpainted(shown, background, depth), "") << "at the window manager's size";

    // Hidden, the screen shows what lies behind; shown again, the window
    // covers it all.
    window->Hide();
    QTest::qWait(200);
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return OnScreen(top).pixelColor(522, 100) == background; }, 5000));
    QTest::qWait(200);
    shown = OnScreen(top);
    ASSERT_EQ(shown.size(), QSize(524, 349));
    EXPECT_EQ(Unpainted(shown, background, depth), "") << "shown again";
}

}  // namespace
