#pragma once
// What the programs beside the product (the benchmark, the fault runs) share: they have
// no window and speak through their standard output.

#include <QString>
#include <QStringList>

/// Writes the line to the standard output at once.
void print(const QString &text);

/// From now on a message box is written to the standard error and answered "OK": without
/// a window, a box only tells that the work failed.
void printMessageBoxes();

/// The program's arguments after its own name.
QStringList argumentsOf(int argc, char *argv[]);
