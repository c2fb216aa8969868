#include "framework/window_widget.h"

#include <dlfcn.h>

#include <QCloseEvent>
#include <QColor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

// Where Qt has its X platform, and the X library's header is there.
#if defined(QT_FEATURE_xcb) && QT_FEATURE_xcb == 1 && __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define NERQ_HAS_XCB 1
#endif

#include "framework/guard.h"
#include "framework/key_text.h"
#include "framework/window.h"

namespace fw {
namespace {

// The content area: the window's own clicks (those that no control took)
// reach its MouseDown event in content coordinates.
class ContentWidget : public QWidget {
  public:
    ContentWidget(Window& owner, QWidget* parent) : QWidget(parent), owner_(&owner) {}
    void Detach() { owner_ = nullptr; }

    QSize sizeHint() const override { return size_; }
    void SetHint(QSize size) {
        size_ = size;
        updateGeometry();
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        const bool consumed =
            owner_ && GuardOr<bool>(false, [&] { return owner_->HandleMouseDown(at.x(), at.y()); });
        if (!consumed) {
            QWidget::mousePressEvent(event);
        }
    }

    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (owner_) {
            Guard([&] { owner_->HandleResize(); });
        }
    }

  private:
    Window* owner_;
    QSize size_{300, 300};
};

#ifdef NERQ_HAS_XCB
// The calls into libxcb that giving an X window its background takes. Qt's
// X platform has loaded the library, through which it talks to the server;
// it is found there rather than linked, so that nothing but X needs it.
struct XcbCalls {
    decltype(&xcb_get_window_attributes) getAttributes = nullptr;
    decltype(&xcb_get_window_attributes_reply) getAttributesReply = nullptr;
    decltype(&xcb_alloc_color) allocColor = nullptr;
    decltype(&xcb_alloc_color_reply) allocColorReply = nullptr;
    decltype(&xcb_change_window_attributes) changeAttributes = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool Found() const {
        return getAttributes && getAttributesReply && allocColor && allocColorReply &&
               changeAttributes && flush;
    }
};

const XcbCalls& Xcb() {
    static const XcbCalls calls = [] {
        XcbCalls found;
        void* const library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) {
            return found;
        }
        const auto look = [library](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
        };
        look(found.getAttributes, "xcb_get_window_attributes");
        look(found.getAttributesReply, "xcb_get_window_attributes_reply");
        look(found.allocColor, "xcb_alloc_color");
        look(found.allocColorReply, "xcb_alloc_color_reply");
        look(found.changeAttributes, "xcb_change_window_attributes");
        look(found.flush, "xcb_flush");
        // The library stays loaded with Qt's platform; the handle is not
        // needed any more.
        dlclose(library);
        return found;
    }();
    return calls;
}

// The X server fills with its background whatever part of a window comes
// into view, before the client paints it. Qt gives its windows none, so what
// it does not paint keeps what was on the screen there.
void SetXBackground(WId window, const QColor& color) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const XcbCalls& xcb = Xcb();
    if (!x11 || !x11->connection() || !xcb.Found()) {
        return;
    }
    xcb_connection_t* const connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window);
    // The pixel of the colour in the window's own colour map, whatever the
    // display's depth.
    xcb_get_window_attributes_reply_t* const attributes =
        xcb.getAttributesReply(connection, xcb.getAttributes(connection, id), nullptr);
    if (!attributes) {
        return;
    }
    const xcb_colormap_t colormap = attributes->colormap;
    std::free(attributes);
    const auto channel = [](int value) { return static_cast<std::uint16_t>(value * 257); };
    xcb_alloc_color_reply_t* const allocated =
        xcb.allocColorReply(connection,
                            xcb.allocColor(connection, colormap, channel(color.red()),
                                           channel(color.green()), channel(color.blue())),
                            nullptr);
    if (!allocated) {
        return;
    }
    const std::uint32_t pixel = allocated->pixel;
    std::free(allocated);
    xcb.changeAttributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb.flush(connection);
}
#endif

}  // namespace

WindowWidget::WindowWidget(Window& owner)
    : owner_(&owner), content_(new ContentWidget(owner, this)) {
    setCentralWidget(content_);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void WindowWidget::SetContentSize(QSize size, bool fixed, QSize minimum, QSize maximum) {
    auto* content = static_cast<ContentWidget*>(content_);
    content->SetHint(size);
    if (fixed) {
        content->setFixedSize(size);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        content->setMinimumSize(minimum);
        content->setMaximumSize(maximum);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        content->resize(size);
        resize(sizeHint());
    }
}

// Qt paints a window in logical pixels, its size rounded to whole ones from
// the size that the window system gave it, and draws and shows as many
// device pixels as that many logical ones make. At a scale such as 1.75 a
// window manager that keeps to the resize steps Qt asks for (2 device pixels
// there) or a user's drag may give a size between two logical ones: 524
// device pixels are 299.43 logical, of which Qt paints 299, 523 device
// pixels, and the last column is never painted. No paint of ours can reach
// it, so on X the server paints it, and any part Qt has not painted yet,
// with the content's background.
void WindowWidget::ApplyWindowSystemBackground() {
#ifdef NERQ_HAS_XCB
    const WId window = internalWinId();
    if (!window || QGuiApplication::platformName() != "xcb") {
        return;
    }
    const QWidget* painted = content_->autoFillBackground() ? content_ : this;
    SetXBackground(window, painted->palette().color(painted->backgroundRole()));
#endif
}

void WindowWidget::Detach() {
    owner_ = nullptr;
    static_cast<ContentWidget*>(content_)->Detach();
}

bool WindowWidget::event(QEvent* event) {
    // Before the window is mapped; a window whose flags changed is made
    // anew, and shown again.
    if (event->type() == QEvent::Show) {
        ApplyWindowSystemBackground();
    }
    if (owner_ && event->type() == QEvent::WindowActivate) {
        Guard([&] { owner_->HandleActivate(); });
    }
    return QMainWindow::event(event);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    if (owner_) {
        Guard([&] { owner_->HandleClose(); });
    }
    event->accept();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<std::string> key = WindowKeyText(*event);
    const bool consumed =
        owner_ && key && GuardOr<bool>(false, [&] { return owner_->HandleKeyDown(*key); });
    if (!consumed) {
        QMainWindow::keyPressEvent(event);
    }
}

}  // namespace fw
