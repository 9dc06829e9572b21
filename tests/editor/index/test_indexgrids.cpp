// The grids of both index editors through their real widgets, each case for both kinds
// where they are twins: D the design-services kind, C the construction-works kind.

#include "common/globals.h"
#include "construction_index/constructiongrids.h"
#include "construction_index/constructionindex.h"
#include "controls/colorvalue.h"
#include "controls/elidedlabel.h"
#include "controls/plaintext.h"
#include "design_index/designgrids.h"
#include "design_index/designindex.h"
#include "editor/index/indexgrids.h"
#include "support/boxes.h"
#include "support/gridinput.h"
#include "support/gridlook.h"
#include "support/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace controls;
using namespace Qt::StringLiterals;

namespace {

/// A window holding the three frames of one kind, over a model of that kind.
struct Editor {
    std::unique_ptr<IndexModel> model; // outlives the window, which ends an open edit as it closes
    QWidget window;
    IndexGrids *grids;

    // A kind of "D" builds the design-services model and grids, and any other text builds the
    // construction-works ones. The first branch spells out unique_ptr<IndexModel> because the two
    // make_unique results have unrelated types, and the conditional operator needs one common
    // type.
    explicit Editor(const QString &kind)
        : model(kind == u"D" ? std::unique_ptr<IndexModel>(std::make_unique<clsIndexD>())
                             : std::make_unique<clsIndexC>()),
          grids(new IndexGrids(kind == u"D" ? designGridKind() : constructionGridKind(), &window))
    {
        // A layout built on the window becomes its layout, and addWidget puts the frames under the
        // window, so they are shown and destroyed with it.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grids->facilityFrame());
        layout->addWidget(grids->buildingFrame());
        layout->addWidget(grids->reservedFrame());
        // The width of 900 is also the bound that labelNamesTheChosenFacility checks against
        // minimumSizeHint(), so the two numbers change together.
        window.resize(900, 1000);
        // Keyboard focus needs an active window, and the cases that type or press keys rely on it.
        showActive(window);
    }

    /// The model holds the facilities, each with buildings named after it; the grids show
    /// them, cut to size as after the opening.
    void show(int facilities, int buildings = 1)
    {
        // Whatever the model began with goes first, so that index 0 is F1 and grid row 1.
        model->facilities().clear();
        for (int f = 1; f <= facilities; ++f) {
            FacilityInfo facility;
            // The order is code, name, latitude, longitude, as in grid columns 1 to 4; the two
            // coordinates stay empty.
            facility.texts = {u"F%1"_s.arg(f), u"施設%1"_s.arg(f), {}, {}};
            // Clearing makes the count exactly the one asked for, whatever a fresh FacilityInfo
            // starts with. With show(2, 2) the second facility is F2 with B2-1 and B2-2.
            facility.buildings.clear();
            for (int b = 1; b <= buildings; ++b)
                facility.buildings.push_back({{u"B%1-%2"_s.arg(f).arg(b), u"建物%1-%2"_s.arg(f).arg(b)}, {}});
            model->facilities().push_back(facility);
        }
        // The model is handed over before it is shown, and the rows are trimmed last, once the
        // contents are in place. Editing is switched on here, so a read-only case has to switch it
        // off after calling show().
        grids->setModel(model.get());
        grids->setEditable(true);
        grids->showModel();
        // The cases below count on these sizes, header included: five facilities leave 31 rows,
        // and 35 buildings leave 37, which is the header, the 35 and one spare row.
        grids->trimRows();
    }

    // The index counts from 0 while the facility grid counts its data rows from 1, so grid row 5
    // is facility(4). A missing record makes at() throw instead of reading past the end.
    const FacilityInfo &facility(int index) const { return model->facilities().at(std::size_t(index)); }

