#pragma once
// The largest report file that a reader accepts: 999 documents, each with 99 original
// files and 99 予備 entries, with values such as a deliverable holds.

#include <QString>

/// Writes the file at the path in the management-file frame. False when it could not.
bool writeLargestReport(const QString &path);
