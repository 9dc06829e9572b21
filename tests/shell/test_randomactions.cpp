// Random user actions in each of the five editors, opened on a fresh deliverable through
// the program's own windows: no crash, no box that a user would not meet in normal work;
// after every save the file, read back, shows what the window shows, and so does the
// window that opens the file again to edit it.
//
// A short run with a fixed seed is part of the suite. For a long one:
//   VELMORA_RANDOM_ACTIONS=10000 VELMORA_RANDOM_SEED=7 shell_test_randomactions
// A failure prints the seed and every action, so that the same run can be made again.

#include "common/globals.h"
#include "common/text.h"
#include "construction_docs/ereportwindow.h"
#include "construction_index/constructionindex.h"
#include "controls/datebox.h"
#include "controls/grid.h"
#include "controls/multilinetextbox.h"
#include "controls/textbox.h"
#include "design_index/designindex.h"
#include "design_report/reportwindow.h"
#include "drawing/clsdraw.h"
#include "drawing/drawwindow.h"
#include "editor/index/indexeditor.h"
#include "editor/list/documentlayout.h"
#include "editor/list/listeditor.h"
#include "editor/list/listgrids.h"
#include "platform/associations.h"
#include "platform/files.h"
#include "shell/checkwindow.h"
#include "shell/deliveryservices.h"
#include "shell/listselect.h"
#include "shell/programeditors.h"
#include "shell/randomuser.h"
#include "shell/road.h"
#include "shell/startup.h"
#include "support/boxes.h"
#include "support/scratch.h"
#include "support/testdesktop.h"
#include "support/windows.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// One editor as the menu opens it, with what its saved file does to the values shown.
struct Editor {
    // Also the name of the test's data row and the label of its closing summary, so each entry
    // needs a name of its own.
    const char *name;
    // Goes to the start window's road and to drawKind; in the index editors 0 makes the saved file
    // be read with clsIndexD, another value with clsIndexC.
    int delivery;
    // The menu node that is clicked. The test also compares it with "c1" and "e1" to choose the
    // list kind, so a changed key must be changed there too.
    const char16_t *key;
    const char16_t *folder; ///< the list file's data folder; nullptr for an index file
    const char16_t *file;
    bool trims;        ///< the model stores every value without its blanks at both ends
    int listItems[2];  ///< record leaves that repeat, written entry by entry; -1 none
    int deliveredItem; ///< a drawing whose 電子成果品の有無 is "0" is saved without its file name
    int fileItem;      ///< the record's file name
};

// An entry's position is its test index and goes into the seed of its random sequence: with the
// default seed, index 2 runs on 20120401 * 8 + 2 = 160963210. Moving an entry therefore changes
// the actions that a known seed produces. A non-null folder must stand for a ListEditor and a null
// one for an IndexEditor, because the test casts the window by it.
const Editor kEditors[] = {
    {"design index", 0, u"a1", nullptr, u"INDEX_D.XML", false, {-1, -1}, -1, -1},
    {"construction index", 1, u"a1", nullptr, u"INDEX_C.XML", false, {-1, -1}, -1, -1},
    {"design report", 0, u"c1", u"REPORT", u"REPORT.XML", true, {-1, -1}, -1, kDocFileName},
    {"design drawings",
     0,
     u"d1",
     u"DRAWING",
     u"DRAWING.XML",
     true,
     {kDrawFloors, kDrawWorkKinds},
     kDrawDelivered,
     kDrawFileName},
    {"meeting documents", 1, u"e1", u"MEET", u"MEET.XML", false, {-1, -1}, -1, kDocFileName},
};

/// A repeating leaf as its file keeps it: the entries that hold text.
QString listValue(const QString &text)
{
    // "A,,B," becomes "A,B". Only empty entries go; an entry made of blanks is kept.
    return text.split(u',', Qt::SkipEmptyParts).join(u',');
}

QString row(const QStringList &cells)
{
    return cells.join(u'|');
}

/// The texts of a grid row, columns 1 to the last; empty when none holds text.
QStringList rowTexts(const controls::Grid &grid, int r)
{
    // A cell that holds only a blank counts as text here. The empty list is the sign by which
    // callers skip a row, so that unused grid rows do not appear in the dump.
    QStringList cells;
    bool any = false;
    for (int c = 1; c < grid.cols(); ++c) {
        cells << grid.text(r, c);
        any = any || !cells.back().isEmpty();
    }
    return any ? cells : QStringList();
}