    // Grids are told apart by address; one that is neither the facility nor the building grid is
    // taken for the reserved one.
    QGroupBox *frame(Grid &grid) const
    {
        return &grid == &grids->facilityGrid()   ? grids->facilityFrame()
               : &grid == &grids->buildingGrid() ? grids->buildingFrame()
                                                 : grids->reservedFrame();
    }
    // findChild gives the first check box below the frame, so this relies on the row selection box
    // being the first there.
    QCheckBox *rowSelect(Grid &grid) const { return frame(grid)->findChild<QCheckBox *>(); }
    // The search stays within one frame because the same captions occur in all three. A caption
    // that is not found gives a null pointer.
    QPushButton *button(Grid &grid, const QString &caption) const
    {
        for (QPushButton *button : frame(grid)->findChildren<QPushButton *>()) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }
};

// Qt Test wants the columns declared before the first row is added, so the data functions call
// this first and give the kind as the first value of a row.
void addKinds()
{
    QTest::addColumn<QString>("kind");
}

/// The rows of a case that holds for both kinds alike.
void bothKinds()
{
    addKinds();
    QTest::newRow("D") << u"D"_s;
    QTest::newRow("C") << u"C"_s;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row. A
// case builds its own Editor, so no grid or model carries over from one row to the next.
class TestIndexGrids : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row. The start mode is set after the reset, so the reset can't undo
    // it; deleteEmptiesTheBlock puts its own mode over it.
    void init() { resetGlobals(), g_nStartMode = 1; }

    void setsUpTheGrids_data();
    void setsUpTheGrids();
    void numberCellsKeepOnlyNumbers_data();
    void numberCellsKeepOnlyNumbers();
    void labelNamesTheChosenFacility_data() { bothKinds(); }
    void labelNamesTheChosenFacility();
    void changeOfFacilityStoresTheOpenBuildingEdit_data() { bothKinds(); }
    void changeOfFacilityStoresTheOpenBuildingEdit();
    void emptyFacilityRowTakesNoBuildings_data() { bothKinds(); }
    void emptyFacilityRowTakesNoBuildings();
    void deleteEmptiesTheBlock_data();
    void deleteEmptiesTheBlock();
    void guidesFollowThePointer_data();
    void guidesFollowThePointer();
    void facilityRowCommandsKeepTheChoiceInStep_data() { bothKinds(); }
    void facilityRowCommandsKeepTheChoiceInStep();
    void buildingRowCommandsChangeTheChosenFacility_data() { bothKinds(); }
    void buildingRowCommandsChangeTheChosenFacility();
    void buildingGridGrowsForEveryBuilding_data() { bothKinds(); }
    void buildingGridGrowsForEveryBuilding();
    void readOnlyGreysAndLocks_data() { bothKinds(); }
    void readOnlyGreysAndLocks();
    void reservedTypingIsCutByKind_data();
    void reservedTypingIsCutByKind();
    void commitEditsStoresWhatIsOpen_data() { bothKinds(); }
    void commitEditsStoresWhatIsOpen();
};

// The item numbers are those of the first facility column and of the reserved column. The test
// derives the others by offset: for D the facility columns run from 30 to 33 and the building
// columns from 35 to 39, for C from 49 to 52 and from 54 to 58.
void TestIndexGrids::setsUpTheGrids_data()
{
    addKinds();
    QTest::addColumn<int>("facilityItem");
    QTest::addColumn<int>("reserveItem");
    QTest::addColumn<FitMode>("fit");
    QTest::newRow("D") << "D" << 30 << 40 << FitMode::Widths;
    QTest::newRow("C") << "C" << 49 << 59 << FitMode::Heights;
}

// show() is not called, so the grids are seen as constructed, before a model is set or rows are
// trimmed.
void TestIndexGrids::setsUpTheGrids()
{
    QFETCH(QString, kind);
    QFETCH(int, facilityItem);
    QFETCH(int, reserveItem);
    QFETCH(FitMode, fit);
    Editor editor(kind);
    Grid &f = editor.grids->facilityGrid();
    Grid &b = editor.grids->buildingGrid();
    Grid &r = editor.grids->reservedGrid();

    // The facility and building grids count their header row, so 1000 rows hold the numbers 1 to
    // 999 and 100 rows hold 1 to 99. The reserved grid has no fixed row: its 99 rows start at 0,
    // and row 98 carries the number 99.
    QCOMPARE(QList<int>(
                 {f.rows(), f.cols(), f.fixedRows(), b.rows(), b.cols(), r.rows(), r.cols(), r.fixedRows()}),
             QList<int>({1000, 5, 1, 100, 6, 99, 2, 0}));
    QCOMPARE(QStringList({f.text(1, 0), f.text(999, 0), b.text(99, 0), r.text(0, 0), r.text(98, 0)}),
             QStringList({u"1"_s, u"999"_s, u"99"_s, u" 1"_s, u" 99"_s}));
    QCOMPARE(QStringList({f.text(0, 1), f.text(0, 4), b.text(0, 1), b.text(0, 5)}),
             QStringList(
                 {u"施設識別コード"_s, u"施設基準点経度"_s, u"建築物識別コード"_s, u"建築物基準点経度"_s}));
    QCOMPARE(
        QList<int>({f.columnData(1), f.columnData(4), b.columnData(1), b.columnData(5), r.columnData(1)}),
        QList<int>({facilityItem, facilityItem + 3, facilityItem + 5, facilityItem + 9, reserveItem}));
    QCOMPARE(QList<int>(
                 {f.columnWidth(0), f.columnWidth(2), b.columnWidth(1), b.columnWidth(2), r.columnWidth(1)}),
             QList<int>({525, 5000, 1500, 2550, 9830}));
    // 280 twips are 18.7 pixels: the grid shows 19, 285 twips.
    QCOMPARE(QList<int>({f.rowHeight(1), b.rowHeight(1), r.rowHeight(0)}), QList<int>({300, 285, 300}));
    QCOMPARE(f.fitMode(), fit);
    // An empty list means that no header text of the two grids is cut off at these widths.
    QCOMPARE(cutHeaders(f) + cutHeaders(b), QStringList());
    // The reserved grid starts in row 0, having no header to skip; the other two start in row 1.
    QCOMPARE(QList<int>({f.row(), f.col(), b.row(), r.row(), r.col()}), QList<int>({1, 1, 1, 0, 1}));
    QCOMPARE(r.toolTipText(), u"特記事項がある場合に記入する"_s);
    QCOMPARE(QStringList({editor.grids->facilityFrame()->title(), editor.grids->buildingFrame()->title(),
                          editor.grids->reservedFrame()->title()}),
             QStringList({u"施設情報"_s, u"建築物情報"_s, u"予備"_s}));
    QCOMPARE(editor.grids->facilityLabel(), u"999"_s); // until a file is shown
    // The row buttons start disabled in all three frames. Later cases tick the row selection box
    // before they use them.
    for (Grid *grid : {&f, &b, &r}) {
        QVERIFY(!editor.button(*grid, u"行削除"_s)->isEnabled());
        QVERIFY(!editor.button(*grid, u"行挿入"_s)->isEnabled());
    }
}

// Text that is not a number is dropped whole: "12a" leaves an empty cell, not 12. Full-width
// digits and point are turned into their ASCII forms.
void TestIndexGrids::numberCellsKeepOnlyNumbers_data()
{
    addKinds();
    QTest::addColumn<bool>("building");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    for (const char *kind : {"D", "C"}) {
        QTest::addRow("%s facility letters", kind) << kind << false << u"abc"_s << QString();
        QTest::addRow("%s facility wide number", kind)
            << kind << false << u"３５．６８１２３６"_s << u"35.681236"_s;
        QTest::addRow("%s building letters", kind) << kind << true << u"12a"_s << QString();
        QTest::addRow("%s building number", kind) << kind << true << u"139.767125"_s << u"139.767125"_s;
    }
}

void TestIndexGrids::numberCellsKeepOnlyNumbers()
{
    QFETCH(QString, kind);
    QFETCH(bool, building);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Editor editor(kind);
    editor.show(1);
    Grid &grid = building ? editor.grids->buildingGrid() : editor.grids->facilityGrid();
    // The building grid has the address in column 3, which moves its latitude one column to the
    // right.
    const int col = building ? 4 : 3; // the 緯度 column
    enter(grid, 1, col, typed);

    QCOMPARE(grid.text(1, col), kept);
    // The model is checked as well as the cell, since a rejected text could vanish from the grid
    // and still be stored.
    const QString stored = building ? editor.facility(0).buildings.at(0).texts[kBuildingLatitude]
                                    : editor.facility(0).texts[kFacilityLatitude];
    QCOMPARE(stored, kept);
}

void TestIndexGrids::labelNamesTheChosenFacility()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(2, 2);
    Grid &f = editor.grids->facilityGrid();
    Grid &b = editor.grids->buildingGrid();
    // Showing the model chooses the first row without a click.
    QCOMPARE(editor.grids->facilityLabel(), u"1行 － F1 － 施設1"_s);

