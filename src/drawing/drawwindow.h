#pragma once
// The editor window of the drawing files, DRAWING.XML of design services and DRAWINGF.XML
// of construction works: its two tables, and the factory by which the menu makes it.

#include "editor/list/listeditorkind.h"
#include "editor/shell.h"

class QWidget;

/// The table of a delivery kind: 0 design services, any other construction works.
const ListEditorKind &drawKind(int deliveryKind);

/// Makes the window for the deliverable's kind as a child of parent; it reads its drawing
/// file at once.
QWidget *makeDraw(QWidget *parent, editor::Shell &shell);
