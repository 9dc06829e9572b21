#pragma once
// The inside of ListGrids, shared by its files: the set-up and the chooser in
// listgrids.cpp, the cell editing in listgridediting.cpp.

#include "editor/list/listgridkind.h"
#include "editor/list/listgrids.h"
#include "editor/rowcommands.h"

#include "common/codefile.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QPushButton;

namespace controls {
class ElidedLabel;
}

enum ListGridRole { kRecordGrid, kOriginalGrid, kReservedGrid, kListGridRoles };

/// A grid with its row commands and what its handlers remember.
struct ListFramedGrid {
    controls::Grid *grid = nullptr;
    QCheckBox *rowSelect = nullptr;
    QPushButton *copyButton = nullptr; ///< 行複写, for a kind that offers it
    std::unique_ptr<editor::RowCommands> commands;
    int guideColumn = 0; ///< the column whose guide the tooltip shows
    QString textBefore;  ///< the cell's text when the open edit started
};

class ListGrids::Impl
{
public:
    Impl(ListGrids &owner, const ListGridKind &kind, QWidget *parent);

    const ListGridKind &kind;
    std::array<ListFramedGrid, kListGridRoles> framed;
    QGroupBox *recordFrame = nullptr;
    QGroupBox *chooserFrame = nullptr;
    QGroupBox *originalFrame = nullptr;
    QGroupBox *otherFrame = nullptr;
    QComboBox *chooser = nullptr;
    controls::ElidedLabel *firstLabel = nullptr; ///< a long name must not widen the window
    controls::ElidedLabel *secondLabel = nullptr;
    controls::MultiLineTextBox *remark = nullptr;
    ListFile *model = nullptr;
    bool editable = true;
    int shownEntry = -1;                  ///< the chooser entry whose record is shown
    int shownRow = -1;                    ///< the record-grid row of that record; -1 none
    bool remarkEdited = false;            ///< the remark box differs from what was shown
    bool showingRemark = false;           ///< the program is setting the remark box's text
    std::vector<QList<CodeRecord>> codes; ///< by entry of kind.lists
    QList<CodeRecord> followingCodes;     ///< the sub-category code list

    controls::Grid &grid(ListGridRole role) const { return *framed[role].grid; }
    const ListGridLayout &layout(ListGridRole role) const;
    const FileColumn *fileColumn(ListGridRole role) const;
    QString title(const QString &handler) const;
    QString title(ListGridRole role, const char16_t *event) const;

    // Set-up (listgrids.cpp).
    void buildRecordFrame(QWidget *parent);
    void buildChooserFrame(QWidget *parent);
    void buildOriginalFrame(QWidget *parent);
    void buildOtherFrame(QWidget *parent);
    controls::Grid *addGrid(ListGridRole role, QWidget *frame);
    QLayout *addRowButtons(ListGridRole role, QWidget *frame);
    editor::RowList rowList(ListGridRole role);
    void setUpLists();

    // The chosen record (listgrids.cpp).
    void refillChooser();
    void showChosen();
    void emptyChosen();
    bool originalsOpen(int row) const;
    bool originalsShown(int row) const;
    /// The record whose nested lists are shown: what their edits go to.
    int chosenRow() const { return shownRow; }
    void storeRemark();

    // Editing (listgridediting.cpp).
    void connectHandlers(ListGridRole role);
    /// Stores the cell and does what follows from it. lookUp: a file-name cell names the
    /// software of its file again (a typed edit that left the name as it was does not).
    void afterEdit(ListGridRole role, int row, int col, bool lookUp = true);
    void storeCell(ListGridRole role, int row, int col);
    void lookUpSoftware(ListGridRole role, int row);
    void deleteKey(ListGridRole role);
    void dropFiles(ListGridRole role, int row, int col, const QStringList &paths);
    void doubleClick(ListGridRole role);
    void pickFile(ListGridRole role);
    void presetBlankRow(int row);
    void followCategory(int row, const QString &category);
    void setEditModeByColumn(ListGridRole role, int col);
    void showGuide(ListGridRole role, int col);
    void copyRows(ListGridRole role);
    void updateAccess();

    /// Runs an action on many cells: the chooser is refilled and the grid fitted once, at its end.
    template <typename Body> void batched(ListGridRole role, Body &&body);
    void finishBatch(ListGridRole role);
    int batchDepth = 0;
    bool refillPending = false;

private:
    ListGrids &m_owner;
};

template <typename Body> void ListGrids::Impl::batched(ListGridRole role, Body &&body)
{
    struct Depth {
        Impl &d;
        ListGridRole role;
        ~Depth()
        {
            if (--d.batchDepth == 0)
                d.finishBatch(role);
        }
    };
    controls::Grid::UpdateBatch batch(grid(role));
    ++batchDepth;
    Depth depth{*this, role};
    body();
}