    click(f, 2, 2);
    QCOMPARE(editor.grids->facilityLabel(), u"2行 － F2 － 施設2"_s);
    QCOMPARE(editor.grids->facilityRow(), 2);
    // F2 has two buildings, so row 3 must be empty.
    QCOMPARE(QStringList({b.text(1, 1), b.text(2, 2), b.text(3, 1)}),
             QStringList({u"B2-1"_s, u"建物2-2"_s, QString()}));

    click(f, 20, 1); // an empty row
    QCOMPARE(editor.grids->facilityLabel(), u"20行 "_s);
    QCOMPARE(b.text(1, 1), QString());

    // An edit names the row as it now stands, also with its name still empty.
    enter(f, 3, 1, u"F3"_s);
    QCOMPARE(editor.grids->facilityLabel(), u"3行 － F3 － "_s);
    // The model held two facilities; typing a code in row 3 added the third record.
    QCOMPARE(editor.facility(2).texts[kFacilityCode], u"F3"_s);
    enter(f, 3, 2, u"施設3"_s);
    QCOMPARE(editor.grids->facilityLabel(), u"3行 － F3 － 施設3"_s);

    // A name of 254 bytes stays within the frame, cut at its end, and shows whole as the tooltip.
    const QString longName = QString(127, u'長');
    enter(f, 3, 2, longName);
    const QString caption = u"3行 － F3 － "_s + longName;
    // facilityLabel() gives the full caption; the shortening concerns what the widget shows.
    QCOMPARE(editor.grids->facilityLabel(), caption);
    QApplication::processEvents(); // the layouts take in the new text
    // A label that asked for the width of its full text would push the minimum width of the window
    // beyond its 900 pixels.
    QVERIFY(editor.window.minimumSizeHint().width() <= 900);
    auto *shown = editor.grids->buildingFrame()->findChild<QWidget *>(u"lblIndex"_s);
    QVERIFY(shown->geometry().right() <= editor.grids->buildingFrame()->contentsRect().right());
    QCOMPARE(shown->toolTip(), plainToolTip(caption));
    auto *label = qobject_cast<ElidedLabel *>(shown);
    QVERIFY(label);
    // The last character is the ellipsis. What stands before it must be the beginning of the
    // caption, which rules out a cut at the front or in the middle.
    QVERIFY(label->shownText().endsWith(u'…'));
    QVERIFY(caption.startsWith(label->shownText().chopped(1)));
}

