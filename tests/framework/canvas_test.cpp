// A canvas's backdrop picture on a scaled display: Qt scales it to the
// device's pixels, and it is filtered, not taken from the nearest picture
// pixel, which made round dots crosses of uneven shape between 1.25 and
// 1.75. Unscaled it is the picture, pixel for pixel.

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/canvas.h"
#include "framework/picture.h"
#include "tests/support/control_host.h"

namespace {

constexpr int kSide = 8;
const QColor kDot(200, 30, 30), kPaper(255, 250, 200);
// Left in the image wherever the canvas paints nothing.
const QColor kUnpainted(40, 40, 40);

// A round dot in the middle of the picture, which is the same mirrored
// left to right and top to bottom.
QImage DotPicture() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    const double middle = (kSide - 1) / 2.0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inside = std::hypot(x - middle, y - middle) < 2.6;
            image.setPixelColor(x, y, inside ? kDot : kPaper);
        }
    }
    return image;
}

// The canvas drawn into an image of its size in device pixels at `ratio`.
QImage Drawn(QWidget& canvas, double ratio) {
    const int side = static_cast<int>(std::lround(kSide * ratio));
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kUnpainted);
    canvas.render(&image);
    return image;
}

bool Near(const QColor& a, const QColor& b) {
    constexpr int kSlack = 2;
    return std::abs(a.red() - b.red()) <= kSlack && std::abs(a.green() - b.green()) <= kSlack &&
           std::abs(a.blue() - b.blue()) <= kSlack;
}

// Whether a colour lies between the dot's and the paper's, channel by
// channel, allowing for rounding.
bool Between(const QColor& shown) {
    const auto within = [](int value, int a, int b) {
        return value >= std::min(a, b) - 1 && value <= std::max(a, b) + 1;
    };
    return within(shown.red(), kDot.red(), kPaper.red()) &&
           within(shown.green(), kDot.green(), kPaper.green()) &&
           within(shown.blue(), kDot.blue(), kPaper.blue());
}

class CanvasBackdrop : public ControlHostTest {
  protected:
    void SetUp() override {
        ControlHostTest::SetUp();
        canvas = Add<fw::Canvas>();
        canvas->SetWidth(kSide);
        canvas->SetHeight(kSide);
        canvas->SetBackdrop(std::make_shared<fw::Picture>(DotPicture()));
    }

    std::shared_ptr<fw::Canvas> canvas;
};

TEST_F(CanvasBackdrop, UnscaledItIsThePicturePixelForPixel) {
    const QImage picture = DotPicture();
    const QImage image = Drawn(*canvas->Widget(), 1);
    ASSERT_EQ(image.size(), picture.size());
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            EXPECT_EQ(image.pixelColor(x, y), picture.pixelColor(x, y)) << x << ", " << y;
        }
    }
}

// Scaled, the dot comes out round as it went in: the same mirrored either
// way, as the picture is, with its edge in shades between the dot's colour
// and the paper's, where the nearest pixel gives only the two colours, and
// rows and columns one or two device pixels wide in turn.
TEST_F(CanvasBackdrop, ScaledItIsFilteredAndTheDotStaysRound) {
    for (const double ratio : {1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        const QImage image = Drawn(*canvas->Widget(), ratio);
        const int side = image.width();
        int shades = 0;
        std::string foreign, uneven;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QColor shown = image.pixelColor(x, y);
                const std::string at = std::to_string(x) + "," + std::to_string(y) + " ";
                if (!Between(shown)) {
                    foreign += at;
                }
                if (!Near(shown, kDot) && !Near(shown, kPaper)) {
                    ++shades;
                }
                if (!Near(shown, image.pixelColor(side - 1 - x, y)) ||
                    !Near(shown, image.pixelColor(x, side - 1 - y))) {
                    uneven += at;
                }
            }
        }
        EXPECT_EQ(foreign, "") << "pixels of neither the dot, the paper nor a shade between";
        EXPECT_GT(shades, 0) << "only the picture's own two colours";
        EXPECT_EQ(uneven, "") << "pixels unlike their mirror images";
    }
}

}  // namespace
