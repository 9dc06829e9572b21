/*
 * Builds the frames of a list editor (record grid, chooser of a record, original-file grid, remark
 * and 予備 grid) from a ListGridKind and keeps them in step with a ListFile. The record grid is the
 * source of the chooser's names, and the chooser decides whose nested entries the second tab
 * shows. Control meets in showChosen: it first stores what was typed for the record shown so far,
 * then displays the new one and calls updateAccess to open or close the nested controls. The
 * members shownEntry, shownRow, remarkEdited and showingRemark carry that state between the
 * handlers. A model is attached with setModel and becomes visible with showModel.
 */
#include "editor/list/listgrids.h"

#include "editor/gridsetup.h"
#include "editor/list/listfile.h"
#include "editor/list/listgridsetup.h"
#include "editor/list/listgridsimpl.h"

#include "common/globals.h"
#include "common/gridroutines.h"
#include "common/lengthcut.h"
#include "common/text.h"
#include "controls/elidedlabel.h"
#include "controls/errortrap.h"
#include "controls/label.h"
#include "controls/messagebox.h"
#include "controls/multilinetextbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

/// Keeps 行複写 enabled exactly while 行挿入 is: both add rows within the same limit.
class FollowEnabled : public QObject
{
public:
    // The follower is the parent, so this object lives as long as the button it steers and nobody
    // has to keep a pointer to it.
    FollowEnabled(QWidget &leader, QWidget &follower) : QObject(&follower), m_follower(follower)
    {
        // A filter hears only later changes, so the present state is copied once as well.
        leader.installEventFilter(this);
        m_follower.setEnabled(leader.isEnabled());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            m_follower.setEnabled(static_cast<QWidget *>(watched)->isEnabled());
        // The event is only watched; returning true would keep it from the leader itself.
        return false;
    }

private:
    QWidget &m_follower;
};

controls::Label *addLabel(const char16_t *text, QWidget *parent)
{
    return new controls::Label(QString::fromUtf16(text), parent);
}

} // namespace

// The order counts: connectHandlers needs the grids of the three roles, and emptyChosen touches
// the labels, the remark, both nested grids and, through updateAccess, their row commands.
ListGrids::Impl::Impl(ListGrids &owner, const ListGridKind &k, QWidget *parent) : kind(k), m_owner(owner)
{
    buildRecordFrame(parent);
    buildChooserFrame(parent);
    buildOriginalFrame(parent);
    buildOtherFrame(parent);
    for (int role = 0; role < kListGridRoles; ++role)
        connectHandlers(ListGridRole(role));
    emptyChosen();
}

const ListGridLayout &ListGrids::Impl::layout(ListGridRole role) const
{
    switch (role) {
    case kRecordGrid:
        return kind.records;
    case kOriginalGrid:
        return kind.originals;
    default:
        return kind.reserved;
    }
}

// The 予備 grid names no files and yields nullptr, which addGrid turns into a grid that refuses
// dropped files. Callers must test the result.
const FileColumn *ListGrids::Impl::fileColumn(ListGridRole role) const
{
    switch (role) {
    case kRecordGrid:
        return &kind.recordFile;
    case kOriginalGrid:
        return &kind.originalFile;
    default:
        return nullptr;
    }
}

// A title of the kind's own replaces the built one only when its handler name matches exactly; the
// first match wins. Otherwise the handler txtInput_Change gives "エラー:", the form name and
// "/txtInput_Change".
QString ListGrids::Impl::title(const QString &handler) const
{
    for (const auto &[name, own] : kind.titles) {
        if (handler == QStringView(name))
            return QString::fromUtf16(own);
    }
    return QStringLiteral("エラー:") + QString::fromUtf16(kind.formName) + QLatin1Char('/') + handler;
}

// The grid's name and the event, joined by "_", pass through the lookup above, so a kind can
// retitle one event of one grid.
QString ListGrids::Impl::title(ListGridRole role, const char16_t *event) const
{
    return title(QString::fromUtf16(layout(role).name) + QLatin1Char('_') + QString::fromUtf16(event));
}

// --- building ---

controls::Grid *ListGrids::Impl::addGrid(ListGridRole role, QWidget *frame)
{
    const ListGridLayout &l = layout(role);
    auto *g = new controls::Grid(frame);
    g->setObjectName(QString::fromUtf16(l.name));
    // Recorded before the set-up runs, since addRowButtons dereferences this pointer. For the same
    // reason addGrid has to come before addRowButtons for a role.
    framed[role].grid = g;
    controls::trapErrors(QString::fromUtf16(l.setUpTitle), [&] { setUpListGrid(*g, l, kind.fit); });
    g->setAcceptFiles(fileColumn(role) != nullptr);
    return g;
}

