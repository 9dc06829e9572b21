/*
 * Runs the three linked grids of an index editor: finished edits are stored in the model cell by
 * cell, and the chosen facility row decides whose buildings the second grid shows. IndexGrids
 * passes its calls on to Impl, where facilityRow is the shared state that building reads and
 * writes go by. chooseFacility is the one place that moves it, after committing any open building
 * edit. The model comes later through setModel and is null until then; setModel displays nothing,
 * so showModel has to follow.
 */
#include "editor/index/indexgrids.h"

#include "editor/gridsetup.h"
#include "editor/index/indexgridlayouts.h"
#include "editor/index/indexgridsetup.h"
#include "editor/index/indexmodel.h"
#include "editor/rowcommands.h"

#include "common/globals.h"
#include "common/gridroutines.h"
#include "common/inputhelpers.h"
#include "controls/elidedlabel.h"
#include "controls/errortrap.h"
#include "controls/label.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

/// A grid with its frame, its row commands and what its handlers remember.
struct FramedGrid {
    QGroupBox *frame = nullptr;
    controls::Grid *grid = nullptr;
    QCheckBox *rowSelect = nullptr;
    std::unique_ptr<editor::RowCommands> commands;
    int guideColumn = 0; ///< the column whose guide the tooltip shows
};

} // namespace

// Owns the row commands and the state that the handlers share; the widgets belong to their Qt
// parents. The fields are public because the IndexGrids methods work on them directly.
class IndexGrids::Impl
{
public:
    Impl(IndexGrids &owner, const IndexGridKind &kind, QWidget *parent);

    const IndexGridKind &kind;
    std::array<FramedGrid, kGridRoles> framed;
    controls::ElidedLabel *lblIndex = nullptr; ///< a long facility name must not widen the window
    // Borrowed through setModel, so it must stay alive while it is set here.
    IndexModel *model = nullptr;
    bool editable = true;
    // A grid row, so 1 is the first facility below the header; the model's building lists are
    // addressed with facilityRow - 1.
    int facilityRow = 1; ///< whose buildings are shown and edited
    // 0 is the header row and matches no facility, so the first choice is never taken for a
    // repeat.
    int handledRow = 0;  ///< the facility row last chosen

    controls::Grid &grid(IndexGridRole role) const { return *framed[role].grid; }
    QString title(IndexGridRole role, const char16_t *event) const;
    QString title(const QString &handler) const;

    void build(IndexGridRole role, int baseItem, const IndexRowTitles &titles, QWidget *parent);
    editor::RowList rowList(IndexGridRole role);
    void connectHandlers(IndexGridRole role);

    void store(IndexGridRole role, int row, int col);
    void afterStore(IndexGridRole role);
    void deleteBlock(IndexGridRole role);
    void showGuide(IndexGridRole role, int col);

    bool rowHasText(int row) const;
    QString editedCaption(int row) const;
    void chooseFacility(int row, bool always);
    void showBuildings();
    void updateBuildingAccess();
    bool buildingsOpen() const { return model != nullptr && rowHasText(facilityRow); }
    void growFor(IndexGridRole role, std::size_t entries);

private:
    IndexGrids &m_owner;
};

// All three grids are built before handlers are connected, because the facility handlers reach
// into the building grid and its label. With no model yet, the last call leaves the building grid
// closed.
IndexGrids::Impl::Impl(IndexGrids &owner, const IndexGridKind &k, QWidget *parent) : kind(k), m_owner(owner)
{
    build(kFacilityGrid, kind.facilityGroup, kind.facilities, parent);
    build(kBuildingGrid, kind.buildingGroup, kind.buildings, parent);
    build(kReservedGrid, kind.reserveItem, kind.reserved, parent);
    for (int role = 0; role < kGridRoles; ++role)
        connectHandlers(IndexGridRole(role));
    updateBuildingAccess();
}

// Looks for the kind's own title for this handler first. Otherwise the name is composed, for
// example エラー: followed by the form name, a slash and grdShisetu_AfterEdit.
QString IndexGrids::Impl::title(const QString &handler) const
{
    for (const auto &[name, own] : kind.titles) {
        if (handler == QStringView(name))
            return QString::fromUtf16(own);
    }
    return QStringLiteral("エラー:") + QString::fromUtf16(kind.formName) + QLatin1Char('/') + handler;
}

