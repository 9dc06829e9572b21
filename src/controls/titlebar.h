#pragma once
// What a window's title bar needs: the window manager cuts a caption that does not fit.

class QWidget;

namespace controls {

/// The width of a title bar that shows the window's whole caption beside the icon and
/// three buttons, in the title bar's font.
int titleBarWidth(const QWidget &window);

} // namespace controls
