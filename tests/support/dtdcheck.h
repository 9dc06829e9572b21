#pragma once
// Test support: checks a management file against the DTD that the program ships.

#include <QString>

/// The folder of the source tree that holds the shipped DTDs.
QString shippedDtdFolder();

/// True when `xmllint --valid` accepts the file. The DTD that the file's DOCTYPE names
/// is first copied from the shipped DTDs into the file's folder, unless one is there
/// already. messages receives xmllint's report, or why the check could not run.
/// On a system without the host's xmllint the current test is marked skipped with the
/// reason, and the call returns true so that the test's other checks still run.
bool passesDtd(const QString &xmlFile, QString *messages = nullptr);
