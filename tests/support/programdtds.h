#pragma once
// Test support: a deliverable in a folder of the test's own, beside a program folder with
// the DTDs that the program ships.

#include <QString>

/// In the folder: makes "program" the program folder, with a DTD folder "DTD" holding the
/// shipped DTDs (named in g_strDtdFolder), and an empty root "root", which becomes
/// g_strRootFolder; fills the folder tables. Gives the root, ending with the separator.
/// Fails the test when it cannot.
QString useScratchDeliverable(const QString &folder);