QString IndexGrids::Impl::title(IndexGridRole role, const char16_t *event) const
{
    return title(QString::fromUtf16(indexGridLayout(role).name) + QLatin1Char('_') +
                 QString::fromUtf16(event));
}

// Builds one frame in a fixed order: the grid and buttons, then the grid's set-up from its layout,
// then the row commands, which need all of them. baseItem is added to each column's field to give
// the item it edits.
void IndexGrids::Impl::build(IndexGridRole role, int baseItem, const IndexRowTitles &titles, QWidget *parent)
{
    const IndexGridLayout &layout = indexGridLayout(role);
    FramedGrid &p = framed[role];
    p.frame = new QGroupBox(QString::fromUtf16(layout.frameCaption), parent);
    auto *column = new QVBoxLayout(p.frame);
    // This caption label exists once, in the building frame, yet the facility handlers write to
    // it.
    if (role == kBuildingGrid) {
        auto *chosen = new QHBoxLayout;
        chosen->addWidget(new controls::Label(QStringLiteral("施設情報："), p.frame));
        lblIndex = new controls::ElidedLabel(QStringLiteral("999"), p.frame);
        lblIndex->setObjectName(QStringLiteral("lblIndex"));
        chosen->addWidget(lblIndex, 1);
        column->addLayout(chosen);
    }
    // The row commands beside the grid rather than below it: the three grids share the
    // height of a small screen.
    auto *row = new QHBoxLayout;
    p.grid = new controls::Grid(p.frame);
    p.grid->setObjectName(QString::fromUtf16(layout.name));
    row->addWidget(p.grid, 1);
    auto *buttons = new QVBoxLayout;
    p.rowSelect = new QCheckBox(QStringLiteral("行選択"), p.frame);
    auto *deleteButton = new QPushButton(QStringLiteral("行削除"), p.frame);
    auto *insertButton = new QPushButton(QStringLiteral("行挿入"), p.frame);
    buttons->addWidget(p.rowSelect);
    buttons->addWidget(deleteButton);
    buttons->addWidget(insertButton);
    buttons->addStretch(1);
    row->addLayout(buttons);
    column->addLayout(row, 1);

    controls::trapErrors(title(QString::fromUtf16(layout.setUpName)),
                         [&] { setUpIndexGrid(*p.grid, layout, baseItem, kind.fit); });
    // The second setting is the number of header rows: 1 for facilities and buildings, 0 for the
    // reserve grid.
    p.commands = std::make_unique<editor::RowCommands>(
        *p.grid, *p.rowSelect, *deleteButton, *insertButton,
        editor::RowCommandSetup{layout.rowLimit, layout.header ? 1 : 0,
                                QString::fromUtf16(layout.fullMessage), QString::fromUtf16(titles.check),
                                QString::fromUtf16(titles.command), /*currentToLastRow=*/true},
        rowList(role));
}

// Gives the row commands three calls into the model: the last index, add and delete. The first
// returns an upper bound rather than a count, so three entries give 2, and -1 stands for no model.
// Add and delete need a model to be set.
editor::RowList IndexGrids::Impl::rowList(IndexGridRole role)
{
    switch (role) {
    case kFacilityGrid:
        return {[this] { return model ? model->getUboundShisetu() : -1; },
                [this](int i) { model->addShisetuData(i); }, [this](int i) { model->delShisetuData(i); }};
    // facilityRow is read when a call runs, not when the list is made, so the same commands follow
    // the facility chosen at that time.
    case kBuildingGrid:
        return {[this] { return model ? model->getUboundKenchiku(facilityRow - 1) : -1; },
                [this](int i) { model->addKenchikuData(facilityRow - 1, i); },
                [this](int i) { model->delKenchikuData(facilityRow - 1, i); }};
    default:
        return {[this] { return model ? model->getUboundReserved() : -1; },
                [this](int i) { model->addReservedData(i); }, [this](int i) { model->delReservedData(i); }};
    }
}