// Makes the row buttons and hands them to a RowCommands, which reaches the model through the
// callbacks of rowList. The caller puts the returned layout into its frame.
QLayout *ListGrids::Impl::addRowButtons(ListGridRole role, QWidget *frame)
{
    const ListGridLayout &l = layout(role);
    ListFramedGrid &p = framed[role];
    auto *buttons = new QHBoxLayout;
    p.rowSelect = new QCheckBox(QStringLiteral("行選択"), frame);
    auto *deleteButton = new QPushButton(QStringLiteral("行削除"), frame);
    auto *insertButton = new QPushButton(QStringLiteral("行挿入"), frame);
    buttons->addWidget(p.rowSelect);
    buttons->addStretch(1);
    buttons->addWidget(deleteButton);
    buttons->addWidget(insertButton);
    p.commands = std::make_unique<editor::RowCommands>(
        *p.grid, *p.rowSelect, *deleteButton, *insertButton,
        editor::RowCommandSetup{l.rowLimit, l.header ? 1 : 0, QString::fromUtf16(l.fullMessage),
                                QString::fromUtf16(l.titles.check), QString::fromUtf16(l.titles.command)},
        rowList(role));
    // The chooser names records by their rows, which a row command of the record grid moves.
    if (role == kRecordGrid)
        p.commands->setAfterChange([this] { m_owner.refillChooser(); });
    if (l.copies) {
        p.copyButton = new QPushButton(QStringLiteral("行複写"), frame);
        buttons->addWidget(p.copyButton);
        // Made after the RowCommands, so that the first copy of the state already reflects what
        // that set on 行挿入. The copy button owns it.
        new FollowEnabled(*insertButton, *p.copyButton);
        // Held as a QString and captured by value, because the click comes long after this method
        // has returned.
        const QString commandTitle = QString::fromUtf16(l.titles.command);
        QObject::connect(p.copyButton, &QPushButton::clicked, &m_owner, [this, role, commandTitle] {
            controls::trapErrors(commandTitle, [&] { copyRows(role); });
        });
    }
    return buttons;
}

void ListGrids::Impl::buildRecordFrame(QWidget *parent)
{
    recordFrame = new QGroupBox(QString::fromUtf16(kind.records.caption), parent);
    auto *column = new QVBoxLayout(recordFrame);
    column->addWidget(addGrid(kRecordGrid, recordFrame), 1);
    column->addLayout(addRowButtons(kRecordGrid, recordFrame));
    controls::trapErrors(QString::fromUtf16(kind.records.setUpTitle), [&] { setUpLists(); });
}

// Gives the record grid its drop-down lists. The entries of codes run parallel to kind.lists: the
// list at index 2 has its codes at codes[2].
void ListGrids::Impl::setUpLists()
{
    controls::Grid &g = grid(kRecordGrid);
    for (const ColumnList &list : kind.lists) {
        if (list.codeFile) {
            codes.push_back(readColumnCodes(list.codeFile, list.readFailure));
            g.setColumnList(list.column, codeListText(codes.back()));
        } else {
            // A fixed list has no codes but still takes an empty place; without it the codes of
            // the lists after it would move to the wrong index.
            codes.emplace_back();
            g.setColumnList(list.column, QString::fromUtf16(list.fixed));
        }
    }
    if (kind.following.column >= 0)
        followingCodes = readColumnCodes(kind.following.codeFile, kind.following.readFailure);
}

