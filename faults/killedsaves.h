#pragma once
// Saves killed at random moments: after each kill the report file must be the old one
// or the new one, and the next save must leave nothing stray in its folder.

#include <QString>

/// Kills `count` saves of the large report below folder, each at a random moment of the
/// save (the program is this executable, run as a child with --save). Prints the figures;
/// 0 when every file was old or new and no save left anything stray behind it.
int runKilledSaves(const QString &program, const QString &folder, int count, quint32 seed);
