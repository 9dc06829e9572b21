#pragma once
// What the start window and the delivery-kind window share as they load: the window
// captions, the settings-file test, the reading of the settings, and the end of the
// program when the settings file is gone.

#include <QString>

#include <functional>

class QLabel;
class QWidget;

/// "電子成果品Quenlatシステム", the blanks, "Ver3.0.2": the start window has two blanks
/// before the version, the other windows one.
QString windowCaption(int blanksBeforeVersion);

/// True when the settings file is there; otherwise shows "設定ファイルが存在しません。", a
/// line break and the file's full path (stop icon, title "エラー") and gives false.
bool checkSettingsFile();

/// Reads the DTD folder name and the last folder opened from the settings file into
/// g_strDtdFolder and g_strLastOpen ("" for a key that is missing).
void readIniFile();

/// Ends the program: every event loop returns, the nested ones first, and the program exits
/// with the code. A test replaces the ending by a hook (an empty hook restores it).
void endProgram(int exitCode);
void setEndProgramHook(std::function<void(int)> hook);

/// A title label of the start and delivery-kind windows ("電子成果品", "Quenlatシステム
/// Ver3.0"): bold, the font enlarged by the factor.
QLabel *makeTitleLabel(const QString &text, double fontFactor, QWidget *parent);
