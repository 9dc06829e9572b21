/*
 * Trimming and the blank test share one narrowed view, so they agree on what a blank is.
 */
#include "common/text.h"

#include <QRegularExpression>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\u3000';
}

QStringView withoutBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    // Stopping at first makes a text of blanks only an empty view.
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

} // namespace

QString trimBlanks(QStringView text)
{
    return withoutBlanks(text).toString();
}

bool hasNonBlank(QStringView text)
{
    return !withoutBlanks(text).isEmpty();
}

bool matchesWhole(const QString &pattern, const QString &text)
{
    // anchoredPattern also groups the pattern, so both sides of "a|b" are anchored.
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    return whole.match(text).hasMatch();
}
