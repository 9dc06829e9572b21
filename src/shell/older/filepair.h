#pragma once
// Deleting a management file together with its DTD, as the older menus offer it.

#include <QString>

struct DeliveryPlace;

/// Deletes the place's management file and DTD below the root after asking
/// "<DTD>と\n<file>を削除します" (OK and Cancel, title "確認"); on OK the DTD goes first,
/// then the file. When either may not be written (a missing file counts so) it says
/// "読み取り専用ファイルです。\n削除できません。" instead. A failure on the way ends it
/// without a word, and so does a place that a link leads out of the root: nothing outside
/// the deliverable is deleted.
void deleteFilePair(const QString &root, const DeliveryPlace &place);
