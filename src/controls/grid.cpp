/*
 * Puts a grid interface over a model, a table view and a fitter; fixed rows and columns are shown
 * by the view's headers, the others by its cells. Rows and columns here count the fixed ones, so a
 * view section is the grid number less fixedRows() or fixedCols(). Column widths come in as twips,
 * are kept in m_setupTwips and reach the headers through applyColumnWidth(). The grid counts its
 * own resizes while they run, so that the sectionResized handlers can pass over them. An open cell
 * editor is tracked from editorOpened() to editorClosed().
 */
#include "controls/grid.h"

#include "controls/celledit.h"
#include "controls/griddelegate.h"
#include "controls/gridfit.h"
#include "controls/gridmodel.h"
#include "controls/gridview.h"
#include "controls/plaintext.h"
#include "controls/twips.h"
#include "controls/wrappedtext.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace controls {

namespace {

/// Tells every grid of the program about a focus change: first those that lose the
/// focus, then the one that gains it, so that an edit ends before the next grid starts.
class FocusWatch : public QObject
{
public:
    using Handler = std::function<void(QWidget *old, QWidget *now, bool leaving)>;

    // The object is a child of the application and is deleted with it. The QPointer then turns
    // null, so a call under a new application object makes a fresh one.
    static FocusWatch &instance()
    {
        static QPointer<FocusWatch> watch;
        if (!watch)
            watch = new FocusWatch;
        return *watch;
    }
    void add(const QObject *owner, Handler handler) { m_entries.push_back({owner, std::move(handler)}); }
    void remove(const QObject *owner)
    {
        std::erase_if(m_entries, [owner](const Entry &entry) { return entry.owner == owner; });
    }

private:
    struct Entry {
        // Serves only as a key to compare; it is never dereferenced.
        const QObject *owner;
        Handler handler;
    };

    FocusWatch() : QObject(QCoreApplication::instance())
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            for (bool leaving : {true, false}) {
                // A handler may close a window, and its grids with it: each entry is
                // looked up again before it is called.
                std::vector<const QObject *> owners;
                for (const Entry &entry : m_entries)
                    owners.push_back(entry.owner);
                for (const QObject *owner : owners) {
                    const auto it =
                        std::find_if(m_entries.begin(), m_entries.end(),
                                     [owner](const Entry &entry) { return entry.owner == owner; });
                    if (it != m_entries.end()) {
                        // A copy, because a handler that leads to the removal of its own entry
                        // would otherwise destroy the function while it runs.
                        const Handler handler = it->handler;
                        handler(old, now, leaving);
                    }
                }
            }
        });
    }
    std::vector<Entry> m_entries;
};

/// The grid resizes a header section itself: not a user resize.
class ProgramResize
{
public:
    // A counter rather than a flag: applyColumnWidth() calls fitHeader(), which opens a second
    // guard, and the end of the inner one must not end the outer.
    explicit ProgramResize(int &counter) : m_counter(counter) { ++m_counter; }
    ~ProgramResize() { --m_counter; }
    ProgramResize(const ProgramResize &) = delete;
    ProgramResize &operator=(const ProgramResize &) = delete;

private:
    int &m_counter;
};

/// The current cell and the selected block that holds it (the cell alone when none does).
std::pair<QModelIndex, QItemSelectionRange> selectedBlock(const QTableView &view)
{
    const QModelIndex current = view.currentIndex();
    for (const QItemSelectionRange &range : view.selectionModel()->selection()) {
        if (range.contains(current))
            return {current, range};
    }
    // Without a current cell both parts are invalid, so a caller must test the index before it
    // uses the range. Rows and columns of the range are the view's, without the fixed ones.
    return {current, QItemSelectionRange(current)};
}

