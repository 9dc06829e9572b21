#pragma once
// The editor window of the design-services management file (業務管理ファイル): its table,
// and the factory by which the menu makes it.

#include "editor/index/indexeditorkind.h"
#include "editor/shell.h"

class QWidget;

const IndexEditorKind &gyomuKind();

/// Makes the window as a child of parent; it reads INDEX_D.XML of the root at once.
QWidget *makeGyomu(QWidget *parent, editor::Shell &shell);
