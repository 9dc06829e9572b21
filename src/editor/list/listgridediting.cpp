// The cell editing of the list editor's grids: every finished edit into the model, the
// software of a named file, presets of a blank row, file picks and drops, the Delete key,
// guides, edit modes by column and 行複写.

#include "editor/list/listfile.h"
#include "editor/list/listgridsimpl.h"

#include "common/associatedprogram.h"
#include "common/fileroutines.h"
#include "common/globals.h"
#include "common/gridroutines.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "controls/errortrap.h"
#include "controls/filedialog.h"
#include "controls/messagebox.h"
#include "platform/files.h"

#include <QApplication>
#include <QComboBox>

namespace {

/// The hourglass for the life of the object.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
    // gives it on every way out, an exception included; a copy would restore twice, hence the
    // deleted copy members.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

/// The one entry of a list text ("|entry"); empty for none or several.
QString onlyEntry(const QString &list)
{
    // "|A" splits into an empty part and "A" and gives "A". "|A|B" has three parts and an empty
    // list one, so both give an empty text.
    const QStringList entries = list.split(QLatin1Char('|'));
    return entries.size() == 2 && entries.front().isEmpty() ? entries.back() : QString();
}

void warn(const QString &text, const QString &title)
{
    controls::messageBox(text, controls::Buttons::Ok, controls::Icon::Exclamation, title);
}

/// The folder of a chosen file, in the system's notation, without a final separator.
QString folderOf(const QString &path)
{
    // A path without a separator gives an empty text, which startFolder() passes over.
    const qsizetype cut = path.lastIndexOf(platform::separator());
    return cut < 0 ? QString() : path.left(cut);
}

QString startFolder()
{
    // The folder of the last picked file goes before the last opened one; a folder that has since
    // been removed is skipped, and the program's folder is the last resort.
    for (const QString &folder : {g_strLastFileOpen, g_strLastOpen}) {
        if (!folder.isEmpty() && platform::isFolder(folder))
            return folder;
    }
    return fAppPath();
}

} // namespace

void ListGrids::Impl::connectHandlers(ListGridRole role)
{
    controls::Grid *g = framed[role].grid;
    // The preset runs before textBefore is taken. A preset text that the user leaves as it is
    // therefore counts as unchanged when the edit ends.
    QObject::connect(g, &controls::Grid::editStarted, &m_owner, [this, role, g](int row, int col) {
        if (role == kRecordGrid)
            controls::trapErrors(title(role, u"StartEdit"), [&] { presetBlankRow(row); });
        framed[role].textBefore = g->text(row, col);
    });
    QObject::connect(g, &controls::Grid::editTextChanged, &m_owner, [this, role, g] {
        controls::trapErrors(title(role, u"ChangeEdit"), [&] {
            if (model)
                fLimitGridEdit(*g, *model);
        });
    });
    // The comparison with textBefore decides whether the software is looked up: leaving a file
    // cell without a change must not overwrite a software name entered by hand.
    QObject::connect(g, &controls::Grid::editEnded, &m_owner, [this, role, g](int row, int col) {
        controls::trapErrors(title(role, u"AfterEdit"), [&] {
            afterEdit(role, row, col, g->text(row, col) != framed[role].textBefore);
        });
    });
    QObject::connect(g, &controls::Grid::doubleClicked, &m_owner, [this, role] { doubleClick(role); });
    QObject::connect(g, &controls::Grid::mouseMoved, &m_owner, [this, role](int, int col) {
        controls::trapErrors(title(role, u"MouseMove"), [&] { showGuide(role, col); });
    });
    // The handlers below rely on a file column, which the 予備 grid does not have.
    if (role == kReservedGrid)
        return;

    QObject::connect(g, &controls::Grid::keyPressed, &m_owner, [this, role](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete)
            controls::trapErrors(title(role, u"KeyDown"), [&] { deleteKey(role); });
    });
    // The grid reads the answer through the accept pointer as soon as the signal returns, so the
    // slot has to run directly; a queued call would write too late, to a pointer that may no
    // longer be valid.
    QObject::connect(
        g, &controls::Grid::filesDraggedOver, &m_owner,
        [this, role, g](int row, int col, bool holdsFiles, bool *accept) {
            *accept = holdsFiles && model != nullptr && g->editMode() != controls::EditMode::None &&
                      row >= g->fixedRows() && col == fileColumn(role)->column;
        },
        Qt::DirectConnection);
    QObject::connect(
        g, &controls::Grid::filesDropped, &m_owner, [this, role](int row, int col, const QStringList &paths) {
            controls::trapErrors(title(role, u"OLEDragDrop"), [&] { dropFiles(role, row, col, paths); });
        });
    // The choice list belongs to the whole column, not to a cell, so it is rebuilt for the row's
    // category each time the current cell enters that column. A row without a category is offered
    // nothing.
    QObject::connect(g, &controls::Grid::currentCellChanged, &m_owner, [this, role, g](int row, int col) {
        controls::trapErrors(title(role, u"RowColChange"), [&] { setEditModeByColumn(role, col); });
        if (role == kRecordGrid && col == kind.following.column && row >= 1) {
            controls::trapErrors(title(role, u"SelChange"), [&] {
                const QString category = g->text(row, kind.following.categoryColumn);
                if (category.isEmpty())
                    g->setColumnList(col, QString());
                else
                    followCategory(row, category);
            });
        }
    });
    QObject::connect(g, &controls::Grid::userResized, &m_owner, [g] {
        controls::quietly(true, [g] {
            g->fitToContents();
            return true;
        });
    });
}