int widestLine(const QFontMetrics &metrics, QStringView text)
{
    // Lines are measured one by one: "AB" and "ABCD" on two lines are as wide as "ABCD". An empty
    // text gives 0.
    int widest = 0;
    for (QStringView line : text.tokenize(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return widest;
}

} // namespace

// The two measuring functions read m_view, which is made only in the body, so nothing may measure
// before that. The edit and selection modes are set last through their setters, which need the
// finished view.
Grid::Grid(QWidget *parent)
    : QWidget(parent), m_model(std::make_unique<GridModel>()),
      m_fit(std::make_unique<GridFit>(
          *m_model, GridFit::Measures{[this](int row, int col, const QString &text) {
                                          return measureWidth(row, col, text);
                                      },
                                      [this](int row, int col, const QString &text, int width) {
                                          return measureHeight(row, col, text, width);
                                      }}))
{
    m_view = new GridView(*this, *m_model);
    m_delegate = new GridDelegate(*this);
    m_view->setItemDelegate(m_delegate);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    m_view->setFocusPolicy(Qt::StrongFocus);
    m_view->horizontalHeader()->setVisible(false);
    m_view->verticalHeader()->setVisible(false);

    // Both signals go out because selectionEndRow() and selectionEndCol() depend on the current
    // cell too: it can move inside a block whose selection stays the same.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        emit currentCellChanged(row(), col());
        emit selectionChanged();
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &Grid::selectionChanged);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &Grid::doubleClicked);
    // A reset can make the header lay out its sections anew, so the widths that the grid keeps are
    // applied again.
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, &Grid::reapplyWidths);
    // While the grid fits rows itself the counter is above 0; without the test, its own resizing
    // would ask for another fit.
    connect(m_view->verticalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_programResizes == 0)
            m_fit->refitAllRows();
    });
    // A column that the user drags narrower or wider may break its header text into another number
    // of lines.
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_programResizes == 0 && m_fit->mode() == GridFit::Mode::Heights)
            fitHeader();
    });

    FocusWatch::instance().add(
        this, [this](QWidget *old, QWidget *now, bool leaving) { focusChanged(old, now, leaving); });

    // The scale is derived from cellWidth(), so the view must already be there with its font.
    m_scale = twipsScale([this](const QString &text) { return cellWidth(text); });
    // Latin, kanji and kana: each may come from a font of its own, the tallest sets the line.
    const auto line = wrappedLayout(QStringLiteral("PLAN資料コード"), m_view->font(), QWIDGETSIZE_MAX);
    // The extra pixel is the grid line. heightPixels() uses the sum as its lower limit, so a row
    // height set in twips does not cut a line of text.
    m_lineHeight = int(std::ceil(wrappedHeight(*line))) + 1;
    setEditMode(EditMode::KeyboardMouse);
    setSelectionMode(SelectionMode::Cells);
}

Grid::~Grid()
{
    // Deleting the view can move the focus, and the watch must not call into a grid that is being
    // destroyed.
    FocusWatch::instance().remove(this);
    // The view goes before the model that it shows.
    delete m_view;
}

// --- shape ---

int Grid::rows() const
{
    return m_model->rows();
}

void Grid::setRows(int rows)
{
    m_model->setRows(rows);
}

int Grid::cols() const
{
    return m_model->cols();
}

void Grid::setCols(int cols)
{
    m_model->setCols(cols);
    // -1 marks a column without a set width, and 0 below a column without a list. Columns that
    // remain keep their values. The lower limit of 0 is there because resize() cannot take a
    // negative size.
    m_setupTwips.resize(std::max(cols, 0), -1);
    m_listPixels.resize(std::max(cols, 0), 0);
}

int Grid::fixedRows() const
{
    return m_model->fixedRows();
}

void Grid::setFixedRows(int fixed)
{
    m_model->setFixedRows(fixed);
    // The count is read back from the model, so the header follows what the model holds rather
    // than the argument.
    m_view->horizontalHeader()->setVisible(m_model->fixedRows() > 0);
}

int Grid::fixedCols() const
{
    return m_model->fixedCols();
}

void Grid::setFixedCols(int fixed)
{
    m_model->setFixedCols(fixed);
    m_view->verticalHeader()->setVisible(m_model->fixedCols() > 0);
}

void Grid::insertRow(int row)
{
    m_model->insertRow(row);
}

void Grid::removeRow(int row)
{
    m_model->removeRow(row);
}

void Grid::clear()
{
    m_model->clearTexts();
}

// --- cells and columns ---

QString Grid::text(int row, int col) const
{
    return m_model->text(row, col);
}

