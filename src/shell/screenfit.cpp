#include "shell/screenfit.h"

#include "common/formplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void fitToScreen(QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSizeHint()));
    fCenterForm(window);
}
