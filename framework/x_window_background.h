#pragma once

#include <QColor>
#include <QWindow>

namespace fw {

// Gives an X window `color` as the background that the X server fills in
// with wherever the window comes into view and its client has not painted,
// or does not paint. Elsewhere than on Qt's X platform it does nothing.
void SetXWindowBackground(WId window, const QColor& color);

}  // namespace fw