// --- storing ---

void ListGrids::Impl::afterEdit(ListGridRole role, int row, int col, bool lookUp)
{
    // Brings one finished cell into the model and does what follows from it. A file name typed
    // into column 6, row 2 of a document grid is stored in record 1 (from 0), its software is
    // looked up into column 7 and stored too, and the chooser is refilled. Deleting, dropping,
    // picking and presetting call this as well, since they set the cell's text themselves.
    controls::Grid &g = grid(role);
    const int firstRow = role == kReservedGrid ? 0 : 1;
    // Row 0 is the header except in the 予備 grid, where it is the first entry. Column 0 and columns
    // without an item number have no place in the model.
    if (model == nullptr || row < firstRow || col < 1 || col >= g.cols() ||
        g.columnData(col) == controls::Grid::kNoData)
        return;
    const FileColumn *file = fileColumn(role);
    if (role == kRecordGrid && col == kind.following.categoryColumn && kind.following.column >= 0)
        followCategory(row, g.text(row, col));
    storeCell(role, row, col);
    bool refill = false;
    if (role == kRecordGrid && col == kind.deliveredColumn) {
        // The model's file name follows what the row says of its delivery.
        storeCell(role, row, file->column);
        refill = true;
    }
    if (file != nullptr && col == file->column) {
        if (lookUp && file->softwareColumn >= 0)
            lookUpSoftware(role, row);
        // The chooser on the second tab offers the records by file name, so only a file name of
        // the record grid makes it out of date.
        refill = role == kRecordGrid;
    }
    // Inside a batch the refill is only noted, and fitting is left out; finishBatch() does each
    // once for all cells. The note is joined with "or", so a later cell that needs no refill does
    // not cancel an earlier one that does.
    if (batchDepth > 0) {
        refillPending = refillPending || refill;
        return;
    }
    if (refill)
        m_owner.refillChooser();
    g.fitToContents();
}

void ListGrids::Impl::storeCell(ListGridRole role, int row, int col)
{
    const controls::Grid &g = grid(role);
    const QString text = g.text(row, col);
    const int item = g.columnData(col);
    // The chosen record as a record-grid row, from 1. Without a chosen record (0 or less) an
    // original file or 予備 entry has no owner and is not stored.
    const int chosen = chosenRow();
    switch (role) {
    case kRecordGrid:
        model->setValueToRecord(text, item, row);
        break;
    case kOriginalGrid:
        if (chosen > 0)
            model->setValueToOriginalFIleInfo(text, item, chosen, row);
        break;
    default:
        if (chosen > 0)
            model->setValueToReserved(text, item, chosen, row);
        break;
    }
}

// The result of the look-up is not tested: whatever text it leaves, an empty one included,
// replaces the old software name, in the grid and in the model.
void ListGrids::Impl::lookUpSoftware(ListGridRole role, int row)
{
    controls::Grid &g = grid(role);
    const FileColumn &file = *fileColumn(role);
    QString software;
    GetApplicationName(g.text(row, file.column), software, true);
    g.setText(row, file.softwareColumn, software);
    storeCell(role, row, file.softwareColumn);
}

void ListGrids::Impl::finishBatch(ListGridRole role)
{
    controls::quietly(true, [&] {
        grid(role).fitToContents();
        return true;
    });
    // The flag is cleared before the refill, so that a refill that fails does not leave it set for
    // the next batch.
    if (refillPending) {
        refillPending = false;
        m_owner.refillChooser();
    }
}

// --- actions on cells ---

