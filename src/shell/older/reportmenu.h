#pragma once
// The construction document menu: the nine document files of construction works, one to
// choose and open in the document editor (in 検査 to check it), each with a button that
// deletes the file and its DTD.

#include <QDialog>

class DeliveryServices;
class QPushButton;
class QRadioButton;

/// Takes the start mode and the files below the root when it is made: in 検査 only the
/// kinds whose file and DTD are there may be chosen, otherwise those have a 削除 button.
class frmReportMenu : public QDialog
{
    Q_OBJECT
public:
    explicit frmReportMenu(DeliveryServices &services, QWidget *parent = nullptr);

    /// The construction document kind chosen (0 PLAN to 8 OTHRS); -1 for none.
    int chosenKind() const;

    QRadioButton *option(int kind) const { return Option1[kind]; }
    QPushButton *deleteButton(int kind) const { return CmdDelRep[kind]; }
    QPushButton *makeFileButton() const { return cmdMakeFile; }
    QPushButton *returnButton() const { return cmdRet; }

private:
    static constexpr int kKinds = 9;

    void Form_Load();
    void cmdMakeFile_Click();
    void CmdDelRep_Click(int kind);
    /// Shows the 削除 button of each kind whose file and DTD are there.
    void showDeleteButtons();
    /// True when the kind's management file and DTD are both in its folder below the root.
    bool MakeFileChk(int kind) const;

    DeliveryServices &m_services;
    QRadioButton *Option1[kKinds]{};
    QPushButton *CmdDelRep[kKinds]{};
    QPushButton *cmdMakeFile;
    QPushButton *cmdRet;
};