// Drives an IndexEditor and describes it in two ways that must agree line by line: windowDump from
// the controls, fileDump from a model read from disk. Both give the boxes in inputBoxes order,
// then each facility followed by its buildings, then the reserves; a change to the wording or
// order of one has to be made in the other.
class IndexUser : public randomuser::User
{
public:
    IndexUser(IndexEditor &editor, bool design, const QString &file, randomuser::Run &run)
        : User(editor, run), m_editor(editor), m_design(design), m_file(file)
    {
    }

protected:
    std::vector<randomuser::GridPlace> grids() override
    {
        IndexGrids &g = m_editor.grids();
        return {{u"facilities"_s, &g.facilityGrid(), g.facilityFrame(), 1},
                {u"buildings"_s, &g.buildingGrid(), g.buildingFrame(), 1},
                {u"reserved"_s, &g.reservedGrid(), g.reservedFrame(), 1}};
    }
    std::vector<controls::TextInput *> boxes() override { return m_editor.inputBoxes(); }
    QTabWidget *tabs() override { return m_editor.tabs(); }

    /// A code list through its picker, an entry of a combo box, or a date typed.
    void choose() override
    {
        // Only controls that are visible and enabled at this moment are collected, by item number,
        // so the choice depends on the tab that is showing.
        std::vector<int> pickers, combos, dates;
        for (controls::TextInput *box : m_editor.inputBoxes()) {
            const int item = box->index();
            if (QPushButton *p = m_editor.picker(item); p && p->isVisible() && p->isEnabled())
                pickers.push_back(item);
            if (QComboBox *c = m_editor.comboFace(item); c && c->isVisible() && c->isEnabled())
                combos.push_back(item);
            if (controls::DateBox *d = m_editor.dateFace(item); d && d->isVisible() && d->isEnabled())
                dates.push_back(item);
        }
        // The way is drawn before looking at which lists have entries. When the drawn way has no
        // candidate, the call does nothing.
        const int way = below(3);
        if (way == 0 && !pickers.empty()) {
            const int item = pickers[std::size_t(below(int(pickers.size())))];
            // Stays -1 when the picker is cancelled or has no entries, and the note then shows -1
            // as the choice.
            int picked = -1;
            const bool cancel = chance(15);
            // The first function clicks the button, the second works on the dialog that the click
            // opens. A modal dialog holds up the click until it closes, so every path through the
            // second function has to close it: by reject, by Command1(1) for cancel, or by
            // Command1(0) after selecting an entry.
            withModal([&] { QTest::mouseClick(m_editor.picker(item), Qt::LeftButton); },
                      [&](QWidget &modal) {
                          auto *picker = qobject_cast<frmListSelect *>(&modal);
                          if (!picker) {
                              fail(u"the picker of %1 did not open"_s.arg(item));
                              static_cast<QDialog &>(modal).reject();
                              return;
                          }
                          auto *list = picker->findChild<QListWidget *>();
                          if (cancel || list->count() == 0) {
                              picker->findChild<QPushButton *>(u"Command1(1)"_s)->click();
                              return;
                          }
                          // Drawn inside the dialog because the number of entries is known only
                          // once the list has been filled.
                          picked = below(list->count());
                          list->item(picked)->setSelected(true);
                          picker->findChild<QPushButton *>(u"Command1(0)"_s)->click();
                      });
            note(u"  picker %1: %2"_s.arg(item).arg(picked));
        } else if (way == 1 && !combos.empty()) {
            const int item = combos[std::size_t(below(int(combos.size())))];
            QComboBox *combo = m_editor.comboFace(item);
            combo->setFocus();
            if (chance(70) && combo->count() > 0) {
                const int entry = below(combo->count());
                note(u"  combo %1: entry %2"_s.arg(item).arg(entry));
                combo->setCurrentIndex(entry);
                // Qt emits activated only for a choice made by the user, not for setCurrentIndex,
                // so it is emitted by hand to reach handlers that listen for it.
                emit combo->activated(entry);
            } else {
                const QString text = randomText();
                note(u"  combo %1: \"%2\""_s.arg(item).arg(text));
                // Selecting everything first makes the typed text replace the old value instead of
                // being added to it.
                key(Qt::Key_A, Qt::ControlModifier);
                enterText(text);
            }
            // Tab takes the focus away, so the entry is finished as it would be by a user who
            // moves on.
            key(Qt::Key_Tab);
        } else if (way == 2 && !dates.empty()) {
            const int item = dates[std::size_t(below(int(dates.size())))];
            // Half of the texts look like dates, with month 0 to 13 and day 0 to 32 and no leading
            // zeros. Impossible ones such as 2012/0/32 are meant to occur beside valid ones such
            // as 2012/4/1; the other half is random text.
            const QString text = chance(50) ? u"2012/%1/%2"_s.arg(below(14)).arg(below(33)) : randomText();
            note(u"  date %1: \"%2\""_s.arg(item).arg(text));
            m_editor.dateFace(item)->editor()->setFocus();
            key(Qt::Key_A, Qt::ControlModifier);
            enterText(text);
            key(Qt::Key_Tab);
        }
    }

