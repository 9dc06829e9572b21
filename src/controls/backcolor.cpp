#include "controls/backcolor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

/// Relative luminance, as the contrast ratio of accessibility guidelines defines it.
double luminance(const QColor &color)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor legibleTextColor(const QColor &back, const QColor &wanted)
{
    constexpr double kLegible = 3.0;
    if (contrast(back, wanted) >= kLegible)
        return wanted;
    return contrast(back, Qt::white) >= contrast(back, Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}

void applyBackColor(QWidget &widget, const QColor &back)
{
    if (!back.isValid() || back == QGuiApplication::palette().color(QPalette::Active, QPalette::Base)) {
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
