#pragma once
// The editor window of a list management file (documents or drawings), built from its
// kind's table: the record grid on the first tab; on the second the chooser of a record
// with its original files, its remark and its 予備. Every entry goes into the model the
// moment it is made; the commands save, show, check and delete the file.
//
// The window looks after its own folder: the first save makes the folder with its ORG
// folder, the DTD and an empty file; 管理ファイル削除 removes the folder whole and has the
// menu open the window anew. It reads its file on load(): in start modes 1 and 2 the check
// runs at once, and start mode 2 is read-only.

#include "editor/editorwindow.h"
#include "editor/list/listcontrols.h"
#include "editor/list/listeditorkind.h"

#include <memory>

struct DeliveryPlace;
class ListGrids;
class QLabel;
class QPushButton;
class QTabWidget;

namespace controls {
class StatusBar;
}

class ListEditor : public editor::EditorWindow, public ListControls
{
    Q_OBJECT
public:
    ListEditor(const ListEditorKind &kind, editor::Shell &shell, QWidget *parent);
    ~ListEditor() override;

    /// Reads the file and shows it, as the window opens; once, right after it was made.
    void load();

    ListDocument &document() const { return *m_model; }
    ListGrids &grids() const { return *m_grids; }
    QTabWidget *tabs() const { return m_tabs; }
    QPushButton *deleteButton() const { return m_delete; }
    controls::StatusBar *statusBar() const { return m_status; }
    /// The size labels of a tab, in their order.
    QList<QLabel *> sizeLabels(int tab) const;

    /// 管理ファイル削除: after two questions removes the DTD, the file and the whole folder,
    /// and has the menu open the window anew (empty).
    void cmdDelete_Click();
    /// The commands that a kind with hiddenCommands builds and never shows: a new empty
    /// file, reading another file into the window.
    void cmdFileCreate_Click();
    void cmdXmlFileOpen_Click();

    // ListControls
    std::vector<controls::TextInput *> inputBoxes() override;
    controls::Grid &recordGrid() override;
    controls::Grid &originalGrid() override;
    controls::Grid &reservedGrid() override;
    int chosenRow() const override;

protected:
    const ListEditorKind &listKind() const { return m_kind; }
    /// The root, the folder and the separator: the folder of the file.
    QString dataFolder() const;
    QString dtdPath() const;

    /// Whether the file and its DTD both stand in the folder.
    virtual bool filesExist();
    /// Copies the DTD and writes an empty file where none is (start modes 0 and 1).
    virtual void makeFiles();
    /// The two steps above for a place of the deliverable; true when both files stand
    /// there afterwards.
    bool setUpFiles(const DeliveryPlace &place, int fileCode);

    QString filePath() const override;
    void setSizeLabels() override;
    void commitEntries() override;
    void prepareSave() override;
    bool saveModel(const QString &path) override;
    void saveReported() override;
    void checkModel() override;
    int guidePage() const override;
    void setGridsEditable(bool editable) override;
    /// Asks the discard question unless the window is being made anew after a delete.
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildFirstTab();
    QWidget *buildSecondTab();
    QWidget *buildSizeLabels(int tab, QWidget *page);
    void buildHiddenCommands();
    void Form_Load();
    void useModel(std::unique_ptr<ListDocument> model);
    void tab_Click();
    void deleteFiles();

    const ListEditorKind &m_kind;
    std::unique_ptr<ListDocument> m_model;
    ListGrids *m_grids = nullptr;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_delete = nullptr;
    controls::StatusBar *m_status = nullptr;
    QList<QLabel *> m_sizes[2];
    bool m_deleting = false;
    bool m_loaded = false;
};
