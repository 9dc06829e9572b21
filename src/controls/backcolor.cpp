#include "controls/backcolor.h"

#include <QPalette>
#include <QWidget>

namespace controls {

QColor legibleTextColor(const QColor &back)
{
    // Perceived brightness, the weights of ITU-R BT.601.
    const int brightness = (299 * back.red() + 587 * back.green() + 114 * back.blue()) / 1000;
    return brightness < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

void applyBackColor(QWidget &widget, const QColor &back)
{
    if (!back.isValid()) {
        widget.setPalette(QPalette());
        return;
    }
    QPalette palette = widget.palette();
    const QColor text = legibleTextColor(back);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, back);
        palette.setColor(group, QPalette::Text, text);
    }
    widget.setPalette(palette);
}

} // namespace controls
