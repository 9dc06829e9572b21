#pragma once
// The root-folder dialog: the user picks the deliverable's root on a tree of the drives and
// folders. In start mode 0 a new, empty root is made below the selected folder (フォルダ作成);
// in modes 1 and 2 an existing folder is taken (OK) when every DTD file below it bears a
// known name. The dialog ends with noticeClosed: 0 a new folder, 1 an existing one, 2 戻る.

#include <QDialog>
#include <QString>

class clsDirList;
class QPushButton;

namespace controls {
class FolderTree;
}

class frmSelFolder : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelFolder(QWidget *parent = nullptr);
    ~frmSelFolder() override;

    /// The folder at which the tree first opens: the drive root of the program folder,
    /// emptied once the tree has opened.
    QString Path() const { return m_path; }
    void setPath(const QString &strNewPath) { m_path = strNewPath; }
    /// How the dialog ended: 0 a new folder was made, 1 an existing one was taken, 2 cancelled.
    int m_nAction = 2;

    /// Binds the tree to the folder list, lists the drives and opens the tree at Path.
    void SetValue();

    /// The folder selected in the tree, ending with the separator.
    QString selectedFolder() const;
    controls::FolderTree *tree() const { return m_tvwDir; }
    QPushButton *newButton() const { return m_cmdNew; }
    QPushButton *okButton() const { return m_cmdOK; }
    QPushButton *backButton() const { return m_cmdCancel; }

signals:
    /// The dialog has a root (0 made, 1 taken) or was left (2, with an empty path). The
    /// receiver closes the dialog and goes on with the road.
    void noticeClosed(int inPressedButton, const QString &inPath);

protected:
    /// Escape and the close box leave the dialog as 戻る does.
    void reject() override;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdNew_Click();
    void cmdCancel_Click();
    /// Ends the dialog with the root in g_strRootFolder: 0 made, 1 taken.
    void takeRoot(int action);
    /// The first DTD file below the folder whose name is not a known one; "" when none.
    static QString firstUnknownDtd(const QString &folder);

    QString m_path;
    controls::FolderTree *m_tvwDir;
    clsDirList *m_clsDir;
    QPushButton *m_cmdNew;
    QPushButton *m_cmdOK;
    QPushButton *m_cmdCancel;
};