void Grid::setText(int row, int col, const QString &text)
{
    m_model->setText(row, col, text);
    // A new header text may need more lines or fewer, so the header row is fitted at once. Body
    // rows are not fitted here; fitToContents() does that.
    if (row < fixedRows() && m_fit->mode() == GridFit::Mode::Heights)
        fitHeader();
}

QColor Grid::cellBackColor(int row, int col) const
{
    return m_model->backColor(row, col);
}

void Grid::setCellBackColor(int row, int col, const QColor &color)
{
    m_model->setBackColor(row, col, row, col, color);
}

void Grid::setBackColor(int row1, int col1, int row2, int col2, const QColor &color)
{
    m_model->setBackColor(row1, col1, row2, col2, color);
}

void Grid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    m_model->setCellAlignment(row, col, alignment);
}

void Grid::setForeColor(const QColor &color)
{
    m_model->setForeColor(color);
}

QColor Grid::foreColor() const
{
    return m_model->foreColor();
}

void Grid::setHeaderColor(int col, const QColor &color)
{
    m_model->setHeaderColor(col, color);
}

void Grid::setColumnAlignment(int col, Qt::Alignment alignment)
{
    m_model->setColumnAlignment(col, alignment);
}

void Grid::setColumnData(int col, int value)
{
    m_model->setColumnData(col, value);
}

int Grid::columnData(int col) const
{
    return m_model->columnData(col);
}

void Grid::setColumnList(int col, const QString &list)
{
    m_model->setColumnList(col, list);
    int widest = 0;
    for (const QString &entry : listEntries(list))
        widest = std::max(widest, cellWidth(entry));
    // Kept in pixels as a lower limit for leastWidth(). An empty list has no entry to measure and
    // leaves 0, which sets no limit.
    m_listPixels[col] = widest;
    widenToList(col);
}

QString Grid::columnList(int col) const
{
    return m_model->columnList(col);
}

// --- sizes ---

int Grid::widthPixels(int twips) const
{
    return twipsToPixels(twips, m_scale);
}

int Grid::heightPixels(int twips) const
{
    // Heights use the constant kTwipsPerPixel, unlike widths, which use the scale measured from
    // the font.
    return std::max(int(std::lround(double(twips) / kTwipsPerPixel)), m_lineHeight);
}

int Grid::leastWidth(int col) const
{
    // With a set width of 60 pixels and a widest list entry of 90, the result is 90 in Heights
    // mode and 60 in Widths mode. A column without a set width starts from the header's default
    // size.
    const int setup = m_setupTwips[col] >= 0 ? widthPixels(m_setupTwips[col])
                                             : m_view->horizontalHeader()->defaultSectionSize();
    return m_fit->mode() == GridFit::Mode::Heights ? std::max(setup, m_listPixels[col]) : setup;
}

// Only ever widens: a column of 100 pixels with a widest entry of 90 stays at 100.
void Grid::widenToList(int col)
{
    // Where cells keep one line, fitting widens a column to an entry once it is chosen.
    if (m_fit->mode() == GridFit::Mode::Heights && pixelWidth(col) < m_listPixels[col])
        applyColumnWidth(col, m_listPixels[col]);
}

int Grid::pixelWidth(int col) const
{
    if (col < fixedCols()) {
        const QHeaderView *header = m_view->verticalHeader();
        // The width of a fixed column is that of the vertical header. Equal limits mean that
        // setFixedWidth() has set it; until then the size hint is used.
        return header->minimumWidth() == header->maximumWidth() ? header->minimumWidth()
                                                                : header->sizeHint().width();
    }
    return m_view->horizontalHeader()->sectionSize(col - fixedCols());
}

void Grid::applyColumnWidth(int col, int pixels)
{
    ProgramResize program(m_programResizes);
    if (col < fixedCols())
        m_view->verticalHeader()->setFixedWidth(pixels);
    else
        m_view->horizontalHeader()->resizeSection(col - fixedCols(), pixels);
    // The sectionResized handler ignores program resizes, so the header has to be fitted here.
    if (m_fit->mode() == GridFit::Mode::Heights)
        fitHeader();
}