    QString windowDump() override
    {
        QStringList lines;
        for (controls::TextInput *box : m_editor.inputBoxes()) {
            const int item = box->index();
            // Where a box is covered by a combo or date control, the text of that face counts,
            // since it is what the user sees.
            QString shown = m_editor.hasFace(item) ? m_editor.faceText(item) : box->text();
            // A file that leaves the media kind or format empty reads as a CD in level 1.
            if (shown.isEmpty() && (item == kMediaKind || item == kMediaFormat))
                shown = item == kMediaKind ? u"CD-R"_s : u"ISO9660LEVEL1"_s;
            // List items are brought to the same form as in fileDump, so that a stray comma in the
            // box is not taken for a difference.
            lines << u"%1=%2"_s.arg(item).arg(isList(m_editor.model(), item) ? listValue(shown) : shown);
        }
        controls::Grid &facilities = m_editor.facilityGrid();
        // The walk below moves the current cell in order to show each facility's buildings. The
        // old position is kept so that taking the dump does not change where the user's next
        // action lands.
        const int row0 = facilities.row(), col0 = facilities.col();
        for (int r = 1; r < facilities.rows(); ++r) {
            const QStringList cells = rowTexts(facilities, r);
            if (cells.isEmpty())
                continue;
            lines << u"facility "_s + row(cells);
            facilities.setCurrentCell(r, 1); // shows its buildings
            // One grid serves all facilities and shows the buildings of the current one, so it may
            // be read only after the facility's row has been made current.
            const controls::Grid &buildings = m_editor.buildingGrid();
            for (int b = 1; b < buildings.rows(); ++b) {
                if (const QStringList building = rowTexts(buildings, b); !building.isEmpty())
                    lines << u"  building "_s + row(building);
            }
        }
        // A negative row means that no cell was current, and there is nothing to go back to.
        if (row0 >= 0)
            facilities.setCurrentCell(row0, col0);
        const controls::Grid &reserved = m_editor.reservedGrid();
        // This grid is read from row 0, unlike the facility and building grids, whose row 0 is
        // left out.
        for (int r = 0; r < reserved.rows(); ++r) {
            if (!reserved.text(r, 1).isEmpty())
                lines << u"reserve "_s + reserved.text(r, 1);
        }
        return lines.join(u'\n');
    }

