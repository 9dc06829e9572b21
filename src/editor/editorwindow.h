#pragma once
// What every editor window shares: its caption as a strip at its top with the two guide
// buttons beside it, the command buttons 管理ファイル保存, 管理ファイル表示, 入力項目チェック
// and 閉じる at its bottom with their flows, the size labels, the read-only switch and
// closing with the discard question.
//
// A window of a kind supplies its body and the few steps that only it knows (writing its
// model, checking it, the guide page of what it shows). Each command first takes in what
// the screen shows: an open composition, the focused box and open grid edits.

#include "controls/messagebox.h"
#include "editor/shell.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <span>
#include <utility>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace editor {

/// What a kind names of its window.
struct WindowKind {
    const char16_t *caption = nullptr;
    const char16_t *formName = nullptr;     ///< error boxes are titled "エラー:" formName "/" handler
    const char16_t *fileName = nullptr;     ///< the management file, below the root
    const char16_t *guideSection = nullptr; ///< its section of the guide index
    /// The icon of the save command's error box (titled "エラー").
    controls::Icon saveErrorIcon = controls::Icon::Stop;
    /// The icon of the display command's error box.
    controls::Icon displayErrorIcon = controls::Icon::Stop;
    /// 管理ファイル表示 shows the standard error box when no browser can be started;
    /// false: it stays silent.
    bool reportsMissingBrowser = true;
    /// Handlers whose error boxes have a title of their own: {handler, title}.
    std::span<const std::pair<const char16_t *, const char16_t *>> titles = {};
};

class EditorWindow : public QWidget
{
    Q_OBJECT
public:
    EditorWindow(const WindowKind &kind, Shell &shell, QWidget *parent);

    QPushButton *saveButton() const { return m_save; }
    QPushButton *displayButton() const { return m_display; }
    QPushButton *checkButton() const { return m_check; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *guideButton(int index) const { return m_guides[index]; }

    /// The title of a handler's error box.
    QString errorTitle(const QString &handler) const;

    // The commands, as their buttons run them.

    /// Writes the file in place: not over a file that could not be read unless the user
    /// agrees, never into a read-only one; "ファイルを保存しました。     " only after a
    /// complete write.
    void cmdXmlFileSave_Click();
    /// Writes the temporary display file and shows it in the browser once it is complete.
    void cmdXmlFileDisplay_Click();
    /// Zeroes the counters, checks, shows the result window, then sets the size labels.
    void cmdCheck_Click();
    /// Enables the menu and closes the window (which asks first).
    void cmdRet_Click();
    /// Opens guide 0 (電子納品要領) or 1 (電子納品運用ガイドライン) at the page of what is shown.
    void cmdPDF_Click(int index);

protected:
    Shell &shell() const { return m_shell; }
    /// The management file: fileName below the root.
    virtual QString filePath() const;

    /// Puts the body between the caption with the guide buttons and the command buttons,
    /// and the status bar (or any other widget) below all.
    void setBody(QWidget *body, QWidget *bottom);
    /// A size label for the body ("合計サイズ：" until the file was read).
    QLabel *makeSizeLabel(const QString &objectName, QWidget *parent);
    /// "合計サイズ： ", the size of everything below the root, " MB" in every size label.
    virtual void setSizeLabels();
    /// A command button of the kind's own, placed after the shared ones (before setBody).
    QPushButton *addCommand(const QString &text, const QString &objectName);

    /// The file that a command reads in place of the deliverable's: chosen in the open
    /// dialog of that title, which starts in the folder last opened; "" after a cancel, or
    /// after the message that the chosen file does not exist.
    QString chooseFileToRead(const QString &title);
    /// Keeps the folder of a file that was read as the one last opened, in the settings too.
    void rememberFolderOf(const QString &file);

    /// Whether the file was read, or has been written since: a save over a file that could
    /// not be read asks first.
    void setFileRead(bool read) { m_fileRead = read; }

    /// The read-only switch: the save button and every control given by addEditingControl
    /// enabled or not, and the grids editable or not.
    void ObjEnable(bool enabled);
    void addEditingControl(QWidget *control) { m_editing.append(control); }

    // What the kind does.

    /// Takes in what the screen shows: confirms compositions, stores the focused box,
    /// ends open grid edits.
    virtual void commitEntries() = 0;
    /// Before a save, once the user agreed to it: makes what the file needs around it.
    virtual void prepareSave() {}
    /// Writes the model as the file; false after the writer's own message.
    virtual bool saveModel(const QString &path) = 0;
    /// After a complete write of the file in place, before the message that tells so.
    virtual void fileSaved() {}
    /// After the user has read that the file was saved.
    virtual void saveReported() {}
    /// Checks the model, colours what it shows and repaints.
    virtual void checkModel() = 0;
    /// The guide page of what is shown: 1 or 2.
    virtual int guidePage() const = 0;
    virtual void setGridsEditable(bool editable) = 0;

    /// Every close asks the discard question (not in start mode 2) and answers the menu.
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *makeButton(const QString &text, const QString &objectName);
    QLabel *makeCaptionStrip(const QString &caption);

    const WindowKind &m_kind;
    Shell &m_shell;
    QPushButton *m_guides[2]{};
    QPushButton *m_save;
    QPushButton *m_display;
    QPushButton *m_check;
    QPushButton *m_close;
    QVBoxLayout *m_layout;
    QList<QPushButton *> m_commands;
    QList<QPointer<QLabel>> m_sizeLabels;
    QList<QPointer<QWidget>> m_editing;
    bool m_fileRead = true;
};

} // namespace editor
