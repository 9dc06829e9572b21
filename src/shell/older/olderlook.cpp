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
    // The text of a disabled button stays the style's, so that it still looks disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, controls::legibleTextColor(color));
    button.setPalette(palette);
}