    QString fileDump(bool opened) override
    {
        // A new model is filled from the disk instead of asking the editor's own, so the result
        // shows what was really written.
        std::unique_ptr<IndexModel> model;
        if (m_design)
            model = std::make_unique<clsIndexD>();
        else
            model = std::make_unique<clsIndexC>();
        if (!model->readXml(m_file)) {
            fail(u"the saved file could not be read"_s);
            // The failure has been recorded by now; the empty dump only ends the call.
            return {};
        }
        QStringList lines;
        // The editor's boxes supply the item numbers, which gives the lines the same items in the
        // same order as windowDump.
        for (controls::TextInput *box : m_editor.inputBoxes()) {
            const int item = box->index();
            QString value =
                isList(*model, item) ? listValue(model->entries(item).join(u',')) : model->text(item);
            // A window that opens the file to edit it shows a missing date as today's.
            if (opened && value.isEmpty() && m_editor.isDateFace(item))
                value = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
            lines << u"%1=%2"_s.arg(item).arg(value);
        }
        for (const FacilityInfo &facility : model->facilities()) {
            // A facility without data is left out together with its buildings, just as windowDump
            // passes over an empty facility row before it looks at the building grid.
            if (!holdsData(facility.texts))
                continue;
            lines << u"facility "_s + row(QStringList(facility.texts.begin(), facility.texts.end()));
            for (const BuildingInfo &building : facility.buildings) {
                if (holdsData(building.texts))
                    lines << u"  building "_s +
                                 row(QStringList(building.texts.begin(), building.texts.end()));
            }
        }
        for (const QString &entry : model->entries(model->layout().reserve)) {
            if (!entry.isEmpty())
                lines << u"reserve "_s + entry;
        }
        return lines.join(u'\n');
    }

private:
    static bool isList(const IndexModel &model, int item)
    {
        // The layout of the model decides which items are lists, so the design and construction
        // indexes can differ here without a table in the test.
        return std::ranges::find(model.layout().lists, item) != model.layout().lists.end();
    }

    // Not owned: the window must outlive this object, which is why the test resets the user before
    // it goes back to the start window.
    IndexEditor &m_editor;
    bool m_design;
    QString m_file;
};

// Drives a ListEditor for reports, drawings and meeting documents alike; the Editor entry carries
// what differs between them. windowDump passes the shown values through stored and storedNested to
// foresee what saving does to them, and fileDump prints what the file holds in the same layout.
class ListUser : public randomuser::User
{
public:
    // The folder has to end in a separator, because file names are appended to it directly. The
    // kind and the list kind are kept by reference and must live as long as this object.
    ListUser(ListEditor &editor, const Editor &kind, const ListEditorKind &listKind, const QString &folder,
             randomuser::Run &run)
        : User(editor, run), m_editor(editor), m_kind(kind), m_listKind(listKind), m_folder(folder),
          m_file(folder + QString::fromUtf16(kind.file))
    {
    }

protected:
    std::vector<randomuser::GridPlace> grids() override
    {
        ListGrids &g = m_editor.grids();
        return {{u"records"_s, &g.recordGrid(), g.recordFrame(), 0, columnOf(m_kind.fileItem)},
                {u"originals"_s, &g.originalGrid(), g.originalFrame(), 1, 1},
                {u"reserved"_s, &g.reservedGrid(), g.otherFrame(), 1}};
    }
    std::vector<controls::TextInput *> boxes() override { return m_editor.inputBoxes(); }
    QTabWidget *tabs() override { return m_editor.tabs(); }

    /// The chooser of a record on the second tab, or an entry of a code list in a cell.
    void choose() override
    {
        // The chooser is taken in about half of the calls in which it can be used. Otherwise the
        // call goes on to the record grid, and ends without an action if that grid is not visible.
        QComboBox &chooser = m_editor.grids().chooser();
        if (chooser.isVisible() && chooser.isEnabled() && chooser.count() > 0 && chance(50)) {
            const int entry = below(chooser.count());
            note(u"  chooser: entry %1 of %2"_s.arg(entry).arg(chooser.count()));
            chooser.setFocus();
            chooser.setCurrentIndex(entry);
            emit chooser.activated(entry);
            return;
        }
        controls::Grid &records = m_editor.grids().recordGrid();
        if (!records.isVisible())
            return;
        // Only columns with a code list qualify; column 0 is left out.
        QList<int> listed;
        for (int c = 1; c < records.cols(); ++c) {
            if (!records.columnList(c).isEmpty())
                listed << c;
        }
        if (listed.isEmpty())
            return;
        const int col = listed[below(int(listed.size()))];
        // Row 0 is never picked: a grid of 5 rows gives 1 to 4.
        const int r = 1 + below(records.rows() - 1);
        records.setFocus();
        scrollTo(records, r, col);
        records.setCurrentCell(r, col);
        // F2 opens the cell's editor. The focus may then be on the combo box itself or on a child
        // such as its line edit, so the parent is tried as well.
        key(Qt::Key_F2);
        auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
        if (!combo) {
            if (auto *parent = QApplication::focusWidget())
                combo = qobject_cast<QComboBox *>(parent->parentWidget());
        }
        // Without a combo box the count is 0; the attempt is still noted, and nothing is chosen.
        const int count = combo ? combo->count() : 0;
        const int entry = below(count);
        note(u"  list (%1,%2): entry %3 of %4"_s.arg(r).arg(col).arg(entry).arg(count));
        if (combo && count > 0) {
            combo->setCurrentIndex(entry);
            emit combo->activated(entry);
        }
        // Sent in both cases, so that an editor opened by F2 is not left open for the next action.
        key(Qt::Key_Return);
    }

