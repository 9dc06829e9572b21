/*
 * Takes sizes from the screen, the style's hints and the fonts at run time instead of from fixed
 * pixel counts.
 */
#include "shell/windowsizes.h"

#include "common/formplacement.h"
#include "controls/titlebar.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

void fitToScreen(QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() * 9 / 10;
    // The minimum is applied last and wins over the screen: on an area 1000 wide, a wanted 1000
    // becomes 900, but a layout that needs 950 gets 950.
    window.resize(wanted.boundedTo(room).expandedTo(window.minimumSizeHint()));
    fCenterForm(window);
}

void evenButtons(const QList<QPushButton *> &buttons)
{
    int width = 0;
    for (const QPushButton *button : buttons)
        width = qMax(width, button->sizeHint().width() + 2 * button->fontMetrics().averageCharWidth());
    for (QPushButton *button : buttons)
        button->setMinimumWidth(width);
}

void fitCaption(QWidget &window)
{
    auto *column = qobject_cast<QBoxLayout *>(window.layout());
    if (!column)
        return;
    const QMargins margins = column->contentsMargins();
    // The strut lies inside the margins, so they are taken off the caption's width.
    column->addStrut(controls::titleBarWidth(window) - margins.left() - margins.right());
}
