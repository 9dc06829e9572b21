#pragma once
// The save that the fault runs break: the report model reads the deliverable's report
// file, one value changes, and the model writes the file back through its own save.

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Lays out the deliverable's report folder below root: REPORT/REPORT.XML, the largest
/// report file that the reader accepts, with its DTD beside it. The file's path, or an
/// empty one when it could not be written.
QString layOutLargeReport(const QString &root);

/// The names that the report folder holds beside nothing stray.
QStringList reportFolderNames();

/// The bytes that a save of the file with the changed value writes.
QByteArray changedBytes(const QString &file, const QString &text);

/// Reads the file, changes the value and saves; true when the save reported success.
/// With announce, says "ready" on the standard output before the save and "saved" after it.
bool saveChanged(const QString &file, const QString &text, bool announce);

/// The entries of the folder (hidden ones included) that are not among the names.
QStringList strayEntries(const QString &folder, const QStringList &names);