    void beforeSave() override
    {
        // The files that picks and drops name in the data folder are there once it is.
        if (!QFileInfo(m_folder).isDir())
            return;
        // Only missing files are written, so a file that the editor has already put in the folder
        // keeps its content.
        for (const QString &name : {u"A001.PDF"_s, u"R001.PDF"_s, u"ORG/O001.DOC"_s}) {
            if (!QFileInfo::exists(m_folder + name))
                writeFile(m_folder + name, "data\n");
        }
    }

    QString windowDump() override
    {
        ListGrids &g = m_editor.grids();
        const controls::Grid &records = g.recordGrid();
        // The nested values of each record that the chooser offers, by record-grid row, as
        // the user sees them: on the second tab, one record after the other.
        QHash<int, QString> nested;
        // The nested values exist on screen for one record at a time, so the chooser is stepped
        // through all its entries on the second tab. Its entry and the tab are put back
        // afterwards, the entry first, while its tab is still showing.
        QComboBox &chooser = g.chooser();
        const int tab = m_editor.tabs()->currentIndex();
        clickTab(1);
        const int chosen = chooser.currentIndex();
        for (int entry = 0; entry < chooser.count(); ++entry) {
            chooser.setCurrentIndex(entry);
            // The item data of an entry is the row of its record in the record grid. The entry's
            // own position would not do as the key, because the loop below looks the values up by
            // row.
            nested.insert(chooser.itemData(entry).toInt(), shownNested());
        }
        chooser.setCurrentIndex(chosen);
        clickTab(tab);
        QStringList lines;
        for (int r = 1; r < records.rows(); ++r) {
            QStringList leaves;
            bool any = false;
            // Stays below 0 for the kinds without such a leaf, and the empty text that follows
            // from it never clears a file name in stored.
            const int deliveredColumn = columnOf(m_kind.deliveredItem);
            const QString delivered = deliveredColumn < 0 ? QString() : records.text(r, deliveredColumn);
            for (int c = 1; c < records.cols(); ++c) {
                leaves << stored(records.columnData(c), records.text(r, c), delivered);
                // Judged on the stored value, not the shown one: in a kind that trims, a row
                // holding only blanks counts as empty and gives no record line.
                any = any || !leaves.back().isEmpty();
            }
            if (!any)
                continue;
            lines << u"record "_s + row(leaves);
            // Nested values are compared only for a record that the chooser offers and whose file
            // name survives saving. A drawing marked "0" loses its name in stored, so it gives
            // "(not shown)" here, as the record without a name does in fileDump.
            if (nested.contains(r) &&
                !stored(m_kind.fileItem, records.text(r, columnOf(m_kind.fileItem)), delivered).isEmpty())
                lines << nested.value(r);
            else
                lines << u"  (not shown)"_s;
        }
        return lines.join(u'\n');
    }

