/*
 * Breaks a cell's text into positioned lines and measures the stack they form. wrappedHeight
 * relies on the line positions that wrappedLayout sets.
 */
#include "controls/wrappedtext.h"

#include <QStyle>
#include <QTextOption>
#include <QWidget>

namespace controls {

std::unique_ptr<QTextLayout> wrappedLayout(const QString &text, const QFont &font, int lineWidth,
                                           Qt::Alignment alignment,
                                           const QList<QTextLayout::FormatRange> &formats)
{
    QString shown = text;
    // QTextLayout breaks a line at the separator character, not at a line feed. One character
    // replaces one, so the positions in formats still match.
    shown.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(shown, font);
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formats);
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // A cell narrower than its margins can pass zero or a negative width; each line gets at
        // least one pixel.
        line.setLineWidth(qMax(1, lineWidth));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

qreal wrappedHeight(const QTextLayout &layout)
{
    const int lines = layout.lineCount();
    if (lines == 0)
        return 0;
    const QTextLine last = layout.lineAt(lines - 1);
    // The lines are stacked from 0, so the bottom of the last one is the whole height: three lines
    // of 14 give 28 + 14 = 42.
    return last.y() + last.height();
}

int cellTextMargin(const QWidget *view)
{
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

} // namespace controls
