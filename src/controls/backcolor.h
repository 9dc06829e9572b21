#pragma once
// Back colours that stay visible on disabled and read-only inputs.

#include <QColor>

class QWidget;

namespace controls {

/// Black on a light colour, white on a dark one (white on blue, black on yellow).
QColor legibleTextColor(const QColor &back);

/// Paints the widget's input area in the colour, with legible text, in every state of the
/// palette (active, inactive, disabled). An invalid colour gives the inherited colours back.
void applyBackColor(QWidget &widget, const QColor &back);

} // namespace controls
