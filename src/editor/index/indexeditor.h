#pragma once
// The editor window of an index management file, built from its kind's table: the first
// tab holds the text boxes (some behind a combo box or a date box) in four frames, the
// second the three grids. Every entry goes into the model the moment it is made; the
// commands save, show and check the model.
//
// The window reads its file as it is made: in start mode 0 a new deliverable gets its
// defaults, in start modes 1 and 2 the check runs at once, and start mode 2 is read-only.

#include "editor/editorwindow.h"
#include "editor/index/indexcontrols.h"
#include "editor/index/indexeditorkind.h"

#include <QHash>

#include <memory>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace controls {
class DateBox;
class StatusBar;
} // namespace controls

class IndexEditor final : public editor::EditorWindow, public IndexControls, public editor::IndexInputs
{
    Q_OBJECT
public:
    IndexEditor(const IndexEditorKind &kind, editor::Shell &shell, QWidget *parent);
    ~IndexEditor() override;

    IndexModel &model() const { return *m_model; }
    IndexGrids &grids() const { return *m_grids; }
    QTabWidget *tabs() const { return m_tabs; }
    controls::TextInput *box(int item) const;
    QComboBox *comboFace(int item) const;
    controls::DateBox *dateFace(int item) const;
    QPushButton *picker(int item) const;
    controls::StatusBar *statusBar() const { return m_status; }

    // IndexControls
    std::vector<controls::TextInput *> inputBoxes() override;
    bool hasFace(int item) const override;
    bool isDateFace(int item) const override;
    QString faceText(int item) const override;
    void setFaceText(int item, const QString &text) override;
    void setFaceColor(int item, const QColor &color) override;
    controls::Grid &facilityGrid() override;
    controls::Grid &buildingGrid() override;
    controls::Grid &reservedGrid() override;

    // editor::IndexInputs
    void setInputText(int index, const QString &text) override;
    /// Stores the box's text into the model, as leaving the box does.
    void txtInput_Changed(int index) override;

    /// The commands that the window builds and never shows: a new empty file, reading
    /// another file into the window.
    void cmdXmlFileCreate_Click();
    void cmdXmlFileOpen_Click();

protected:
    void commitEntries() override;
    bool saveModel(const QString &path) override;
    void fileSaved() override;
    void checkModel() override;
    int guidePage() const override;
    void setGridsEditable(bool editable) override;

private:
    QWidget *buildFirstTab();
    void buildBox(const IndexBox &def, QGridLayout &layout, int row, QWidget *frame);
    void buildFace(const IndexBox &def, QWidget *frame, QGridLayout &layout, int row);
    void buildHiddenCommands();
    void connectBox(controls::TextInput &input, const IndexBox &def);

    void Form_Load();
    void showModel();
    void applyNewDefaults();
    void readContractor();
    void txtInput_LostFocus(int index);
    void faceLeft(int item);
    void cmbMedia_Click();
    void setMediaFormatTip();
    void tabBasicInf_Click();
    void emptyNotes(bool afterRead);

    const IndexEditorKind &m_kind;
    std::unique_ptr<IndexModel> m_model;
    IndexGrids *m_grids = nullptr;
    QTabWidget *m_tabs = nullptr;
    controls::StatusBar *m_status = nullptr;
    std::vector<controls::TextInput *> m_boxes;
    QHash<int, QWidget *> m_faces;
    QHash<int, QPushButton *> m_pickers;
    QHash<int, const IndexBox *> m_defs;
    std::vector<QLabel *> m_notes;
    QComboBox *m_typeCombo = nullptr;
    std::vector<QObject *> m_focusWatchers; ///< owned by the watched combo boxes
};
