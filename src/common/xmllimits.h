#pragma once
// The element counts that a management-file reader accepts, and the message that a
// reader shows when its file holds more.

#include <QString>
#include <QStringList>

/// Records of the top-level repeating group of a file.
inline constexpr int kMaxTopRecords = 999;
/// Nested records under one parent record.
inline constexpr int kMaxNestedRecords = 99;
/// 予備 entries of one list.
inline constexpr int kMaxReserves = 99;

/// "以下の項目の要素数が制限を超えました。", then the flagged groups (top-level group
/// first, each as "<name> ") and "<予備>" when the reserve entries were flagged, then
/// "処理を中止します。", one line each.
QString limitMessage(const QStringList &flaggedGroups, bool reservesFlagged);

/// Shows limitMessage (exclamation icon, title "エラー").
void showLimitMessage(const QStringList &flaggedGroups, bool reservesFlagged);
