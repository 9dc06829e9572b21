#include "common/inputhelpers.h"

#include "common/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

bool fIsNumKey(int keyCode)
{
    return keyCode == 8 || (keyCode >= '0' && keyCode <= '9');
}

bool fIsAsciiKey(int keyCode)
{
    return keyCode == 8 || (keyCode >= 32 && keyCode <= 126);
}

QString fToNarrowNumber(QString &text)
{
    // Full-width ASCII forms (U+FF01 to U+FF5E) and the ideographic space as half-width.
    QString narrow = text;
    for (QChar &c : narrow) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(char16_t(u - 0xFEE0));
        else if (u == 0x3000)
            c = u' ';
    }
    // Signs, digit groups, a decimal point and an exponent, as numbers are written; the
    // look-ahead wants a digit in the mantissa.
    static const QRegularExpression number(QStringLiteral(
        "^ *[+-]? *(?=\\.?[0-9])([0-9]{1,3}(,[0-9]{3})+|[0-9]+)?(\\.[0-9]*)?([eE][+-]?[0-9]+)? *\\z"));
    if (!number.match(narrow).hasMatch())
        return {};
    text = narrow;
    return narrow;
}

bool fArrayHasData(const QStringList &list)
{
    return std::any_of(list.cbegin(), list.cend(), [](const QString &entry) { return hasNonBlank(entry); });
}

void fSortPair(int &first, int &second)
{
    if (second < first)
        std::swap(first, second);
}
