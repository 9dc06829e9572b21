#pragma once
// Qt takes a tooltip that looks like markup ("<b>", "<img>") for markup. A tooltip made
// here shows its text as it stands, line breaks included.

#include <QString>

class QWidget;

namespace controls {

/// The tooltip that shows text exactly as typed (empty text: no tooltip).
QString plainToolTip(const QString &text);

void setPlainToolTip(QWidget &widget, const QString &text);

} // namespace controls