void ListGrids::Impl::buildChooserFrame(QWidget *parent)
{
    const ChooserTexts &t = kind.texts;
    chooserFrame = new QGroupBox(QString::fromUtf16(t.frame), parent);
    auto *grid = new QGridLayout(chooserFrame);
    chooser = new QComboBox(chooserFrame);
    chooser->setObjectName(QStringLiteral("cboFileName"));
    chooser->setToolTip(QString::fromUtf16(t.toolTip));
    firstLabel = new controls::ElidedLabel(QString(), chooserFrame);
    secondLabel = new controls::ElidedLabel(QString(), chooserFrame);
    grid->addWidget(addLabel(t.hintFirst, chooserFrame), 0, 0, 1, 2);
    grid->addWidget(addLabel(t.hintSecond, chooserFrame), 1, 0, 1, 2);
    grid->addWidget(addLabel(t.nameLabel, chooserFrame), 2, 0);
    grid->addWidget(chooser, 2, 1);
    grid->addWidget(addLabel(t.firstCaption, chooserFrame), 3, 0);
    grid->addWidget(firstLabel, 3, 1);
    grid->addWidget(addLabel(t.secondCaption, chooserFrame), 4, 0);
    grid->addWidget(secondLabel, 4, 1);
    grid->setColumnStretch(1, 1);
    QObject::connect(chooser, &QComboBox::currentIndexChanged, &m_owner, [this] {
        controls::trapErrors(title(QStringLiteral("cboFileName_Click")), [&] { showChosen(); });
    });
}

void ListGrids::Impl::buildOriginalFrame(QWidget *parent)
{
    originalFrame = new QGroupBox(QString::fromUtf16(kind.originals.caption), parent);
    auto *column = new QVBoxLayout(originalFrame);
    column->addWidget(addGrid(kOriginalGrid, originalFrame), 1);
    column->addLayout(addRowButtons(kOriginalGrid, originalFrame));
}

void ListGrids::Impl::buildOtherFrame(QWidget *parent)
{
    otherFrame = new QGroupBox(QStringLiteral("その他"), parent);
    // The remark beside the 予備 grid, which gets the room that its column needs first:
    // one above the other, the two would show a few lines each.
    auto *row = new QHBoxLayout(otherFrame);
    auto *left = new QVBoxLayout;
    left->addWidget(new controls::Label(QStringLiteral("受注者説明文"), otherFrame));
    remark = new controls::MultiLineTextBox(otherFrame);
    remark->setObjectName(QStringLiteral("txtInput"));
    remark->setIndex(kind.remarkItem);
    remark->setToolTip(QString::fromUtf16(kind.texts.remarkToolTip));
    left->addWidget(remark, 1);
    row->addLayout(left, 1);

    auto *reservedColumn = new QWidget(otherFrame);
    auto *right = new QVBoxLayout(reservedColumn);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(addLabel(kind.reserved.caption, reservedColumn));
    controls::Grid *reserved = addGrid(kReservedGrid, reservedColumn);
    reserved->setToolTip(QString::fromUtf16(kind.texts.reservedToolTip));
    right->addWidget(reserved, 1);
    right->addLayout(addRowButtons(kReservedGrid, reservedColumn));
    // Measured only now, because addGrid has to set up the columns first. Beyond this width the
    // grid would gain nothing, so further room goes to the remark.
    reservedColumn->setMaximumWidth(editor::widthOfColumns(*reserved));
    row->addWidget(reservedColumn, 3);

    // Refuses the Enter key with a beep. Pasted line breaks do not come this way; storeRemark
    // takes them out.
    remark->setKeyFilter([](int code) {
        if (code == '\r' || code == '\n') {
            controls::beep();
            return false;
        }
        return true;
    });
    remark->onChanged(&m_owner, [this] {
        // Once set, the mark stays until the remark is stored, replaced or emptied. Text that the
        // program itself shows, under showingRemark, does not set it. The mark is made before the
        // length limit runs, so it does not depend on the outcome of that step.
        remarkEdited = remarkEdited || !showingRemark;
        controls::trapErrors(title(QStringLiteral("txtInput_Change")), [&] {
            if (model)
                fLimitTextInput(*remark, *model);
        });
    });
    remark->onCommitted(&m_owner, [this] {
        controls::trapErrors(title(QStringLiteral("txtInput_LostFocus")), [&] { storeRemark(); });
    });
}

// Tells a RowCommands how to find the last index, insert and delete in the list behind a grid;
// without a model the last index is -1, an empty list. The nested lists ask for the chosen row at
// each call and so follow the chooser. Grid rows count from 1 below the header and records from 0:
// chosen row 3 is record 2.
editor::RowList ListGrids::Impl::rowList(ListGridRole role)
{
    switch (role) {
    case kRecordGrid:
        return {[this] { return model ? model->lastRecord() : -1; },
                [this](int i) { model->insertRecord(i); }, [this](int i) { model->deleteRecord(i); }};
    case kOriginalGrid:
        return {[this] { return model ? model->getUboundOriginal(chosenRow() - 1) : -1; },
                [this](int i) { model->addOriginalData(chosenRow() - 1, i); },
                [this](int i) { model->delOriginalData(chosenRow() - 1, i); }};
    default:
        return {[this] { return model ? model->getUboundReserved(chosenRow() - 1) : -1; },
                [this](int i) { model->addReservedData(chosenRow() - 1, i); },
                [this](int i) { model->delReservedData(chosenRow() - 1, i); }};
    }
}

