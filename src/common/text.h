#pragma once
// Small text helpers shared by the models and the editors.

#include <QString>
#include <QStringView>

/// The text without the blanks (U+0020 and the ideographic space U+3000) at both ends.
/// Other white space (tabs, line breaks) stays: it is data.
QString trimBlanks(QStringView text);

/// True when the text holds something other than those blanks.
bool hasNonBlank(QStringView text);

/// True when the whole text matches the pattern. The pattern is anchored at both ends
/// with \A and \z, never $, which would also let a final line break pass.
bool matchesWhole(const QString &pattern, const QString &text);
