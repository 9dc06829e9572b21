#pragma once
// The editor window of the construction-works management file (工事管理ファイル): its table,
// and the factory by which the menu makes it.

#include "editor/index/indexeditorkind.h"
#include "editor/shell.h"

class QWidget;

const IndexEditorKind &egyomuKind();

/// Makes the window as a child of parent; it reads INDEX_C.XML of the root at once.
QWidget *makeEGyomu(QWidget *parent, editor::Shell &shell);
