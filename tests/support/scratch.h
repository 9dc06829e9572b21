#pragma once
// Test support: files laid out by a test, and a desktop of its own.

#include "support/fixtures.h"

#include <QByteArray>
#include <QString>

/// Writes the file whole, making its folders; fails the test when it cannot.
void writeFile(const QString &path, const QByteArray &content);

/// The content of a file; "<missing>" when it cannot be read.
QByteArray fileContent(const QString &path);

/// Points every XDG folder of the environment (home, configuration, data, current
/// desktops) into the root, and links the system's shared MIME database into its data
/// folder so that file names still have their types.
void useFakeDesktop(const QString &root, const QByteArray &desktops = {});