void ListGrids::Impl::deleteKey(ListGridRole role)
{
    controls::Grid &g = grid(role);
    if (model == nullptr || g.editMode() == controls::EditMode::None || g.row() < 0 || g.col() < 0)
        return;
    // The selection may have been drawn upwards or to the left. From row 5, column 7 to row 3,
    // column 6 the sorted block is rows 3 to 5, columns 6 to 7.
    int top = g.row(), bottom = g.selectionEndRow();
    int left = g.col(), right = g.selectionEndCol();
    fSortPair(top, bottom);
    fSortPair(left, right);
    QList<int> rows;
    const FileColumn &file = *fileColumn(role);
    if (file.deletes == DeleteCells::SelectedRows) {
        rows = g.selectedRows();
    } else {
        for (int row = top; row <= bottom; ++row)
            rows.append(row);
    }
    // Except with Block, the width of the selection does not matter: both bounds become the file
    // column.
    if (file.deletes != DeleteCells::Block)
        left = right = file.column;
    const WaitCursor wait;
    batched(role, [&] {
        for (const int row : std::as_const(rows)) {
            if (row < g.fixedRows())
                continue;
            // Each cell goes through afterEdit() after it is emptied, so that the model loses the
            // value together with the grid.
            for (int col = left; col <= right; ++col) {
                g.setText(row, col, QString());
                afterEdit(role, row, col);
            }
        }
    });
}

void ListGrids::Impl::dropFiles(ListGridRole role, int row, int col, const QStringList &paths)
{
    controls::Grid &g = grid(role);
    const FileColumn &file = *fileColumn(role);
    if (model == nullptr || g.editMode() == controls::EditMode::None || col != file.column ||
        row < g.fixedRows())
        return;
    batched(role, [&] {
        // The first file goes into the row under the pointer and the others into the rows below.
        // The grid does not grow: of three files dropped on row 8 of 10 rows, two land in rows 8
        // and 9 and the third is left out.
        for (qsizetype i = 0; i < paths.size() && row + i < g.rows(); ++i) {
            const int target = row + int(i);
            g.setText(target, file.column, fGetFileName(paths[i]));
            afterEdit(role, target, file.column);
        }
    });
}

void ListGrids::Impl::doubleClick(ListGridRole role)
{
    controls::Grid &g = grid(role);
    if (model == nullptr || g.editMode() == controls::EditMode::None)
        return;
    const int row = g.row(), col = g.col();
    // The 予備 grid has no file to pick; a double click stores the current cell as it stands.
    if (role == kReservedGrid) {
        controls::trapErrors(title(role, u"DblClick"), [&] { afterEdit(role, row, col); });
        return;
    }
    const FileColumn &file = *fileColumn(role);
    if (row < 1)
        return;
    // The file column opens the file dialog in place of the cell editor. The software column can
    // be edited in every kind, the others only where the kind says so.
    if (col == file.column)
        pickFile(role);
    else if (col == file.softwareColumn || kind.doubleClickEdits)
        g.startEdit();
}

void ListGrids::Impl::pickFile(ListGridRole role)
{
    const FileColumn &file = *fileColumn(role);
    const QString dialogTitle = QString::fromUtf16(file.title);
    try {
        controls::Grid &g = grid(role);
        const QString path =
            controls::openFileDialog(g.window(), dialogTitle, startFolder(), QString::fromUtf16(file.filter));
        if (path.isEmpty())
            return;
        // Only a warning: the name is entered all the same.
        if (!fFileExists(path))
            warn(QStringLiteral("指定したファイルが存在しません。"), dialogTitle);
        QString software;
        // This look-up serves the warning alone and its text is dropped; the software column is
        // filled through afterEdit().
        if (file.warnsLookup && GetApplicationName(path, software, true) != 0)
            warn(QStringLiteral("ソフトウェア名を取得できませんでした。"), dialogTitle);
        const int row = g.row();
        g.setText(row, file.column, fGetFileName(path));
        controls::trapErrors(title(role, u"AfterEdit"), [&] { afterEdit(role, row, file.column); });
        g_strLastFileOpen = folderOf(path);
        fPutIniString(QStringLiteral("Path"), QStringLiteral("LastFileOpen"), g_strLastFileOpen,
                      settingsFilePath());
    } catch (...) {
        warn(QStringLiteral("指定したファイルが存在しません。"), dialogTitle);
    }
}

void ListGrids::Impl::presetBlankRow(int row)
{
    const BlankRowPreset &preset = kind.preset;
    controls::Grid &g = grid(kRecordGrid);
    // A row that already holds data is left alone, so a preset never overwrites an entry.
    if (model == nullptr || preset.column < 0 || row < 1 || fRowHasData(g, row))
        return;
    // A fixed text of the kind goes first. Without one the column's choice list supplies it, but
    // only when there is nothing to choose: "|A" presets "A", "|A|B" presets nothing.
    const QString text =
        preset.text ? QString::fromUtf16(preset.text) : onlyEntry(g.columnList(preset.column));
    if (text.isEmpty())
        return;
    g.setText(row, preset.column, text);
    controls::trapErrors(title(kRecordGrid, u"AfterEdit"),
                         [&] { afterEdit(kRecordGrid, row, preset.column); });
}