void Grid::reapplyWidths()
{
    for (int c = 0; c < int(m_setupTwips.size()); ++c) {
        // Columns with neither a set width nor a list are left as the header has them. A set width
        // of 0 counts as set.
        if (m_setupTwips[c] >= 0 || m_listPixels[c] > 0)
            applyColumnWidth(c, leastWidth(c));
    }
}

int Grid::columnWidth(int col) const
{
    m_model->checkColumn(col);
    const int pixels = pixelWidth(col);
    const int setup = m_setupTwips[col];
    // Conversion to pixels rounds, so converting back could give another number than the one set.
    // While the column still has its set width, the original twips are returned; otherwise the
    // pixels are converted.
    return setup >= 0 && widthPixels(setup) == pixels ? setup : pixelsToTwips(pixels, m_scale);
}

void Grid::setColumnWidth(int col, int twips)
{
    m_model->checkColumn(col);
    // A negative width becomes 0, since a negative entry would read as not set. The twips are kept
    // as given even where a list makes the applied width larger.
    m_setupTwips[col] = std::max(twips, 0);
    applyColumnWidth(col, leastWidth(col));
}

int Grid::rowHeight(int row) const
{
    m_model->checkRow(row);
    // With one fixed row, row 0 reads the header's height and row 3 is section 2 of the vertical
    // header.
    const int pixels = row < fixedRows() ? m_view->horizontalHeader()->height()
                                         : m_view->verticalHeader()->sectionSize(row - fixedRows());
    return pixels * kTwipsPerPixel;
}

void Grid::setRowHeight(int row, int twips)
{
    m_model->checkRow(row);
    ProgramResize program(m_programResizes);
    if (row < fixedRows()) {
        // This is the height for one line of header text; fitHeader() starts from it and may make
        // the header taller.
        m_headerPixels = heightPixels(twips);
        m_view->horizontalHeader()->setFixedHeight(m_headerPixels);
        fitHeader();
    } else
        m_view->verticalHeader()->resizeSection(row - fixedRows(), heightPixels(twips));
}

void Grid::setRowHeights(int twips)
{
    ProgramResize program(m_programResizes);
    m_view->verticalHeader()->setDefaultSectionSize(heightPixels(twips));
}

void Grid::setMinimumRowHeight(int twips)
{
    // Remembered as well as given to the header, because fitToContents() raises smaller heights to
    // it before it compares and resizes.
    m_minRowPixels = heightPixels(twips);
    ProgramResize program(m_programResizes);
    m_view->verticalHeader()->setMinimumSectionSize(m_minRowPixels);
}

FitMode Grid::fitMode() const
{
    return m_fit->mode() == GridFit::Mode::Widths ? FitMode::Widths : FitMode::Heights;
}

void Grid::setFitMode(FitMode mode)
{
    // The mode has to change first: widenToList() and fitHeader() below read it. After a switch to
    // Widths the former does nothing, and the latter takes the header back to its one-line height.
    m_fit->setMode(mode == FitMode::Widths ? GridFit::Mode::Widths : GridFit::Mode::Heights);
    m_view->setWordWrap(mode == FitMode::Heights);
    m_model->setWrapsHeader(mode == FitMode::Heights);
    for (int c = 0; c < cols(); ++c)
        widenToList(c);
    fitHeader();
}

void Grid::fitHeader()
{
    QHeaderView *header = m_view->horizontalHeader();
    if (fixedRows() == 0)
        return;
    // A negative value means that no height has been set. The hint is taken once and kept, so a
    // header that has grown does not become the new base.
    if (m_headerPixels < 0)
        m_headerPixels = header->sizeHint().height();
    int wanted = m_headerPixels;
    if (m_fit->mode() == GridFit::Mode::Heights) {
        // A header too long for its column wraps, and the header row grows to show it whole.
        // Its lines keep the margins of one-line headers (see measureWidth).
        const int margin = 2 * m_view->style()->pixelMetric(QStyle::PM_HeaderMargin) + 2;
        for (int c = fixedCols(); c < cols(); ++c) {
            // Row 0 supplies the header texts that are measured.
            const QString text = m_model->text(0, c);
            if (text.isEmpty())
                continue;
            // A very narrow column would leave no width or a negative one after the margin, hence
            // the limit of 1.
            const auto layout =
                wrappedLayout(text, header->font(), std::max(1, pixelWidth(c) - margin), Qt::AlignHCenter);
            // The row as set up holds one line; each further line adds its height.
            const int lines = layout->lineCount();
            if (lines > 1) {
                const qreal perLine = wrappedHeight(*layout) / lines;
                // With a base of 20 pixels and three lines that measure 45 together, each line
                // takes 15 and the header gets 20 + 30 = 50. The tallest column decides.
                wanted = std::max(wanted, m_headerPixels + int(std::ceil(perLine * (lines - 1))));
            }
        }
    }
    // Compared first, so that an unchanged height starts no new layout. The header also shrinks
    // here when its texts need fewer lines than before.
    if (header->height() != wanted) {
        ProgramResize program(m_programResizes);
        header->setFixedHeight(wanted);
    }
}

