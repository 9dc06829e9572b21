#pragma once
// The choice of the construction kinds of a drawing.

#include "shell/older/drawingcell.h"

#include <QDialog>

class QPushButton;

namespace controls {
class Grid;
}

/// Eight rows in which to choose construction kinds from a list. OK writes the kinds
/// chosen, in row order and joined by ",", into the 工事種別 cell of the drawing grid and
/// closes; キャンセル does nothing (the close box and Escape close without writing).
class frmSelKind : public QDialog
{
    Q_OBJECT
public:
    frmSelKind(DrawingCell target, QWidget *parent = nullptr);

    controls::Grid *grid() const { return grdSelKind; }
    QPushButton *okButton() const { return CmdOk; }
    QPushButton *cancelButton() const { return CmdCancel; }

private:
    void Form_Load();
    void CmdOk_Click();

    DrawingCell m_target;
    controls::Grid *grdSelKind;
    QPushButton *CmdOk;
    QPushButton *CmdCancel;
};
