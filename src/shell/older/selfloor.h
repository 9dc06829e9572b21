#pragma once
// The choice of the floors of a drawing.

#include "shell/older/drawingcell.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace controls {
class TextBox;
}

/// 特になし sets the floors to "0" and locks them; 階あり lets them be typed (",", digits and
/// letters only, as in "B1,B2,1"). OK writes them into the 階数 cell of the drawing grid
/// and closes; キャンセル does nothing (the close box and Escape close without writing).
class frmSelFloor : public QDialog
{
    Q_OBJECT
public:
    frmSelFloor(DrawingCell target, QWidget *parent = nullptr);

    QRadioButton *option(int index) const { return Option1[index]; }
    controls::TextBox *floors() const { return TxtFloor; }
    QPushButton *okButton() const { return CmdOk; }
    QPushButton *cancelButton() const { return CmdCancel; }

private:
    void Option1_Click(int index);
    void CmdOk_Click();

    DrawingCell m_target;
    QRadioButton *Option1[2]{};
    controls::TextBox *TxtFloor;
    QPushButton *CmdOk;
    QPushButton *CmdCancel;
};