void Grid::fitToContents(int first, int last)
{
    // A range may reach past the grid: 0 to 999 on five columns fits columns 0 to 4. A range with
    // nothing left returns without any change.
    first = std::max(first, 0);
    last = std::min(last, cols() - 1);
    if (first > last)
        return;
    if (m_fit->mode() == GridFit::Mode::Widths) {
        for (int c = first; c <= last; ++c) {
            // Fitting can narrow a column as well as widen it, but not below leastWidth().
            const int wanted = std::max(leastWidth(c), m_fit->contentWidth(c));
            if (wanted != pixelWidth(c))
                applyColumnWidth(c, wanted);
        }
        return;
    }
    fitHeader();
    QHeaderView *rowsHeader = m_view->verticalHeader();
    ProgramResize program(m_programResizes);
    // Wrapping depends on the widths, so the present ones are handed over and the columns stay as
    // they are.
    m_fit->fitHeights(
        first, last, [this](int col) { return pixelWidth(col); },
        [&](int row, int height) {
            const int section = row - fixedRows();
            const int wanted = std::max(m_minRowPixels, height);
            // Rows that already have the wanted height are skipped, which spares the header a
            // resize for each of them.
            if (rowsHeader->sectionSize(section) != wanted)
                rowsHeader->resizeSection(section, wanted);
        });
}

int Grid::measureWidth(int row, int col, const QString &text) const
{
    const QStyle *style = m_view->style();
    if (row < fixedRows() || col < fixedCols()) {
        const QHeaderView *header = row < fixedRows() ? m_view->horizontalHeader() : m_view->verticalHeader();
        // The margin must stay the same as in fitHeader(), or a header text could wrap in a column
        // that was just fitted to it.
        return widestLine(header->fontMetrics(), text) + 2 * style->pixelMetric(QStyle::PM_HeaderMargin) + 2;
    }
    return cellWidth(text);
}

// The twips scale, the list widths and the width of body cells all rest on this sum, so a change
// here moves all three.
int Grid::cellWidth(const QString &text) const
{
    // A text margin on each side, the grid line and a pixel of air.
    return widestLine(m_view->fontMetrics(), text) + 2 * cellTextMargin(m_view) + 3;
}

int Grid::measureHeight(int row, int col, const QString &text, int columnWidth) const
{
    Q_UNUSED(row);
    // Cells of a fixed column count as one line high, whatever their text.
    if (col < fixedCols())
        return m_view->verticalHeader()->fontMetrics().height() + 2;
    const int lineWidth = columnWidth - 1 - 2 * cellTextMargin(m_view);
    const auto layout = wrappedLayout(text, m_view->font(), lineWidth);
    // And the grid line: a line of text fits a row of the usual 300 twips.
    return int(std::ceil(wrappedHeight(*layout))) + 1;
}

// --- refreshing and modes ---

void Grid::beginUpdate()
{
    m_model->beginBatch();
}

void Grid::endUpdate()
{
    m_model->endBatch();
}

EditMode Grid::editMode() const
{
    return m_editMode;
}