    // The parameter has no name because a list file is described the same way after a save and
    // after an opening.
    QString fileDump(bool) override
    {
        std::unique_ptr<ListDocument> model = m_listKind.makeModel();
        if (!model->readXml(m_file)) {
            fail(u"the saved file could not be read"_s);
            return {};
        }
        // The model shows its records in a grid of the window's columns.
        const controls::Grid &shape = m_editor.grids().recordGrid();
        // The columns are counted from the window's grid, so both dumps have the same number of
        // leaves per record. One fixed row and column are set up before displayRecords fills the
        // rest.
        controls::Grid records;
        records.setCols(shape.cols());
        records.setRows(2);
        records.setFixedRows(1);
        records.setFixedCols(1);
        model->file().displayRecords(records);
        // A reference into the model, which therefore has to stay alive until the loop is done.
        const std::vector<ListRecord> &list = recordsOf(model->file());
        QStringList lines;
        for (int r = 1; r < records.rows(); ++r) {
            QStringList leaves;
            bool any = false;
            for (int c = 1; c < records.cols(); ++c) {
                leaves << records.text(r, c);
                any = any || !leaves.back().isEmpty();
            }
            if (!any)
                continue;
            lines << u"record "_s + row(leaves);
            // Row 1 belongs to list[0]. The comparison with the size keeps rows beyond the last
            // record from reading past the end of the vector.
            if (records.text(r, columnOf(m_kind.fileItem)).isEmpty() || r > int(list.size()))
                lines << u"  (not shown)"_s;
            else
                lines << fileNested(list[std::size_t(r - 1)]);
        }
        return lines.join(u'\n');
    }

private:
    int columnOf(int item) const
    {
        // The column is found by its data, the leaf's item number, so the order of the columns may
        // change without touching this class. -1 means that no column from 1 on carries the item.
        const controls::Grid &records = m_editor.grids().recordGrid();
        for (int c = 1; c < records.cols(); ++c) {
            if (records.columnData(c) == item)
                return c;
        }
        return -1;
    }

    /// A record leaf as the file keeps it.
    QString stored(int item, const QString &text, const QString &delivered) const
    {
        // Blanks go first, then empty list entries: in a drawing " 1,,2 " turns into "1,,2" and
        // then "1,2". The file name is cleared last, and only in a kind that has a deliveredItem;
        // there " 0 " counts as "0" because it is trimmed before the comparison.
        QString value = m_kind.trims ? trimBlanks(text) : text;
        if (item == m_kind.listItems[0] || item == m_kind.listItems[1])
            value = listValue(value);
        if (item == m_kind.fileItem && m_kind.deliveredItem >= 0 &&
            (m_kind.trims ? trimBlanks(delivered) : delivered) == u"0")
            value.clear();
        return value;
    }
    QString storedNested(const QString &text) const { return m_kind.trims ? trimBlanks(text) : text; }

    /// The original files, remark and 予備 of the chosen record, as the file keeps them.
    QString shownNested() const
    {
        ListGrids &g = m_editor.grids();
        QStringList lines;
        const controls::Grid &originals = g.originalGrid();
        for (int r = 1; r < originals.rows(); ++r) {
            const QString name = storedNested(originals.text(r, 1));
            const QString software = storedNested(originals.text(r, 2));
            // A row with only a software name is kept, so either of the two texts is enough.
            if (!name.isEmpty() || !software.isEmpty())
                lines << u"  original "_s + name + u'|' + software;
        }
        QString remark = g.remarkBox().text();
        // Line breaks are removed before the blanks are trimmed: "a\r\nb" is expected in the file
        // as "ab", and blanks next to a break at either end are still trimmed where the kind does
        // so.
        remark.remove(u'\r');
        remark.remove(u'\n');
        lines << nestedOther(storedNested(remark), g.reservedGrid());
        return lines.join(u'\n');
    }
    static QString nestedOther(const QString &remark, const controls::Grid &reserved)
    {
        QStringList entries;
        for (int r = 0; r < reserved.rows(); ++r) {
            // Reserves lose their outer blanks in every kind, while the remark arrives here
            // trimmed only if the kind trims. Entries made of blanks are dropped.
            if (hasNonBlank(reserved.text(r, 1)))
                entries << trimBlanks(reserved.text(r, 1));
        }
        return u"  remark "_s + remark + u"\n  reserves "_s + entries.join(u'|');
    }
    // Its lines have to match those of shownNested character for character. The values are printed
    // as read, without trimming, so blanks that should have gone in saving show up as a
    // difference.
    static QString fileNested(const ListRecord &record)
    {
        QStringList lines;
        for (const OriginalFileInfo &original : record.originals) {
            if (original.hasData())
                lines << u"  original "_s + original.fileName + u'|' + original.software;
        }
        QStringList entries;
        for (const QString &entry : record.reserves) {
            if (hasNonBlank(entry))
                entries << entry;
        }
        lines << u"  remark "_s + record.remark + u"\n  reserves "_s + entries.join(u'|');
        return lines.join(u'\n');
    }
    static const std::vector<ListRecord> &recordsOf(ListFile &file)
    {
        // The pointer cast yields null for a file of another type, which leads on to clsDraw. A
        // type that is neither would make the reference cast throw std::bad_cast.
        if (auto *documents = dynamic_cast<DocumentFile *>(&file))
            return documents->documents();
        return dynamic_cast<clsDraw &>(file).drawings();
    }

