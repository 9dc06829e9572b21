/*
 * Sets a widget's Window colour and turns on auto-fill, without which a plain child widget would
 * not paint that colour itself.
 */
#include "shell/older/olderlook.h"

#include <QPalette>

void paintBack(QWidget &widget, const QColor &color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}
