#pragma once
// Back colours that stay visible on disabled and read-only inputs.

#include <QColor>

class QWidget;

namespace controls {

/// The text colour wanted when it is legible on the back colour (a contrast ratio of at
/// least 3), else black or white, whichever stands out more: white on blue, black on red.
QColor legibleTextColor(const QColor &back, const QColor &wanted = Qt::black);

/// Paints the widget's input area in the colour, with legible text, in every state of the
/// palette (active, inactive, disabled). An invalid colour, or the window colour itself,
/// gives the inherited colours back, so that a box without a colour of its own looks
/// disabled when it is.
void applyBackColor(QWidget &widget, const QColor &back);

} // namespace controls
