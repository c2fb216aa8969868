/*
 * Sets an X window's background pixel through xcb: it reaches the X connection through Qt's native
 * interface, reads the window's colour map, allocates the colour there, then sets and flushes the
 * window's background. Any missing connection or window, or any failed reply, ends it quietly with
 * nothing changed.
 */
#include "framework/x_window_background.h"

#include <xcb/xcb.h>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fw {
namespace {

// xcb replies are allocated with malloc, so they are released with std::free.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

void SetXWindowBackground(WId window, const QColor& color) {
    auto* const x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window) {
        return;
    }
    const auto id = static_cast<xcb_window_t>(window);
    // The colour's pixel in the window's own colour map, whatever the
    // display's depth.
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                        nullptr),
        &std::free);
    if (!attributes) {
        return;
    }
    // Scales an 8-bit channel to X's 16-bit range: 255 × 257 = 65535, 128 × 257 = 32896.
    const auto channel = [](int value) { return static_cast<std::uint16_t>(value * 257); };
    const Owned<xcb_alloc_color_reply_t> allocated(
        xcb_alloc_color_reply(
            connection,
            xcb_alloc_color(connection, attributes->colormap, channel(color.red()),
                            channel(color.green()), channel(color.blue())),
            nullptr),
        &std::free);
    if (!allocated) {
        return;
    }
    const std::uint32_t pixel = allocated->pixel;
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    // Sends the request at once rather than leaving it in xcb's buffer.
    xcb_flush(connection);
}

}  // namespace fw
