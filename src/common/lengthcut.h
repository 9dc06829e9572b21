#pragma once
// The cut of a text being typed to a maximum length in Shift_JIS bytes, shared by the
// text boxes and the grid cells.

#include <QString>
#include <QStringView>

#include <optional>

struct LengthCut {
    QString text;
    int cursor = 0; ///< UTF-16 position right after the kept start
};

/// Empty when the text fits in maxBytes (a character without a Shift_JIS code counts 2).
/// Otherwise the text keeps what stands after the cursor and, before it, the longest
/// start of the text that fits beside it, no longer than the characters before the one
/// that went over the maximum; the cursor goes right after that start.
std::optional<LengthCut> cutToSjisLength(QStringView text, int cursor, int maxBytes);