    ListEditor &m_editor;
    const Editor &m_kind;
    const ListEditorKind &m_listKind;
    QString m_folder;
    QString m_file;
};

/// The count and the seed of a run: VELMORA_RANDOM_ACTIONS and VELMORA_RANDOM_SEED, or
/// the short run of the suite.
int actionCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("VELMORA_RANDOM_ACTIONS", &ok);
    // An unset variable, a text that is no number, zero and negative counts all give 300.
    return ok && count > 0 ? count : 300;
}

quint32 seed()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("VELMORA_RANDOM_SEED", &ok);
    // Zero is accepted as a seed, unlike in actionCount, and a negative number wraps: -1 becomes
    // 4294967295.
    return ok ? quint32(value) : 20120401u;
}

} // namespace

class TestRandomActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void randomActions_data();
    void randomActions();

private:
    editor::EditorWindow *open(frmStart &start, int mode, const Editor &kind);

    // Declared before m_desktop, so it is destroyed after it and the desktop's folder exists as
    // long as the desktop does.
    QTemporaryDir m_temp;
    // Optional because it is built in initTestCase, from a path inside m_temp.
    std::optional<TestDesktop> m_desktop;
    QString m_program;
    QString m_deliverables;
};

void TestRandomActions::initTestCase()
{
    road::prepareRuns();
    m_desktop.emplace(m_temp.filePath(u"desktop"_s), TestDesktop::Programs::None);
    platform::forgetAssociations();
}

void TestRandomActions::init()
{
    // Qt Test calls init before each data row, so no editor sees the deliverable that another one
    // has left.
    m_program = m_temp.filePath(u"program"_s);
    // Ends in a separator, since the test appends "ROAD/" to it directly.
    m_deliverables = QDir::toNativeSeparators(m_temp.filePath(u"deliverables"_s)) + platform::separator();
    QVERIFY(road::freshRun(m_program, m_deliverables, u"OrderCode=\r\n"_s));
}

void TestRandomActions::cleanup()
{
    // Qt Test runs this after a failed row as well, so the next row can start its own run.
    road::endRun();
}

void TestRandomActions::randomActions_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kEditors)); ++i)
        QTest::newRow(kEditors[i].name) << i;
}

/// The editor of the kind, from the start window in the start mode through the menu; the
/// check that an opening in start mode 1 shows is closed. nullptr when the road stopped.
editor::EditorWindow *TestRandomActions::open(frmStart &start, int mode, const Editor &kind)
{
    ModalScript script;
    frmMdi *frame = road::openFrame(start, mode, kind.delivery, script);
    // QVERIFY leaves its function with a plain return, which a function returning a pointer cannot
    // use. Inside the lambda it marks the test as failed and the code after the call goes on; the
    // null check on the frame comes next for that reason.
    [&] { QVERIFY(script.verify()); }();
    if (!frame)
        return nullptr;
    ModalScript opening;
    if (mode == kModeEdit)
        opening.on<frmCheck>([](frmCheck &window) { window.accept(); });
    // Opening reads the file: the note on reserved characters may come, nothing else.
    QString unexpected;
    // Every box is answered with OK so that the opening cannot hang on it, and the text of an
    // unexpected one is kept to be reported after the click.
    controls::setMessageBoxHook([&](const controls::MessageRequest &box) {
        if (!randomuser::isUsersBox(box))
            unexpected = box.text;
        return int(controls::AnswerOk);
    });
    road::clickNode(*frame, QString::fromUtf16(kind.key), opening);
    // The hook refers to the local variable unexpected, so it has to be removed before this
    // function returns.
    controls::setMessageBoxHook({});
    [&] {
        QVERIFY(opening.verify());
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }();
    // Null when the click opened no editor; the caller checks the result.
    auto *editor = frame->findChild<editor::EditorWindow *>();
    if (editor)
        showActive(*editor->window());
    return editor;
}