// --- the chosen record ---

void ListGrids::Impl::refillChooser()
{
    // Rebuilds the entries from the file names in the record grid, not from the model, so names
    // must be in the grid beforehand. The first entry becomes the chosen one.
    const controls::Grid &records = grid(kRecordGrid);
    const int fileCol = kind.recordFile.column;
    {
        // Clearing and the first addItem change the current index; unblocked, each would run
        // showChosen on a half-filled list.
        const QSignalBlocker blocker(chooser);
        chooser->clear();
        // Empty names are skipped, so an entry's index is not its row, and the row travels as item
        // data: names "a", "" and "c" in rows 1 to 3 give entry 0 with row 1 and entry 1 with row
        // 3. Equal names stay separate entries.
        for (int row = 1; row < records.rows(); ++row) {
            const QString name = records.text(row, fileCol);
            if (!name.isEmpty())
                chooser->addItem(name, row);
        }
        if (chooser->count() > 0)
            chooser->setCurrentIndex(0);
    }
    if (chooser->count() == 0) {
        emptyChosen();
        return;
    }
    // Entry 0 may have been shown before but can now stand for another row; with the old value
    // showChosen would return at once.
    shownEntry = -1;
    showChosen();
}

// The state with no chosen record: labels, nested grids and remark are blank and closed. It serves
// at construction and when no record has a file name.
void ListGrids::Impl::emptyChosen()
{
    firstLabel->setText(QString());
    secondLabel->setText(QString());
    for (ListGridRole role : {kOriginalGrid, kReservedGrid}) {
        controls::Grid &g = grid(role);
        g.clear();
        fClearGridColor(g);
        g.setEnabled(false);
    }
    {
        // Without the blocker, clearing the box would count as an edit by the user. Together with
        // the reset of remarkEdited below, this keeps the blank text from being stored as a
        // remark.
        const QSignalBlocker blocker(remark->notifier());
        remark->setText(QString());
    }
    remark->setBackColor(QColor());
    shownRow = -1;
    remarkEdited = false;
    updateAccess();
}

// Whether the original files of the record in this row may be edited. With a delivered column the
// comparison is exact: "1" opens them, while "0", "01" or an empty cell does not.
bool ListGrids::Impl::originalsOpen(int row) const
{
    if (row < 1)
        return false;
    if (kind.deliveredColumn < 0)
        return true;
    const controls::Grid &records = grid(kRecordGrid);
    return !records.text(row, kind.recordFile.column).isEmpty() &&
           records.text(row, kind.deliveredColumn) == QLatin1String("1");
}

// Whether the original-file grid is enabled, which is wider than originalsOpen when nothing can be
// edited.
bool ListGrids::Impl::originalsShown(int row) const
{
    if (row < 1)
        return false;
    if (kind.deliveredColumn < 0)
        return true;
    if (editable)
        return originalsOpen(row);
    // Read-only, the grid is open for looking as soon as any record could have originals.
    const controls::Grid &records = grid(kRecordGrid);
    // The delivered cell only has to be filled here: a single record with a name, a file name and
    // "0" is enough to open the grid for whichever row is chosen.
    for (int r = 1; r < records.rows(); ++r) {
        if (!records.text(r, kind.namedColumn).isEmpty() &&
            !records.text(r, kind.recordFile.column).isEmpty() &&
            !records.text(r, kind.deliveredColumn).isEmpty())
            return true;
    }
    return false;
}