void Grid::setEditMode(EditMode mode)
{
    // The triggers set below only decide how a new edit starts, so an edit already open is ended
    // here.
    if (mode == EditMode::None)
        commitEdit();
    m_editMode = mode;
    // A double click is not among the triggers; it is only passed on as the doubleClicked signal.
    m_view->setEditTriggers(mode == EditMode::None
                                ? QAbstractItemView::NoEditTriggers
                                : QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
}

SelectionMode Grid::selectionMode() const
{
    return m_selectionMode;
}

void Grid::setSelectionMode(SelectionMode mode)
{
    m_selectionMode = mode;
    const bool rowsMode = mode == SelectionMode::Rows;
    m_view->setSelectionBehavior(rowsMode ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Rows may be picked with gaps between them, by Ctrl or Shift. Cells form one connected block,
    // which lets selectionEndRow() and selectionEndCol() describe the selection by a single
    // opposite corner.
    m_view->setSelectionMode(rowsMode ? QAbstractItemView::ExtendedSelection
                                      : QAbstractItemView::ContiguousSelection);
    // Switching selects nothing: the user picks the rows.
    m_view->selectionModel()->clearSelection();
}

void Grid::setAcceptFiles(bool accept)
{
    m_view->setDragDropMode(accept ? QAbstractItemView::DropOnly : QAbstractItemView::NoDragDrop);
    // Drops on an item view arrive at its viewport, so the viewport must accept them as well.
    m_view->viewport()->setAcceptDrops(accept);
}

// --- current cell and selection ---

int Grid::row() const
{
    const QModelIndex current = m_view->currentIndex();
    // Gives -1 when no cell is current; otherwise the number counts the fixed rows.
    return current.isValid() ? m_model->gridRow(current) : -1;
}

int Grid::col() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->gridCol(current) : -1;
}

void Grid::setCurrentCell(int row, int col)
{
    // A grid made of fixed cells alone has no cell that could become current. The test also
    // ensures that the limits of the clamps below are in order.
    if (rows() <= fixedRows() || cols() <= fixedCols())
        return;
    // With one fixed row among five rows, row 0 becomes 1 and row 9 becomes 4.
    row = std::clamp(row, fixedRows(), rows() - 1);
    col = std::clamp(col, fixedCols(), cols() - 1);
    // In Rows mode the current cell moves without touching the rows that the user has picked.
    const auto command = m_selectionMode == SelectionMode::Cells ? QItemSelectionModel::ClearAndSelect
                                                                 : QItemSelectionModel::NoUpdate;
    m_view->selectionModel()->setCurrentIndex(m_model->indexOf(row, col), command);
}

int Grid::selectionEndRow() const
{
    const auto [current, block] = selectedBlock(*m_view);
    // The end is the edge of the block opposite the current cell. For view rows 2 to 5 and one
    // fixed row, a current cell in view row 2 gives 6, and one in view row 5 gives 3. A single
    // cell gives its own row.
    return current.isValid() ? (current.row() == block.top() ? block.bottom() : block.top()) + fixedRows()
                             : -1;
}

int Grid::selectionEndCol() const
{
    const auto [current, block] = selectedBlock(*m_view);
    return current.isValid() ? (current.column() == block.left() ? block.right() : block.left()) + fixedCols()
                             : -1;
}

QList<int> Grid::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange &range : m_view->selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.append(r + fixedRows());
    }
    // Several ranges can cover the same row. std::unique only drops equal neighbours, so the list
    // has to be sorted first.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// --- the cell editor ---

bool Grid::isEditing() const
{
    // The index goes invalid when the row of the open editor is removed; the view drops the editor then.
    return m_editor != nullptr && m_editIndex.isValid();
}

int Grid::editRow() const
{
    // Gives -1 when no edit is open, and also once the edited row has been removed.
    return isEditing() ? m_model->gridRow(m_editIndex) : -1;
}

int Grid::editCol() const
{
    return isEditing() ? m_model->gridCol(m_editIndex) : -1;
}

CellEdit *Grid::line() const
{
    return isEditing() ? m_line.data() : nullptr;
}

QString Grid::editText() const
{
    return line() ? line()->text() : QString();
}

void Grid::setEditText(const QString &text)
{
    if (CellEdit *edit = line()) {
        edit->setText(text);
        // The cursor goes to the start each time, so a caller that wants it elsewhere must call
        // setEditCursor() after this method.
        edit->setCursorPosition(0);
    }
}

int Grid::editCursor() const
{
    return line() ? line()->cursorPosition() : 0;
}