// The owner serves as the connection context, so the handlers are disconnected when it is
// destroyed. Its QObject base is already constructed when Impl's constructor gets here.
void IndexGrids::Impl::connectHandlers(IndexGridRole role)
{
    controls::Grid *g = framed[role].grid;
    QObject::connect(g, &controls::Grid::editEnded, &m_owner, [this, role](int row, int col) {
        controls::trapErrors(title(role, u"AfterEdit"), [&] {
            store(role, row, col);
            afterStore(role);
        });
    });
    QObject::connect(g, &controls::Grid::mouseMoved, &m_owner, [this, role](int, int col) {
        controls::trapErrors(title(role, u"MouseMove"), [&] { showGuide(role, col); });
    });
    // The reserve grid stops here: it gets no block delete, no refit after resizing and no
    // follow-up to row commands.
    if (role == kReservedGrid) {
        if (kind.limitsReservedTyping) {
            QObject::connect(g, &controls::Grid::editTextChanged, &m_owner, [this, g] {
                controls::trapErrors(title(kReservedGrid, u"ChangeEdit"), [&] {
                    if (model)
                        fLimitGridEdit(*g, *model);
                });
            });
        }
        return;
    }
    QObject::connect(g, &controls::Grid::keyPressed, &m_owner, [this, role](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete)
            controls::trapErrors(title(role, u"KeyDown"), [&] { deleteBlock(role); });
    });
    QObject::connect(g, &controls::Grid::userResized, &m_owner, [this, role] {
        controls::trapErrors(title(role, u"AfterUserResize"), [&] { grid(role).fitToContents(); });
    });
    editor::RowCommands &commands = *framed[role].commands;
    if (role == kFacilityGrid) {
        // Inserting or deleting rows moves the current cell on the way. Those moves are skipped,
        // and the follow-up call below chooses the facility once the change is complete.
        QObject::connect(g, &controls::Grid::currentCellChanged, &m_owner, [this, &commands](int row, int) {
            if (!commands.isChanging())
                controls::trapErrors(title(kFacilityGrid, u"RowColChange"),
                                     [&] { chooseFacility(row, false); });
        });
        // always is true because the row number may be unchanged while a different facility now
        // stands in that row.
        commands.setAfterChange([this, g] { chooseFacility(g->row(), true); });
    } else {
        commands.setAfterChange([g] { g->fitToContents(); });
    }
}

// --- editing ---

void IndexGrids::Impl::store(IndexGridRole role, int row, int col)
{
    controls::Grid &g = grid(role);
    // Each data column carries its item number as column data; the row-number column and columns
    // out of range give kNoData and store nothing.
    const int item = col >= 1 && col < g.cols() ? g.columnData(col) : controls::Grid::kNoData;
    if (model == nullptr || row < g.fixedRows() || item == controls::Grid::kNoData)
        return;
    QString text = g.text(row, col);
    if (indexGridLayout(role).columns[std::size_t(col - 1)].number) {
        // The cleaned number is written back to the cell, so grid and model hold the same text.
        text = fToNarrowNumber(text);
        g.setText(row, col, text);
    }
    // The grid's own row number is passed on: facilities and buildings start at 1 below the
    // header, reserve rows at 0.
    switch (role) {
    case kFacilityGrid:
        model->setValueToFacilityInfo(text, item, row);
        break;
    case kBuildingGrid:
        model->setValueToBuildingInfo(text, item, facilityRow, row);
        break;
    default:
        model->setValueToReservInfo(text, item, row);
        break;
    }
}

// Typing into an empty facility row can open the building grid, and clearing its last text can
// close it, so both caption and access are renewed after a facility edit.
void IndexGrids::Impl::afterStore(IndexGridRole role)
{
    if (role == kFacilityGrid) {
        lblIndex->setText(editedCaption(grid(role).row()));
        updateBuildingAccess();
    }
    grid(role).fitToContents();
}

void IndexGrids::Impl::deleteBlock(IndexGridRole role)
{
    // Buildings cannot be cleared while the chosen facility row has no text, the same condition
    // that closes their grid to typing.
    if (g_nStartMode == 2 || model == nullptr || (role == kBuildingGrid && !buildingsOpen()))
        return;
    controls::Grid &g = grid(role);
    int top = g.row(), bottom = g.selectionEndRow();
    int left = g.col(), right = g.selectionEndCol();
    if (top < 0 || left < 0)
        return;
    // The selection can end above or left of the current cell: dragging from row 5 up to row 2
    // gives 5 and 2, which the loops need as 2 and 5.
    fSortPair(top, bottom);
    fSortPair(left, right);
    {
        // The inner braces end the batch before afterStore fits the grid to its contents.
        controls::Grid::UpdateBatch batch(g);
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                // The cell must be emptied first, because store reads the text back from the grid.
                g.setText(row, col, QString());
                store(role, row, col);
            }
        }
    }
    afterStore(role);
}

