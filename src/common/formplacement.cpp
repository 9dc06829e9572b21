#include "common/formplacement.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kEditorLeftTwips = 4100;

/// The window as its frame places it: an editor shown in the main frame's area is moved
/// by its sub-window.
QWidget &placed(QWidget &window)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window.parentWidget()))
        return *frame;
    return window;
}

} // namespace

void fCenterForm(QWidget &window)
{
    QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void fSetFormPos(QWidget &window)
{
    placed(window).move(kEditorLeftTwips / kTwipsPerPixel, 0);
}
