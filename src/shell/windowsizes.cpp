#include "shell/windowsizes.h"

#include "common/formplacement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

void fitToScreen(QWidget &window, QSize wanted)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() * 9 / 10;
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
    // The title bar's own font where the system names one, in bold as most window managers
    // draw it; the icon and each button take about one and a half times the bar's height.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QMargins margins = column->contentsMargins();
    column->addStrut(QFontMetrics(font).horizontalAdvance(window.windowTitle()) + 6 * bar - margins.left() -
                     margins.right());
}
