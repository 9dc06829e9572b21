#include "controls/plaintext.h"

#include <QWidget>

namespace controls {

QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Escaped and kept from wrapping, as a plain-text tooltip would be.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

void setPlainToolTip(QWidget &widget, const QString &text)
{
    widget.setToolTip(plainToolTip(text));
}

} // namespace controls
