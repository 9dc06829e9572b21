#pragma once
// Small text helpers shared by the models and the editors.

#include <QString>
#include <QStringView>

/// The text without the blanks (U+0020 and the ideographic space U+3000) at both ends.
/// Other white space (tabs, line breaks) stays: it is data.
QString trimBlanks(QStringView text);

/// True when the text holds something other than those blanks.
bool hasNonBlank(QStringView text);