// The open edit has to be stored before the chosen facility changes. In the other order the text
// would land in the second facility, or be lost.
void TestIndexGrids::changeOfFacilityStoresTheOpenBuildingEdit()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(2);
    Grid &b = editor.grids->buildingGrid();
    b.setFocus();
    b.setCurrentCell(1, 2);
    type(u"新棟"_s); // the edit stays open
    QVERIFY(b.isEditing());

    click(editor.grids->facilityGrid(), 2, 1);
    QCOMPARE(editor.facility(0).buildings.at(0).texts[kBuildingName], u"新棟"_s);
    QCOMPARE(editor.facility(1).buildings.at(0).texts[kBuildingName], u"建物2-1"_s);
    QCOMPARE(b.text(1, 2), u"建物2-1"_s);

    // And back: the first facility shows what was typed for it.
    click(editor.grids->facilityGrid(), 1, 1);
    QCOMPARE(b.text(1, 2), u"新棟"_s);
}

void TestIndexGrids::emptyFacilityRowTakesNoBuildings()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(2);
    Grid &f = editor.grids->facilityGrid();
    Grid &b = editor.grids->buildingGrid();
    // The box is ticked first, so that the buttons going off below is due to the empty facility
    // row and not to an unticked box.
    tick(editor.rowSelect(b));
    QVERIFY(editor.button(b, u"行挿入"_s)->isEnabled());

    click(f, 5, 1);
    QCOMPARE(b.editMode(), EditMode::None);
    QVERIFY(!editor.button(b, u"行削除"_s)->isEnabled());
    QVERIFY(!editor.button(b, u"行挿入"_s)->isEnabled());
    b.setFocus();
    b.setCurrentCell(1, 1);
    // With edit mode None a key press opens no editor, so the typed text reaches neither cell nor
    // model.
    type(u"lost"_s);
    QVERIFY(!b.isEditing());
    QCOMPARE(b.text(1, 1), QString());

    // A code makes the facility: its buildings take input from then on.
    enter(f, 5, 1, u"F5"_s);
    QCOMPARE(b.editMode(), EditMode::KeyboardMouse);
    // The button comes back without a second tick: the row selection outlasts the lock.
    QVERIFY(editor.button(b, u"行挿入"_s)->isEnabled());
    enter(b, 1, 1, u"B5"_s);
    // Row 5 is index 4, and the model began with two facilities. The records for rows 3 and 4 must
    // therefore have been made along with it.
    QCOMPARE(editor.facility(4).buildings.at(0).texts[kBuildingCode], u"B5"_s);

    // Emptying the row locks the buildings again.
    enter(f, 5, 1, u"x"_s);
    f.setFocus();
    f.setCurrentCell(5, 1);
    press(Qt::Key_Delete);
    QCOMPARE(f.text(5, 1), QString());
    QCOMPARE(b.editMode(), EditMode::None);
}

