#pragma once
// Back colours that stay visible on disabled and read-only inputs, and buttons that show
// a back colour of their own.

#include <QColor>

class QPushButton;
class QWidget;

namespace controls {

/// The contrast ratio of two colours, from their relative luminance (1 to 21); text reads
/// at 4.5 and more.
double contrastRatio(const QColor &a, const QColor &b);

/// The text colour wanted when it is legible on the back colour (a contrast ratio of at
/// least 4.5), else black or white, whichever stands out more: white on blue, black on red.
QColor legibleTextColor(const QColor &back, const QColor &wanted = Qt::black);

/// Paints the widget's input area in the colour, with legible text, in every state of the
/// palette (active, inactive, disabled). An invalid colour, or the window colour itself,
/// gives the inherited colours back, so that a box without a colour of its own looks
/// disabled when it is.
void applyBackColor(QWidget &widget, const QColor &back);

/// Shows the button in the colour, flat as a coloured button is drawn, with its text in
/// the wanted colour or else one that can be read on it. The style lightens a button's
/// colour into a gradient (blue became lavender), so the button paints its face itself.
/// While disabled it looks as every disabled button does.
void setButtonColor(QPushButton &button, const QColor &back, const QColor &text = Qt::black);

} // namespace controls
