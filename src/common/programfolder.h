#pragma once
// The program folder and the settings file that lies in it.

#include <QString>

/// The program folder with a final separator (one only, also for a root).
QString fAppPath();

/// The full path of the settings file TovraEC.ini in the program folder.
QString settingsFilePath();

/// True when the settings file is there, whatever its attributes (hidden, read-only).
bool settingsFileExists();
