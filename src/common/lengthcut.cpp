#include "common/lengthcut.h"

#include "platform/codepage.h"

#include <algorithm>

std::optional<LengthCut> cutToSjisLength(QStringView text, int cursor, int maxBytes)
{
    // The character at which the running length first goes over the maximum.
    int sum = 0;
    int over = 0;
    for (qsizetype i = 0; i < text.size();) {
        ++over;
        sum += platform::sjisLength(platform::nextChar(text, i));
        if (sum > maxBytes)
            break;
    }
    if (sum <= maxBytes)
        return std::nullopt;

    cursor = std::clamp(cursor, 0, int(text.size()));
    const QStringView tail = text.sliced(cursor);
    const int tailBytes = platform::sjisLength(tail);
    qsizetype headEnd = 0;
    int headBytes = 0;
    for (int kept = 0; kept < over - 1 && headEnd < text.size(); ++kept) {
        qsizetype next = headEnd;
        const int bytes = platform::sjisLength(platform::nextChar(text, next));
        if (headBytes + bytes + tailBytes > maxBytes)
            break;
        headBytes += bytes;
        headEnd = next;
    }
    return LengthCut{text.first(headEnd).toString() + tail.toString(), int(headEnd)};
}