// Runs on each mouse move, so a column guide is set again only when the pointer enters another
// column. Facility column 3 shows entry 2, the latitude guide; the row-number column and anything
// past the last column clear the tooltip.
void IndexGrids::Impl::showGuide(IndexGridRole role, int col)
{
    const IndexGridLayout &layout = indexGridLayout(role);
    controls::Grid &g = grid(role);
    if (layout.wholeGuide) {
        g.setToolTipText(QString::fromUtf16(layout.wholeGuide));
    } else if (col != framed[role].guideColumn) {
        const bool data = col >= 1 && col <= int(layout.columns.size());
        g.setToolTipText(data ? QString::fromUtf16(layout.columns[std::size_t(col - 1)].guide) : QString());
    }
    framed[role].guideColumn = col;
}

// --- the chosen facility ---

bool IndexGrids::Impl::rowHasText(int row) const
{
    const controls::Grid &g = grid(kFacilityGrid);
    if (row < 1 || row >= g.rows())
        return false;
    // Starts at column 1, since the row number in column 0 would make each row look filled.
    for (int col = 1; col < g.cols(); ++col) {
        if (!g.text(row, col).isEmpty())
            return true;
    }
    return false;
}

// Joins the row number with columns 1 and 2, the code and the name.
QString IndexGrids::Impl::editedCaption(int row) const
{
    const controls::Grid &g = grid(kFacilityGrid);
    return QString::number(row) + QStringLiteral("行 － ") + g.text(row, 1) + QStringLiteral(" － ") +
           g.text(row, 2);
}

void IndexGrids::Impl::chooseFacility(int row, bool always)
{
    if (model == nullptr || row < 1)
        return;
    // What is typed into the buildings belongs to the facility shown so far.
    grid(kBuildingGrid).commitEdit();
    // Moving sideways within a facility row also arrives here and needs no reload.
    if (row == handledRow && !always)
        return;
    lblIndex->setText(rowHasText(row) ? editedCaption(row) : QString::number(row) + QStringLiteral("行 "));
    // Changed only after the building edit was committed above; the other way round, that text
    // would be stored under the new facility.
    handledRow = facilityRow = row;
    showBuildings();
}

// Turns an entry count into grid rows: 31 facilities need 32 rows with the header, while 31
// reserve entries need 31.
void IndexGrids::Impl::growFor(IndexGridRole role, std::size_t entries)
{
    framed[role].commands->growTo(int(entries) + (indexGridLayout(role).header ? 1 : 0));
}

void IndexGrids::Impl::showBuildings()
{
    controls::Grid &g = grid(kBuildingGrid);
    const auto facility = std::size_t(facilityRow - 1);
    // The grid has more rows than the model has facilities. With two facilities and row 5 chosen,
    // index 4 is out of range and the list must not be read.
    if (facility < model->facilities().size())
        growFor(kBuildingGrid, model->facilities()[facility].buildings.size());
    model->displayBuildingInfo(g, facilityRow - 1);
    g.fitToContents();
    updateBuildingAccess();
}

// Typing needs both an editable window and a facility row with text. Run it after anything that
// changes the model, the chosen row, that row's text or the editable flag.
void IndexGrids::Impl::updateBuildingAccess()
{
    const bool open = buildingsOpen();
    grid(kBuildingGrid)
        .setEditMode(editable && open ? controls::EditMode::KeyboardMouse : controls::EditMode::None);
    framed[kBuildingGrid].commands->setAvailable(open);
}

// --- IndexGrids ---

IndexGrids::IndexGrids(const IndexGridKind &kind, QWidget *parent)
    : QObject(parent), m_impl(std::make_unique<Impl>(*this, kind, parent))
{
}