// Moves the second tab to the chooser's current entry. It does nothing when that entry is already
// shown, so callers that want a fresh display set shownEntry to -1 first.
void ListGrids::Impl::showChosen()
{
    const int entry = chooser->currentIndex();
    // Without a model shownEntry stays untouched, so a later call still displays the entry.
    if (entry == shownEntry || model == nullptr)
        return;
    // What is typed for the record shown so far belongs to it.
    grid(kOriginalGrid).commitEdit();
    // These steps must come before shownEntry and shownRow move on, or the pending input would
    // land in the newly chosen record.
    grid(kReservedGrid).commitEdit();
    storeRemark();
    shownEntry = entry;
    shownRow = entry < 0 ? -1 : chooser->currentData().toInt();
    const int row = shownRow;
    if (row < 1)
        return;
    const controls::Grid &records = grid(kRecordGrid);
    firstLabel->setText(records.text(row, kind.texts.firstColumn));
    secondLabel->setText(records.text(row, kind.texts.secondColumn));

    controls::Grid &originals = grid(kOriginalGrid);
    model->displayOriginalFileInfo(originals, row - 1);
    originals.fitToContents();
    // Filling the box raises its changed handler; the flag keeps that from marking the remark as
    // edited.
    showingRemark = true;
    model->displayValueToTextBox(*remark, row - 1);
    showingRemark = false;
    remarkEdited = false;

    controls::Grid &reserved = grid(kReservedGrid);
    fClearGridColor(reserved);
    model->displayReserved(reserved, row - 1);
    reserved.fitToContents();
    updateAccess();
}

// Derives the state of the nested controls afresh from editable, the model and the chosen record,
// so it can be called after a change to one of them. The file name governs the 予備 grid and the
// remark; the original files follow originalsOpen and originalsShown.
void ListGrids::Impl::updateAccess()
{
    const int row = chosenRow();
    // A record whose file name is blank has no nested entries worth typing. Blanks are
    // the spaces alone: a tab is a character of the name (and a fault that the check shows).
    const bool named = row > 0 && hasNonBlank(chooser->itemText(shownEntry));
    // An enabled grid need not be editable: a read-only list may show its originals, with edit
    // mode None and the row commands off.
    const bool originals = editable && model != nullptr && originalsOpen(row);
    const bool nested = editable && model != nullptr && named;

    // A grid that takes no edits is disabled only where it has nothing to look through: a
    // disabled grid no longer scrolls.
    grid(kOriginalGrid).setEnabled(model != nullptr && originalsShown(row));
    grid(kOriginalGrid).setEditMode(originals ? controls::EditMode::Keyboard : controls::EditMode::None);
    framed[kOriginalGrid].rowSelect->setEnabled(originals);
    framed[kOriginalGrid].commands->setAvailable(originals);
    // Read-only, it stays open for looking through whatever the record is named.
    grid(kReservedGrid).setEnabled(model != nullptr && row > 0 && (named || !editable));
    grid(kReservedGrid).setEditMode(nested ? controls::EditMode::KeyboardMouse : controls::EditMode::None);
    framed[kReservedGrid].rowSelect->setEnabled(nested);
    framed[kReservedGrid].commands->setAvailable(nested);
    remark->setEnabled(nested);
}

// Writes the remark into the shown record, but only after an edit, so that merely looking at a
// record leaves its stored value alone.
void ListGrids::Impl::storeRemark()
{
    const int row = chosenRow();
    if (model == nullptr || row < 1)
        return;
    // Text still in an input method's composition becomes part of the box here. This can set
    // remarkEdited, so the test has to follow it.
    remark->confirmComposition();
    if (!remarkEdited)
        return; // what it shows is the record's own remark
    // No key makes a line break, but a paste may bring some (the box keeps them as "\n"):
    // the remark is one line, in the box and in the file.
    QString text = remark->text();
    // The breaks vanish without a space in their place: "ab", a line break and "cd" become "abcd".
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    if (text != remark->text()) {
        showingRemark = true;
        remark->setText(text);
        showingRemark = false;
    }
    model->setValueFromTextBox(text, kind.remarkItem, row - 1);
    // Cleared only after the model has taken the text; until then the edit still counts as
    // unsaved.
    remarkEdited = false;
}

// --- ListGrids ---

ListGrids::ListGrids(const ListGridKind &kind, QWidget *parent)
    : QObject(parent), m_impl(std::make_unique<Impl>(*this, kind, parent))
{
}

// Defined here, where Impl is a complete type, as the deleter of the unique_ptr needs.
ListGrids::~ListGrids() = default;

QGroupBox *ListGrids::recordFrame() const
{
    return m_impl->recordFrame;
}

QGroupBox *ListGrids::chooserFrame() const
{
    return m_impl->chooserFrame;
}

QGroupBox *ListGrids::originalFrame() const
{
    return m_impl->originalFrame;
}

QGroupBox *ListGrids::otherFrame() const
{
    return m_impl->otherFrame;
}

controls::Grid &ListGrids::recordGrid() const
{
    return m_impl->grid(kRecordGrid);
}

controls::Grid &ListGrids::originalGrid() const
{
    return m_impl->grid(kOriginalGrid);
}

