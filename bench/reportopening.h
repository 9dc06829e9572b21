#pragma once
// Opening the largest legal report file in the report editor in start mode 2, as an
// inspector does: with every file that it names on disk, so that the check looks for
// each of them.

#include <QString>

/// Lays out a deliverable below root: REPORT/REPORT.XML (a copy of the file) with its DTD,
/// and an empty file for each document and original file that it names (99,900 in all).
/// What is there already stays. False when it could not.
bool layOutReportDeliverable(const QString &file, const QString &root);

/// Opens the editor on the deliverable runs times, on the offscreen platform; prints the
/// best time of the opening (read, show, check, size labels) and the faults that the last
/// check counted of each kind.
int reportOpeningChild(int argc, char *argv[], const QString &root, int runs);