// Defined here because unique_ptr needs the complete Impl to delete it.
IndexGrids::~IndexGrids() = default;

QGroupBox *IndexGrids::facilityFrame() const
{
    return m_impl->framed[kFacilityGrid].frame;
}

QGroupBox *IndexGrids::buildingFrame() const
{
    return m_impl->framed[kBuildingGrid].frame;
}

QGroupBox *IndexGrids::reservedFrame() const
{
    return m_impl->framed[kReservedGrid].frame;
}

controls::Grid &IndexGrids::facilityGrid() const
{
    return m_impl->grid(kFacilityGrid);
}

controls::Grid &IndexGrids::buildingGrid() const
{
    return m_impl->grid(kBuildingGrid);
}

controls::Grid &IndexGrids::reservedGrid() const
{
    return m_impl->grid(kReservedGrid);
}

void IndexGrids::setModel(IndexModel *model)
{
    m_impl->model = model;
    m_impl->updateBuildingAccess();
}

void IndexGrids::setEditable(bool editable)
{
    Impl &d = *m_impl;
    d.editable = editable;
    for (FramedGrid &each : d.framed)
        editor::setGridEditable(*each.grid, *each.rowSelect, editable);
    // The loop treats the three grids alike, so the building grid's extra condition has to be
    // applied again afterwards.
    d.updateBuildingAccess();
}

void IndexGrids::showModel()
{
    Impl &d = *m_impl;
    if (d.model == nullptr)
        return;
    // Rows are added before the display calls, so that the grids have room for all entries.
    d.growFor(kFacilityGrid, d.model->facilities().size());
    // The upper bound plus 1 is the count: -1 for an empty list becomes 0.
    d.growFor(kReservedGrid, std::size_t(d.model->getUboundReserved()) + 1);
    d.model->displayFacilityInfo(facilityGrid());
    facilityGrid().setCurrentCell(1, 1);
    buildingGrid().setCurrentCell(1, 1);
    // Without a header row, the first reserve entry is in row 0.
    reservedGrid().setCurrentCell(0, 1);
    // Forced, because row 1 may already be the handled row from an earlier display. The facility
    // grid must be filled by now, as caption and access are read from its cells.
    d.chooseFacility(1, true);
    // Replaces the short caption that chooseFacility gives an empty row, so the first row appears
    // with its separators either way.
    d.lblIndex->setText(d.editedCaption(1));
    d.model->displayReserved(reservedGrid());
    facilityGrid().fitToContents();
    reservedGrid().fitToContents();
}

// Drops surplus rows while keeping the layout's minimum and those the model needs. Facilities are
// set up with 1000 rows, which is also their limit, so there is room to insert only once rows have
// gone.
void IndexGrids::trimRows()
{
    Impl &d = *m_impl;
    if (d.model == nullptr)
        return;
    fTrimGridRows(facilityGrid(), indexGridLayout(kFacilityGrid).leastRows, d.model->getUboundShisetu());
    fTrimGridRows(buildingGrid(), indexGridLayout(kBuildingGrid).leastRows, d.model->getMaxKenchiku());
    fTrimGridRows(reservedGrid(), indexGridLayout(kReservedGrid).leastRows, d.model->getUboundReserved());
    // The chosen facility's buildings stay whole, whatever the kind counts as their need.
    d.showBuildings();
    for (FramedGrid &each : d.framed)
        each.commands->updateButtons();
}

// Redraws facilities and the chosen facility's buildings from the model without moving the chosen
// row; the reserve grid is left as it is.
void IndexGrids::showChecked()
{
    Impl &d = *m_impl;
    if (d.model == nullptr)
        return;
    d.model->displayFacilityInfo(facilityGrid());
    facilityGrid().fitToContents();
    d.showBuildings();
}

void IndexGrids::commitEdits()
{
    // Buildings go first, because committing a facility edit can close the building grid through
    // afterStore.
    for (IndexGridRole role : {kBuildingGrid, kFacilityGrid, kReservedGrid})
        m_impl->grid(role).commitEdit();
}

// Returns the grid row counted from 1, not a list index.
int IndexGrids::facilityRow() const
{
    return m_impl->facilityRow;
}

QString IndexGrids::facilityLabel() const
{
    return m_impl->lblIndex->text();
}
