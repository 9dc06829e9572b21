#pragma once
// The code-list picker of the index editors.

#include "editor/shell.h"

#include <QDialog>

class QListWidget;

/// Shows the code list of the list kind in g_nListKind (read afresh from the program
/// folder's code folder), nothing chosen. 選択 writes the choice into the boxes of the
/// target and stores each box in its model, then closes; 閉じる, Escape and the close box
/// write nothing.
class frmListSelect : public QDialog
{
    Q_OBJECT
public:
    frmListSelect(editor::IndexInputs &target, QWidget *parent = nullptr);

private:
    void fSetListData();
    void choose();

    editor::IndexInputs &m_target;
    int m_listKind;
    QListWidget *m_list;
};