void ListGrids::Impl::followCategory(int, const QString &category)
{
    const FollowingList &following = kind.following;
    QString key;
    // codes runs parallel to kind.lists: codes[i] holds the entries of the list at index i, so the
    // two must keep the same order.
    for (std::size_t i = 0; i < kind.lists.size(); ++i) {
        if (kind.lists[i].column != following.categoryColumn)
            continue;
        for (const CodeRecord &record : codes[i]) {
            if (record.codeName == category) {
                key = record.codeKey;
                break;
            }
        }
    }
    // A category that the list does not hold, or holds without a key, has the key "": it
    // is offered the entries that belong to no category.
    QString list;
    // Builds the list text in the form that onlyEntry() reads, a bar before each entry. If the
    // category's key is "2" and entries A and B carry "2", the list is "|A|B".
    for (const CodeRecord &record : followingCodes) {
        if (record.codeKey == key)
            list += QLatin1Char('|') + record.codeName;
    }
    grid(kRecordGrid).setColumnList(following.column, list);
}

void ListGrids::Impl::setEditModeByColumn(ListGridRole role, int col)
{
    controls::Grid &g = grid(role);
    // While the window is not editable the mode must stay as it was set; a mere move of the
    // current cell would otherwise open the grid for editing.
    if (role != kRecordGrid || !editable)
        return;
    const FileColumn &file = kind.recordFile;
    // In the file and software columns the mouse does not start editing by itself, which leaves
    // the double click to doubleClick().
    const bool keyboardOnly = col == file.column || col == file.softwareColumn;
    g.setEditMode(keyboardOnly ? controls::EditMode::Keyboard : controls::EditMode::KeyboardMouse);
}

void ListGrids::Impl::showGuide(ListGridRole role, int col)
{
    const ListGridLayout &l = layout(role);
    controls::Grid &g = grid(role);
    if (l.wholeGuide) {
        g.setToolTipText(QString::fromUtf16(l.wholeGuide));
    } else if (col != framed[role].guideColumn) {
        // Grid column 1 is entry 0 of the table. Column 0 and anything beyond the last column
        // clear the tip, so the guide of the column just left does not linger.
        const bool data = col >= 1 && col <= int(l.columns.size());
        const char16_t *guide = data ? l.columns[std::size_t(col - 1)].guide : nullptr;
        g.setToolTipText(guide ? QString::fromUtf16(guide) : QString());
    }
    framed[role].guideColumn = col;
}

// --- 行複写 ---

void ListGrids::Impl::copyRows(ListGridRole role)
{
    const QString commandTitle = QStringLiteral("行複写");
    controls::Grid &g = grid(role);
    editor::RowCommands &commands = *framed[role].commands;
    // Ends an edit still open, so that its text is in the cell and the model before the row is
    // copied.
    g.commitEdit();
    const QList<int> rows = g.selectedRows();
    const auto refuse = [&](const QString &text) {
        controls::messageBox(text, controls::Buttons::Ok, controls::Icon::Stop, commandTitle);
    };
    if (rows.isEmpty()) {
        refuse(QStringLiteral("行が選択されていません。"));
        return;
    }
    // All or nothing: with a limit of 1000, 998 rows and 2 selected are accepted, 998 and 3 are
    // refused before anything changes. The header row counts in g.rows().
    if (g.rows() + rows.size() > layout(role).rowLimit) {
        refuse(QString::fromUtf16(layout(role).fullMessage));
        return;
    }
    const int record = chosenRow() - 1;
    const int currentRow = g.row(), currentCol = g.col();
    {
        controls::Grid::UpdateBatch batch(g);
        // From the bottom up, so that the rows still to copy keep their numbers.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
            // With rows 2 and 4 selected, 4 is copied to 5 first and then 2 to 3. The other way
            // round, the row to copy second would have moved from 4 to 5. This needs the selected
            // rows in ascending order.
            const int row = *it;
            const int entry = commands.entryOf(row);
            // The model is copied before the grid gains its row, so entry still matches the row. A
            // row past the last entry has nothing in the model, and only its grid row is doubled.
            if (role == kRecordGrid && entry <= model->lastRecord())
                model->copyRecord(entry);
            else if (role == kOriginalGrid && entry <= model->getUboundOriginal(record))
                model->copyOriginal(record, entry);
            g.insertRow(row + 1);
            for (int col = 0; col < g.cols(); ++col)
                g.setText(row + 1, col, g.text(row, col));
        }
    }
    commands.finishChange(currentRow, currentCol);
    // Only a copy brings texts that the rows may need room for; an insertion or a deletion
    // leaves every text where it fits.
    g.fitToContents();
}