void TestRandomActions::randomActions()
{
    QFETCH(int, index);
    const Editor &kind = kEditors[index];
    frmStart start(deliveryServices());
    QVERIFY(start.Form_Load());
    start.show();

    const QString root = m_deliverables + u"ROAD/"_s;
    // For the design report this gives ROAD/REPORT/ and the file ROAD/REPORT/REPORT.XML; an index
    // file lies in ROAD/ itself.
    const QString folder = kind.folder ? root + QString::fromUtf16(kind.folder) + u'/' : root;
    const QString file = folder + QString::fromUtf16(kind.file);
    QStringList files{m_temp.filePath(u"elsewhere/A001.PDF"_s), m_temp.filePath(u"elsewhere/図面1.PDF"_s),
                      m_temp.filePath(u"elsewhere/LONGFILENAME.PDF"_s),
                      m_temp.filePath(u"elsewhere/ORG.DOC"_s)};
    // These files lie outside the deliverable and are there from the start. Those in the data
    // folder are only named here, and beforeSave writes them once the folder exists.
    for (const QString &path : std::as_const(files))
        writeFile(path, "data\n");
    if (kind.folder) {
        for (const QString &name : {u"A001.PDF"_s, u"R001.PDF"_s, u"ORG/O001.DOC"_s})
            files << folder + name;
    }
    // Index editors fall through to drawKind as well, but the value is used only when a ListUser
    // is made.
    const ListEditorKind &listKind = kind.delivery == 0 && QStringView(kind.key) == u"c1" ? reportKind()
                                     : QStringView(kind.key) == u"e1"                     ? eReportKind(2)
                                                                      : drawKind(kind.delivery);

    // The actions go in stretches; after each the user saves, closes, and opens the file
    // again to edit it, and the window must show what the file holds.
    // Each editor gets a sequence of its own from the seed.
    randomuser::Run run(seed() * 8u + quint32(index));
    const int count = actionCount();
    // The default 300 actions give 75, raised to 100, hence about three stretches. 10000 give
    // 2500, lowered to 500, hence about twenty.
    const int stretch = std::clamp(count / 4, 100, 500);
    QElapsedTimer clock;
    clock.start();
    QString fault;
    // Only the first round creates the file in the new mode; each later one opens what the round
    // before has saved.
    for (int mode = kModeNew; run.done < count && fault.isEmpty(); mode = kModeEdit) {
        editor::EditorWindow *window = open(start, mode, kind);
        QVERIFY(window);
        std::unique_ptr<randomuser::User> user;
        if (kind.folder)
            user =
                std::make_unique<ListUser>(*qobject_cast<ListEditor *>(window), kind, listKind, folder, run);
        else
            user = std::make_unique<IndexUser>(*qobject_cast<IndexEditor *>(window), kind.delivery == 0, file,
                                               run);
        user->setFiles(files);
        try {
            // Compared before the first action, so that a difference can only come from saving or
            // opening, not from something the user has just done.
            if (mode == kModeEdit)
                user->compare(u"the window opened on the file differs from it"_s, true);
            // A failed comparison or a stopped run skips the save, and the reason stays in why().
            if (user->why().isEmpty() && user->run(std::min(stretch, count - run.done)))
                user->save();
        } catch (...) {
            fault = u"an exception left the window's handlers"_s;
        }
        if (fault.isEmpty())
            fault = user->why();
        // The user holds a reference to the editor, so it goes before goBack leaves the window.
        user.reset();
        // Set up before goBack, which raises the question about discarding unsaved data; Yes lets
        // the window go.
        ExpectBoxes boxes{
            {u"保存されていないデータは破棄されます。\nよろしいですか？"_s, controls::AnswerYes, u"確認"_s}};
        QVERIFY(road::goBack(start));
        QVERIFY(boxes.verify());
        ++run.reopened;
    }
    qInfo("%s: %d actions, seed %u, %.1f s; %s", kind.name, run.done, seed(),
          double(clock.elapsed()) / 1000.0, qPrintable(randomuser::User::tally(run)));
    if (!fault.isEmpty()) {
        // Printed before QFAIL because that macro returns at once. The seed shown is the one to
        // put in the environment variable, not the product that the run was started with.
        qWarning("seed %u, actions:\n%s", seed(), qPrintable(run.actions.join(u'\n')));
        QFAIL(qPrintable(fault));
    }
}

QTEST_MAIN(TestRandomActions)
#include "test_randomactions.moc"
