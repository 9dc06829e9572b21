#pragma once
// The editor window of the report file (資料管理ファイル) of design services: its table,
// and the factory by which the menu makes it.

#include "editor/list/listeditorkind.h"
#include "editor/shell.h"

class QWidget;

const ListEditorKind &reportKind();

/// Makes the window as a child of parent; it reads REPORT/REPORT.XML of the root at once.
QWidget *makeReport(QWidget *parent, editor::Shell &shell);