void TestIndexGrids::deleteEmptiesTheBlock_data()
{
    addKinds();
    QTest::addColumn<int>("startMode");
    QTest::addColumn<bool>("emptied");
    for (const char *kind : {"D", "C"}) {
        QTest::addRow("%s edit", kind) << kind << 1 << true;
        QTest::addRow("%s inspect", kind) << kind << 2 << false;
    }
}

void TestIndexGrids::deleteEmptiesTheBlock()
{
    QFETCH(QString, kind);
    QFETCH(int, startMode);
    QFETCH(bool, emptied);
    // The mode is in place before the Editor is built, so construction and show() already run
    // under it.
    g_nStartMode = startMode;
    Editor editor(kind);
    editor.show(2, 4);
    // show() has just switched editing on, so the inspect rows switch it off again here.
    editor.grids->setEditable(startMode != 2);
    Grid &b = editor.grids->buildingGrid();
    click(editor.grids->facilityGrid(), 2, 1);
    b.setFocus();
    // The click and the Shift click span rows 2 to 3 and columns 1 to 2, four cells in all.
    click(b, 2, 1);
    click(b, 3, 2, Qt::ShiftModifier);
    press(Qt::Key_Delete);

    const auto &buildings = editor.facility(1).buildings;
    QCOMPARE(buildings.size(), std::size_t(4)); // the records stay
    // Two opposite corners of the block are read from the model: the code of row 2 at index 1 and
    // the name of row 3 at index 2.
    QCOMPARE(QStringList({buildings[1].texts[kBuildingCode], buildings[2].texts[kBuildingName]}),
             emptied ? QStringList({QString(), QString()}) : QStringList({u"B2-2"_s, u"建物2-3"_s}));
    // The joined text is empty only if all four cells are. For the inspect rows this shows that
    // something remains, while the model check above names the exact texts.
    QCOMPARE(QStringList({b.text(2, 1), b.text(2, 2), b.text(3, 1), b.text(3, 2)}).join(QString()).isEmpty(),
             emptied);
    // Outside the block nothing changed, nor in the other facility.
    QCOMPARE(QStringList({b.text(1, 1), b.text(4, 2), editor.facility(0).buildings[1].texts[kBuildingCode]}),
             QStringList({u"B2-1"_s, u"建物2-4"_s, u"B1-2"_s}));
}

