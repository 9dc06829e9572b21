#pragma once
// Saves onto a full disk: a small file system of its own (tmpfs) holds the report, and a
// filler leaves less room than the new file needs, at several sizes from none to enough.
// Each save must fail with the program's error and leave the old file and nothing else,
// or succeed whole.

#include <QString>

/// Runs `steps` saves below folder, each with a different free space, and one with no
/// free file entry. Needs the right to mount (root); prints why and returns 2 when the
/// file system cannot be made. Prints the figures; 0 when no save went wrong.
int runFullDisk(const QString &folder, int steps);
