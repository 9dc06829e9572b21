#pragma once
// The editor windows that the menu opens: which window serves a menu key, how each one is
// made, and closing the one that is open.

#include "editor/shell.h"

#include <QString>
#include <QStringView>

#include <functional>

class QWidget;

/// The five editor windows; None for a key that opens nothing.
enum class EditorForm { None, frmGyomu, frmReport, frmDraw, frmEGyomu, frmEReport };

/// The window that serves the menu key in the delivery kind (any kind other than 0 is
/// construction works).
EditorForm editorFormOf(int kind, QStringView key);

/// Makes an editor window as a child of parent, for the shell that it is to use; the
/// window loads its file as it is made.
using EditorFactory = std::function<QWidget *(QWidget *parent, editor::Shell &shell)>;

/// Sets the factory of a window (an empty one removes it). The editors of the program are
/// registered before the first menu opens; a window without a factory opens nothing.
void registerEditor(EditorForm form, const EditorFactory &factory);
EditorFactory editorFactory(EditorForm form);

/// Marks a window made by a factory as the editor of its form, so that fUnloadForm finds it.
void markEditor(QWidget &window, EditorForm form);

/// Closes the editor window that serves the menu key in the delivery kind when it is open.
/// Its close request runs first, may refuse, and answers through setCancle; a window that
/// is not open is not asked. An error shows the error box "エラー:fUnloadForm".
void fUnloadForm(int kind, const QString &key);
