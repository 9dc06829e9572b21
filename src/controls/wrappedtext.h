#pragma once
// How a grid cell lays out wrapped text, for painting it and for fitting row heights
// alike: lines break at word boundaries, and anywhere in a word that is longer than
// the line (a file name), so that the whole text is shown.

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

class QWidget;

namespace controls {

/// The text laid out in lines of the given width, with the horizontal part of the alignment
/// and the formats of parts of it (an input method's composition).
std::unique_ptr<QTextLayout> wrappedLayout(const QString &text, const QFont &font, int lineWidth,
                                           Qt::Alignment alignment = Qt::AlignLeft,
                                           const QList<QTextLayout::FormatRange> &formats = {});

/// The height of the laid-out lines.
qreal wrappedHeight(const QTextLayout &layout);

/// The blank that a cell leaves on each side of its text, as the item delegate draws it.
int cellTextMargin(const QWidget *view);

} // namespace controls