// Twelve cases for two kinds give 24 rows. The number column of the facility grid has no guide,
// which is written as an empty text.
void TestIndexGrids::guidesFollowThePointer_data()
{
    addKinds();
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("guide");
    const QList<std::tuple<int, int, const char16_t *>> cases = {
        {0, 1, u"発注者より提示されたコードを記入する"},
        {0, 2, u"発注者より提示された施設名称を記入する"},
        {0, 3, u"施設基準点の緯度を小数点以下6桁で記入する"},
        {0, 4, u"施設基準点の経度を小数点以下6桁で記入する"},
        {0, 0, u""},
        {1, 1, u"発注者より提示されたコードを記入する"},
        {1, 2, u"発注者より提示された建築物の名称を記入する"},
        {1, 3, u"建築物の所在地を記入する"},
        {1, 4, u"建築物基準点の緯度を小数点以下6桁で記入する"},
        {1, 5, u"建築物基準点の経度を小数点以下6桁で記入する"},
        {2, 0, u"特記事項がある場合に記入する"},
        {2, 1, u"特記事項がある場合に記入する"},
    };
    for (const char *kind : {"D", "C"}) {
        for (const auto &[grid, col, guide] : cases)
            QTest::addRow("%s grid %d column %d", kind, grid, col)
                << kind << grid << col << QString::fromUtf16(guide);
    }
}

void TestIndexGrids::guidesFollowThePointer()
{
    QFETCH(QString, kind);
    QFETCH(int, grid);
    QFETCH(int, col);
    QFETCH(QString, guide);
    Editor editor(kind);
    Grid &g = grid == 0   ? editor.grids->facilityGrid()
              : grid == 1 ? editor.grids->buildingGrid()
                          : editor.grids->reservedGrid();
    // The row below the first data row is used: row 2 of the facility grid, row 1 of the reserved
    // one.
    const int row = g.fixedRows() + 1;
    // Coming from another column makes the empty guide a real check: for facility column 0 the
    // pointer first sets the guide of column 1, which must then be cleared.
    const int other = col == 1 ? 0 : 1; // from another column first, as a pointer comes
    for (int c : {other, col}) {
        // The cell's centre must lie inside the widget, or the move would not land on the cell.
        QVERIFY(g.cellWidget(row, c)->rect().contains(g.cellRect(row, c).center()));
        QTest::mouseMove(g.cellWidget(row, c), g.cellRect(row, c).center());
    }
    QCOMPARE(g.toolTipText(), guide);
}

