#include "controls/titlebar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace controls {

int titleBarWidth(const QWidget &window)
{
    // The title bar's own font where the system names one, in bold as most window managers
    // draw it; the icon and each button take about one and a half times the bar's height.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 6 * bar;
}

} // namespace controls