void Grid::setEditCursor(int position)
{
    if (CellEdit *edit = line())
        edit->setCursorPosition(position);
}

void Grid::startEdit()
{
    const QModelIndex current = m_view->currentIndex();
    // Does nothing while an edit is open, so the text typed so far is not disturbed.
    if (m_editMode != EditMode::None && current.isValid() && !isEditing())
        m_view->edit(current);
}

void Grid::commitEdit()
{
    m_view->commitOpenEditor();
}

void Grid::editorOpened(const QModelIndex &index, QWidget *editor, CellEdit *line)
{
    // The index is held as a persistent one, so it follows its cell when rows are inserted or
    // removed above it.
    m_editIndex = index;
    m_editor = editor;
    m_line = line;
    connect(line, &CellEdit::userChanged, this, &Grid::editTextChanged);
    // The edited cell in sight, before the editor takes its place over it.
    m_view->scrollTo(index);
}

void Grid::editorClosed(bool committed)
{
    // Read before the members are cleared, because editRow() and editCol() give -1 afterwards. The
    // members are cleared before the signal, so a handler of editEnded() finds no edit open and
    // may start another.
    const int row = editRow();
    const int col = editCol();
    m_editor = nullptr;
    m_line = nullptr;
    m_editIndex = QPersistentModelIndex();
    // The row is -1 when the edited row was removed meanwhile; there is then no cell to report.
    if (committed && row >= 0)
        emit editEnded(row, col);
}

void Grid::focusChanged(QWidget *old, QWidget *now, bool leaving)
{
    auto inside = [this](QWidget *widget) {
        // Across windows too: the drop-down list of a combo box editor is a window of its own.
        for (; widget; widget = widget->parentWidget()) {
            if (widget == this)
                return true;
        }
        return false;
    };
    // A move between the view and its own editor is inside on both sides and emits nothing. A null
    // widget counts as outside, so the edit also ends when the program loses the focus altogether.
    const bool wasInside = inside(old);
    const bool isInside = inside(now);
    if (leaving && wasInside && !isInside) {
        // The edit is committed before the signal, so that a handler of lostFocus() runs after the
        // edit has ended.
        commitEdit();
        emit lostFocus();
    } else if (!leaving && !wasInside && isInside) {
        emit gotFocus();
    }
}

// --- mouse and tooltip ---

int Grid::mouseRow() const
{
    return m_mouseRow;
}

int Grid::mouseCol() const
{
    return m_mouseCol;
}

void Grid::setToolTipText(const QString &text)
{
    m_toolTip = text;
    // The text is only stored unless a tooltip is showing with the mouse over the view; that one
    // is changed or hidden at once.
    if (!QToolTip::isVisible() || !m_view->underMouse())
        return;
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), plainToolTip(text), m_view->viewport());
}

QString Grid::toolTipText() const
{
    return m_toolTip;
}

QTableView *Grid::view() const
{
    return m_view;
}

QWidget *Grid::cellWidget(int row, int col) const
{
    // The fixed row is tested first, here and in cellRect(), and the rectangle from cellRect() is
    // in the coordinates of the widget returned here.
    if (row < fixedRows())
        return m_view->horizontalHeader()->viewport();
    if (col < fixedCols())
        return m_view->verticalHeader()->viewport();
    return m_view->viewport();
}

QRect Grid::cellRect(int row, int col) const
{
    m_model->check(row, col);
    const QHeaderView *top = m_view->horizontalHeader();
    const QHeaderView *left = m_view->verticalHeader();
    if (row < fixedRows()) {
        // The corner where fixed rows and columns meet is a section of neither header, so its
        // rectangle is empty.
        if (col < fixedCols())
            return {};
        const int section = col - fixedCols();
        return {top->sectionViewportPosition(section), 0, top->sectionSize(section), top->height()};
    }
    if (col < fixedCols()) {
        const int section = row - fixedRows();
        return {0, left->sectionViewportPosition(section), left->width(), left->sectionSize(section)};
    }
    // The rectangle is relative to the viewport and moves with scrolling; for a cell out of sight
    // it can lie outside the visible area.
    return m_view->visualRect(m_model->indexOf(row, col));
}

} // namespace controls
