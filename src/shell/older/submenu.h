#pragma once
// The file menu: for each management file of the delivery kind (the index file, the
// document files, the drawing file) a button that makes it where it is missing, reads it
// once and opens its editor (in 検査 it only checks and opens), and one that deletes it
// with its DTD.

#include <QDialog>

class DeliveryServices;
class QGroupBox;
class QLabel;
class QPushButton;

/// Takes the delivery kind of the services and the start mode when it is made. For
/// construction works the document button opens the construction document menu instead.
class frmSubMenu : public QDialog
{
    Q_OBJECT
public:
    explicit frmSubMenu(DeliveryServices &services, QWidget *parent = nullptr);

    /// Reads a management file once, as the delivery-kind window's pre-read does: false
    /// when it could not be read, after the reader's messages; a read-only file is told.
    bool ChkXmlAll(int xmlKind, int iFileNo) const;

    /// The buttons by management-file code (0 index, 1 documents, 2 drawings).
    QPushButton *fileButton(int code) const { return cmdButton[code]; }
    QPushButton *deleteButton(int code) const { return cmdDelButton[code]; }
    QPushButton *exitButton() const { return cmdExit; }

private:
    void Form_Load();
    void cmdButton_Click(int code);
    void cmdDelButton_Click(int code);
    /// Enables the delete buttons of the files that are there (not in 検査).
    void SetDelButton();
    /// Enables the check buttons of the files that are there (in 検査 only).
    void SetChkButton();

    DeliveryServices &m_services;
    QLabel *lblTitle;
    QGroupBox *Frame1[3]{};
    QPushButton *cmdButton[3]{};
    QPushButton *cmdDelButton[3]{};
    QPushButton *cmdExit;
};