controls::Grid &ListGrids::reservedGrid() const
{
    return m_impl->grid(kReservedGrid);
}

QComboBox &ListGrids::chooser() const
{
    return *m_impl->chooser;
}

controls::MultiLineTextBox &ListGrids::remarkBox() const
{
    return *m_impl->remark;
}

// Only stores the pointer and adjusts what is open; the contents appear with showModel. With
// nullptr the nested controls close.
void ListGrids::setModel(ListFile *model)
{
    m_impl->model = model;
    m_impl->updateAccess();
}

void ListGrids::setEditable(bool editable)
{
    Impl &d = *m_impl;
    d.editable = editable;
    for (ListFramedGrid &each : d.framed)
        editor::setGridEditable(*each.grid, *each.rowSelect, editable);
    d.setEditModeByColumn(kRecordGrid, recordGrid().col());
    // Comes last, so that for the two nested grids the chosen record has the final word over the
    // general setting made in the loop.
    d.updateAccess();
}

// Displays the whole model. The records must be in their grid before the chooser is refilled,
// since it reads its names there; the refill in turn displays the nested lists of the first named
// record.
void ListGrids::showModel()
{
    Impl &d = *m_impl;
    if (d.model == nullptr)
        return;
    fClearGridColor(recordGrid());
    d.model->displayRecords(recordGrid());
    recordGrid().setCurrentCell(1, 1);
    originalGrid().setCurrentCell(1, 1);
    reservedGrid().setCurrentCell(0, 1);
    d.framed[kRecordGrid].commands->updateButtons();
    d.refillChooser();
    recordGrid().fitToContents();
    originalGrid().fitToContents();
}

// Cuts surplus rows from the grids, keeping at least leastRows of each kind, then displays the
// chosen record again.
void ListGrids::trimRows(int originalBound, int reserveBound)
{
    Impl &d = *m_impl;
    if (d.model == nullptr)
        return;
    fTrimGridRows(recordGrid(), d.kind.records.leastRows, d.model->lastRecord());
    fTrimGridRows(originalGrid(), d.kind.originals.leastRows, originalBound);
    fTrimGridRows(reservedGrid(), d.kind.reserved.leastRows, reserveBound);
    // The chosen record's lists stay whole, whatever the kind counts as their need.
    d.shownEntry = -1;
    // With an empty chooser the current index is -1 too, so this returns at once and nothing is
    // displayed.
    d.showChosen();
    // The number of rows decides whether 行挿入 is possible, so the buttons are judged again after
    // the trimming.
    for (ListFramedGrid &each : d.framed)
        each.commands->updateButtons();
}

// Refits the record grid and reads the chosen record's nested entries from the model again,
// although the chooser has not moved.
void ListGrids::showChecked()
{
    Impl &d = *m_impl;
    if (d.model == nullptr)
        return;
    recordGrid().fitToContents();
    d.shownEntry = -1;
    d.showChosen();
}

void ListGrids::refillChooser()
{
    controls::quietly(true, [&] {
        m_impl->refillChooser();
        return true;
    });
}

// Tab 0 holds the record grid and tab 1 the rest. Widgets of the other tab drop out of the Tab
// key's round but still take the focus by a click.
void ListGrids::setTabStops(int tab)
{
    const auto stop = [](QWidget *widget, bool on) {
        widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    };
    stop(recordGrid().view(), tab == 0);
    stop(&chooser(), tab == 1);
    stop(originalGrid().view(), tab == 1);
    stop(reservedGrid().view(), tab == 1);
    stop(&remarkBox(), tab == 1);
}

// Brings pending input into the model without waiting for a change of focus. The nested grids go
// first, before a commit in the record grid can alter the names on which the chooser rests.
void ListGrids::commitEdits()
{
    Impl &d = *m_impl;
    for (ListGridRole role : {kOriginalGrid, kReservedGrid, kRecordGrid})
        d.grid(role).commitEdit();
    // A remark box that still has the focus has not reported its commit yet, so the same step runs
    // here under the same error title.
    controls::trapErrors(d.title(QStringLiteral("txtInput_LostFocus")), [&] { d.storeRemark(); });
}

int ListGrids::chosenRow() const
{
    return m_impl->chosenRow();
}

QString ListGrids::chosenFirstLabel() const
{
    return m_impl->firstLabel->text();
}

QString ListGrids::chosenSecondLabel() const
{
    return m_impl->secondLabel->text();
}
