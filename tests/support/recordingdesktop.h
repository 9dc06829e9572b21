#pragma once
// Test support: a PDF viewer and a web browser that only write down how they were started.

#include <QString>
#include <QStringList>

/// Lays out, below root (a desktop of useFakeDesktop), the programs bin/okular and
/// bin/browser with their desktop entries "viewer.desktop" (named ビューアー in Japanese)
/// and "browser.desktop" (started with --new-window), for a mimeapps.list to choose.
void writeRecordingPrograms(const QString &root);

/// The arguments with which the program at the path was started last, once it has written
/// them down (waiting up to ten seconds); the record is removed. Fails the test when none came.
QStringList recordedArguments(const QString &program);
