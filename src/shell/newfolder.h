#pragma once
// The dialog that asks for the name of a new folder below the folder selected in the
// root-folder dialog.

#include <QDialog>

class QLineEdit;

class frmNewFolder : public QDialog
{
    Q_OBJECT
public:
    explicit frmNewFolder(QWidget *parent = nullptr);

    /// The name as typed (not trimmed); "" when the dialog was cancelled.
    QString m_strNewFolder;
    /// 1 after OK with a name, 2 otherwise.
    int m_nAction = 2;

    QLineEdit *nameBox() const { return m_txtNewFolder; }

private:
    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit *m_txtNewFolder;
};