void TestIndexGrids::facilityRowCommandsKeepTheChoiceInStep()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(5, 2);
    Grid &f = editor.grids->facilityGrid();
    Grid &b = editor.grids->buildingGrid();
    QCOMPARE(f.rows(), 31);
    tick(editor.rowSelect(f));
    click(f, 3, 1);
    ExpectBoxes boxes;
    // The new row goes in above the current one, so F3 moves from row 3 to row 4 and from index 2
    // to index 3.
    QTest::mouseClick(editor.button(f, u"行挿入"_s), Qt::LeftButton);
    QVERIFY(boxes.verify());

    QCOMPARE(editor.model->facilities().size(), std::size_t(6));
    QCOMPARE(editor.facility(2), FacilityInfo{});
    QCOMPARE(editor.facility(3).texts[kFacilityCode], u"F3"_s);
    // The row numbers are renewed, not carried along with the moved texts: the new row is 3, and
    // the last of the now 32 rows is 31.
    QCOMPARE(QStringList({f.text(3, 1), f.text(4, 1), f.text(3, 0), f.text(31, 0)}),
             QStringList({QString(), u"F3"_s, u"3"_s, u"31"_s}));
    // The current cell ends on the last row, and the label and the buildings follow it.
    QCOMPARE(f.row(), 31);
    QCOMPARE(editor.grids->facilityRow(), 31);
    QCOMPARE(editor.grids->facilityLabel(), u"31行 "_s);

    // Rows 2 and 4 go: facilities F2 and F3; the grid still equals the model.
    click(f, 2, 1);
    // The Ctrl click adds row 4 and leaves row 3 out, so the command has to remove two separate
    // rows. The facilities left are F1, the inserted empty one, F4 and F5, and the grid goes from
    // 32 rows to 30.
    click(f, 4, 1, Qt::ControlModifier);
    QTest::mouseClick(editor.button(f, u"行削除"_s), Qt::LeftButton);
    QCOMPARE(editor.model->facilities().size(), std::size_t(4));
    QCOMPARE(QStringList({editor.facility(1).texts[kFacilityCode], editor.facility(2).texts[kFacilityCode]}),
             QStringList({QString(), u"F4"_s}));
    QCOMPARE(QStringList({f.text(2, 1), f.text(3, 1), f.text(29, 0)}),
             QStringList({QString(), u"F4"_s, u"29"_s}));
    QCOMPARE(f.rows(), 30);

    // A facility chosen after the command gets the building edits.
    click(f, 3, 1);
    QCOMPARE(editor.grids->facilityLabel(), u"3行 － F4 － 施設4"_s);
    QCOMPARE(b.text(1, 1), u"B4-1"_s);
}

// The row commands act on the buildings of the chosen facility. F1 has three buildings as well,
// and its unchanged count shows that it was left alone.
void TestIndexGrids::buildingRowCommandsChangeTheChosenFacility()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(2, 3);
    Grid &b = editor.grids->buildingGrid();
    click(editor.grids->facilityGrid(), 2, 1);
    tick(editor.rowSelect(b));
    click(b, 1, 1);
    QTest::mouseClick(editor.button(b, u"行挿入"_s), Qt::LeftButton);
    QCOMPARE(editor.facility(1).buildings.size(), std::size_t(4));
    QCOMPARE(editor.facility(1).buildings[0], BuildingInfo{});
    QCOMPARE(editor.facility(0).buildings.size(), std::size_t(3));
    QCOMPARE(QStringList({b.text(1, 1), b.text(2, 1), b.text(31, 0)}),
             QStringList({QString(), u"B2-1"_s, u"31"_s}));

    // After the insertion B2-1 stands in row 2, so deleting that row leaves the empty record, B2-2
    // and B2-3.
    click(b, 2, 1);
    QTest::mouseClick(editor.button(b, u"行削除"_s), Qt::LeftButton);
    QCOMPARE(editor.facility(1).buildings.size(), std::size_t(3));
    QCOMPARE(editor.facility(1).buildings[1].texts[kBuildingCode], u"B2-2"_s);
}

