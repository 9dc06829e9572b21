#pragma once
// Small helpers that the editors share for their entries: key filters, numbers, lists
// and selection ranges.

#include <QString>
#include <QStringList>

/// True for Backspace (8) and the digits "0" to "9" (48 to 57).
bool fIsNumKey(int keyCode);
/// True for Backspace (8) and the printable ASCII characters (32 to 126).
bool fIsAsciiKey(int keyCode);

/// A number written in half-width or full-width characters (signs, decimal point, digit
/// groups and an exponent allowed) in half-width characters, also stored into text;
/// "" for any other text, which then stays as it was.
QString fToNarrowNumber(QString &text);

/// True when some entry holds more than blanks.
bool fArrayHasData(const QStringList &list);

/// Orders two ends of a range: afterwards first is not greater than second.
void fSortPair(int &first, int &second);
