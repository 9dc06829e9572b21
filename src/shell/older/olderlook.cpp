#include "shell/older/olderlook.h"

#include "controls/backcolor.h"

#include <QPalette>

void paintBack(QWidget &widget, const QColor &color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void paintButton(QWidget &button, const QColor &color)
{
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::ButtonText, controls::legibleTextColor(color));
    button.setPalette(palette);
}