void TestIndexGrids::buildingGridGrowsForEveryBuilding()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(2, 35);
    Grid &b = editor.grids->buildingGrid();
    QCOMPARE(b.rows(), 37);
    click(editor.grids->facilityGrid(), 2, 1);
    tick(editor.rowSelect(b));
    // Rows 1 to 12 go, which takes the grid from 37 rows to 25 and the records from 35 to 23.
    click(b, 1, 1);
    click(b, 12, 1, Qt::ShiftModifier);
    QTest::mouseClick(editor.button(b, u"行削除"_s), Qt::LeftButton);
    QCOMPARE(b.rows(), 25);
    QCOMPARE(editor.facility(1).buildings.size(), std::size_t(23));

    // The grid is now too short for F1 and must grow again. It gets 36 rows, the header and 35
    // buildings, this time without a spare row; otherwise the last buildings could not be shown.
    click(editor.grids->facilityGrid(), 1, 1);
    QCOMPARE(b.rows(), 36);
    QCOMPARE(QStringList({b.text(35, 0), b.text(35, 1)}), QStringList({u"35"_s, u"B1-35"_s}));
}

void TestIndexGrids::readOnlyGreysAndLocks()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(1);
    // Locking and unlocking are checked on the same Editor, so the second loop also shows that
    // nothing of the lock stays behind.
    editor.grids->setEditable(false);
    for (Grid *grid :
         {&editor.grids->facilityGrid(), &editor.grids->buildingGrid(), &editor.grids->reservedGrid()}) {
        QCOMPARE(grid->editMode(), EditMode::None);
        QCOMPARE(grid->foreColor(), colorValue(kGrayTextColor));
        QVERIFY(!editor.rowSelect(*grid)->isEnabled());
    }
    editor.grids->setEditable(true);
    for (Grid *grid :
         {&editor.grids->facilityGrid(), &editor.grids->buildingGrid(), &editor.grids->reservedGrid()}) {
        QCOMPARE(grid->editMode(), EditMode::KeyboardMouse);
        QCOMPARE(grid->foreColor(), colorValue(kWindowTextColor));
        QVERIFY(editor.rowSelect(*grid)->isEnabled());
    }
}

// The text typed is 255 letters of one byte. The C kind refuses the last one and beeps once for
// it; the D kind takes them all in silence.
void TestIndexGrids::reservedTypingIsCutByKind_data()
{
    addKinds();
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("beeps");
    QTest::newRow("D takes any length") << "D" << 255 << 0;
    QTest::newRow("C stops at 254 bytes") << "C" << 254 << 1;
}

void TestIndexGrids::reservedTypingIsCutByKind()
{
    QFETCH(QString, kind);
    QFETCH(int, length);
    QFETCH(int, beeps);
    Editor editor(kind);
    editor.show(1);
    Grid &r = editor.grids->reservedGrid();
    // The watcher must exist before the typing, as it is asked for the beeps afterwards.
    ExpectBoxes boxes;
    enter(r, 1, 1, QString(255, u'a'));
    QCOMPARE(r.text(1, 1).size(), length);
    // The Reserve item differs by model class, so it is picked by kind. Its entries count from 0
    // like the rows of this grid, so row 1 is entry 1, without the shift of the other two grids.
    QCOMPARE(
        editor.model->entries(kind == u"D" ? int(clsIndexD::Reserve) : int(clsIndexC::Reserve)).at(1).size(),
        length);
    QCOMPARE(boxes.beeps(), beeps);
}

void TestIndexGrids::commitEditsStoresWhatIsOpen()
{
    QFETCH(QString, kind);
    Editor editor(kind);
    editor.show(1);
    Grid &f = editor.grids->facilityGrid();
    f.setFocus();
    f.setCurrentCell(1, 2);
    type(u"開いたまま"_s);
    QVERIFY(f.isEditing());
    // No click or focus change ends the edit here: commitEdits() alone has to close it, store the
    // text and bring the label up to date.
    editor.grids->commitEdits();
    QVERIFY(!f.isEditing());
    QCOMPARE(editor.facility(0).texts[kFacilityName], u"開いたまま"_s);
    QCOMPARE(editor.grids->facilityLabel(), u"1行 － F1 － 開いたまま"_s);
}

// Provides main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestIndexGrids)
#include "test_indexgrids.moc"
