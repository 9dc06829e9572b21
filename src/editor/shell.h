#pragma once
// What an editor window reaches of the application shell. The editors never include the
// shell: the shell implements these interfaces and hands an editor::Shell to each editor
// it makes. All of them run on the user-interface thread.

#include <QIcon>
#include <QString>

class QWidget;

namespace editor {

/// The open deliverable: its root, its kind, and the folder, DTD and empty-file services.
/// No service shows a message of its own, except the writers' save-failure message and
/// the error box of the temporary display file.
class Deliverable
{
public:
    virtual ~Deliverable() = default;

    /// The delivery kind chosen (0 design services, 1 construction works).
    virtual int pressedButton() const = 0;
    /// The deliverable's root, ending with the separator.
    virtual QString rootFolder() const = 0;

    /// Creates the folder strDir and then the ORG folder of entry idx of the folder table of
    /// kind nKind (0 design services, 1 construction works). False, without a message, when
    /// strDir exists already or anything fails; folders made before a failure stay.
    virtual bool fncMkUnderDir(const QString &strDir, int nKind, int idx) = 0;
    /// True when the management file of file code nIndex (0 index, 1 document, 2 drawing)
    /// and its DTD both exist under the root; always false for 1 in construction works.
    virtual bool fncChkcmdOk2(int nIndex) = 0;
    /// True when the management file and the DTD of the delivery folder strKind both exist
    /// in strDir + strKind.
    virtual bool fncChkDTDFile(const QString &strDir, const QString &strKind) = 0;
    /// Copies a file over the target; false on any failure.
    virtual bool fncCopyFile(const QString &strSrcFile, const QString &strDestFile) = 0;
    /// Copies the DTD of the delivery folder strKind from the program's DTD folder into
    /// strDir + strKind; false on any failure.
    virtual bool fncCopyDTDFile(const QString &strDir, const QString &strKind) = 0;
    /// Writes the empty management file of file code mKind under the root strPath (for a
    /// construction document, of the kind in g_nConstDocKind), replacing one that is there.
    /// False when the write failed.
    virtual bool fncCreateXML(const QString &strPath, int mKind) = 0;
    /// The path of the temporary display file; with isAtDisplay its folder is made when
    /// missing and the DTD files are copied beside it.
    virtual QString SetTMPXMLDirectory(bool isAtDisplay) = 0;
};

/// The menu of management files beside the editors.
class MenuCallbacks
{
public:
    virtual ~MenuCallbacks() = default;

    /// An editor's answer to a request to close, given each time it is asked: 1 it refused
    /// and stays open, 0 it closes.
    virtual void setCancle(int value) = 0;
    /// Shows each folder node bold when its folder exists under the root, plain otherwise.
    virtual void SetAllNodesBold() = 0;
    /// Closes the open editor (which may refuse) and, unless it refused, opens the editor of
    /// the menu key for the delivery kind index. An editor that deleted its files passes
    /// menuTag() to be made again; it may go on running its handler afterwards, and is
    /// deleted only when that handler has returned.
    virtual void mGamenOpen(int index, const QString &key) = 0;
    /// The menu key of the node whose editor the user opened last ("" before any).
    virtual QString menuTag() const = 0;
    /// Enables or disables the menu window; an editor's 閉じる enables it before it closes.
    virtual void setMenuEnabled(bool enabled) = 0;
};

/// The text boxes of an index editor that the code-list picker writes into, by item number.
class IndexInputs
{
public:
    virtual ~IndexInputs() = default;

    /// Sets the text of box index as the program does (the whole text, caret at the start).
    virtual void setInputText(int index, const QString &text) = 0;
    /// Stores the text of box index into the editor's model, as the box losing the focus does.
    virtual void txtInput_Changed(int index) = 0;
};

/// Everything of the shell that an editor window uses; given to the editor when the menu
/// makes it, and valid for the editor's whole life.
class Shell
{
public:
    virtual ~Shell() = default;

    virtual Deliverable &deliverable() = 0;
    virtual MenuCallbacks &menu() = 0;

    /// Shows the four fault counters of g_errCount in the result window, modal over parent.
    virtual void showCheckResult(QWidget *parent) = 0;
    /// Shows the code-list picker of the list kind g_nListKind, modal over parent; its
    /// 選択 writes the choice into the boxes of target.
    virtual void showListSelect(QWidget *parent, IndexInputs &target) = 0;
    /// The program's picture of leaving a window, which 終了 carries, for the buttons that
    /// close an editor.
    virtual QIcon exitPicture() = 0;
};

} // namespace editor
