// The entry checks of the list models. The record grid is checked as it stands (the
// editor stores every edit in the model at once, so the two agree) and coloured directly;
// the original files, remarks and 予備 entries are checked in the model, which keeps their
// colours for the display members.

#include "editor/list/listfile.h"

#include "common/charcheck.h"
#include "common/faultcolors.h"
#include "common/globals.h"
#include "common/gridroutines.h"
#include "common/text.h"
#include "controls/colorvalue.h"
#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/messagebox.h"
#include "controls/textinput.h"
#include "editor/list/foldernames.h"
#include "editor/listitemlimits.h"
#include "platform/codepage.h"
#include "platform/files.h"

#include <algorithm>

namespace {

/// An 8.3 name: at most eight bytes before the last full stop and three after it.
bool isShortName(const QString &value, qsizetype stop)
{
    // Lengths count Shift-JIS bytes, so a double-byte character takes two. ABCDEFGHI.X fails with
    // nine bytes before the stop, though its eleven bytes fit a limit of 12. The stop must be 0 or
    // more.
    return platform::sjisLength(QStringView(value).mid(stop + 1)) <= 3 &&
           platform::sjisLength(QStringView(value).left(stop)) <= 8;
}

/// The file-name test's answer for a name without a full stop: it passes the name rules
/// and is only sought on disk. Nothing is counted for it.
constexpr int kNoFullStop = -1;

bool isFault(int result)
{
    return result >= kCheckRequired;
}

// A value of blanks alone counts as missing. Only kRequired is looked at, so an empty kOptional or
// kOptionalOther value is never missing.
bool isMissing(const QString &value, const ItemDef &item)
{
    return item.need == kRequired && !hasNonBlank(value);
}

/// Stores the colour of a result (the window colour for a pass) and notes a fault.
void colourResult(CellColour &colour, int result, bool &passed)
{
    colour = isFault(result) ? resultColour(CheckResult(result)) : faultcolors::kOk;
    passed = passed && !isFault(result);
}

/// The column whose data is the item; -1 when none.
int columnOf(const controls::Grid &grid, int item)
{
    // The item test keeps an item of -1, a rule not in use, from matching a column whose data is
    // -1 too.
    for (int col = 1; item >= 0 && col < grid.cols(); ++col) {
        if (grid.columnData(col) == item)
            return col;
    }
    return -1;
}

/// Runs the test of one value; on a fault shows the error box under the title and answers
/// a pass. The title is made only then: a check tests hundreds of thousands of values.
template <typename Title, typename Body> int trappedTest(Title &&title, Body &&body) noexcept
{
    try {
        return body();
    } catch (...) {
        controls::showErrorBox(title(), controls::errorOf(std::current_exception()));
        return kCheckOk;
    }
}

bool holdsReserved(const QString &text)
{
    return fChkXmlReserved(text) != 0;
}

} // namespace

QString ListFile::errorTitle(const char16_t *member) const
{
    return QStringLiteral("エラー:") + QString::fromUtf16(m_rules.className) + u'/' +
           QString::fromUtf16(member);
}

// The first failing test decides, so a value has one result at most. For 資料名称, with its limit of
// 128, 65 double-byte characters make 130 bytes and give kCheckLength.
int ListFile::checkData(const QString &value, const ItemDef &item) const
{
    return trappedTest([&] { return errorTitle(u"checkData"); },
                       [&] {
                           CheckResult result = kCheckOk;
                           if (isMissing(value, item))
                               result = kCheckRequired;
                           else if (fChkCharKind(value, item.kind) != 0)
                               result = kCheckCharacter;
                           else if (platform::sjisLength(value) > item.maxLength)
                               result = kCheckLength;
                           countFault(result);
                           return int(result);
                       });
}

// Tests a comma-separated list entry by entry up to the first fault. Each entry is held to
// kListEntryBytes; item.maxLength is not used.
int ListFile::checkData2(const QString &value, const ItemDef &item) const
{
    return trappedTest([&] { return errorTitle(u"checkData2"); },
                       [&] {
                           CheckResult result = isMissing(value, item) ? kCheckRequired : kCheckOk;
                           // The position may equal the size, so that an empty entry after a final
                           // comma is tested as well: "A," yields "A" at 0 and an empty entry at
                           // 2. After the last entry it is set one past the size, which ends the
                           // loop.
                           for (qsizetype at = 0; result == kCheckOk && at <= value.size();) {
                               const qsizetype comma = value.indexOf(u',', at);
                               const QString entry = value.mid(at, comma < 0 ? -1 : comma - at);
                               if (fChkCharKind(entry, item.kind) != 0)
                                   result = kCheckCharacter;
                               else if (platform::sjisLength(entry) > kListEntryBytes)
                                   result = kCheckLength;
                               at = comma < 0 ? value.size() + 1 : comma + 1;
                           }
                           countFault(result);
                           return int(result);
                       });
}

// An empty optional name and a name without a full stop return before countFault. README gives
// kNoFullStop, -1, which isFault takes as a pass, so the callers still look the name up in the
// folder.
int ListFile::checkData3(const QString &value, const ItemDef &item) const
{
    return trappedTest([&] { return errorTitle(u"checkData3"); },
                       [&] {
                           CheckResult result = kCheckOk;
                           const qsizetype stop = value.lastIndexOf(u'.');
                           if (isMissing(value, item))
                               result = kCheckRequired;
                           else if (fChkFileName(value) != 0)
                               result = kCheckCharacter;
                           else if (value.isEmpty())
                               return int(kCheckOk);
                           else if (platform::sjisLength(value) > item.maxLength ||
                                    (stop >= 0 && !isShortName(value, stop)))
                               result = kCheckLength;
                           else if (stop < 0)
                               return kNoFullStop;
                           countFault(result);
                           return int(result);
                       });
}

bool ListFile::checkAll(ListControls &ioForm)
{
    return controls::trapErrors(errorTitle(u"checkAll"), false, [&] {
        // checkRecordCells leaves the colour of some cells alone, so the colours of the last check
        // must go first.
        fClearGridColor(ioForm.recordGrid());
        const bool records = checkRecords(ioForm.recordGrid());
        const int row = ioForm.chosenRow();
        // Without a chosen record the nested values are neither tested nor counted.
        if (row < 0)
            return records;
        // Tests the nested values of all records, not just those of the chosen one, and runs even
        // when the record grid failed. It comes before the display calls, which read the colours
        // it stores in the model.
        const bool nested = checkOriginalFileInfo();
        fClearGridColor(ioForm.originalGrid());
        displayOriginalFileInfo(ioForm.originalGrid(), row - 1);
        displayReserved(ioForm.reservedGrid(), row - 1);
        for (controls::TextInput *box : ioForm.inputBoxes()) {
            // displayValueToTextBox fills and colours the remark box only; other boxes keep this
            // colour.
            box->setBackColor(controls::colorValue(controls::kWindowColor));
            displayValueToTextBox(*box, row - 1);
        }
        return records && nested;
    });
}

bool ListFile::checkRecords(controls::Grid &inFlexGrid)
{
    bool passed = true;
    controls::quietly(0, [&] {
        const controls::Grid::UpdateBatch batch(inFlexGrid);
        // Lives for this check only, so the next check lists the folder anew and sees files added
        // meanwhile.
        FolderNames folder(g_strDataFolder);
        const int deliveredColumn = columnOf(inFlexGrid, m_rules.delivered);
        // A grid without any data is checked as one empty record in row 1.
        const bool noData = fFirstDataRow(inFlexGrid) == -1;
        const int rows = inFlexGrid.rows();
        for (int row = 1; row < rows; ++row) {
            // Without data, row 1 is tested like a filled row, so its empty required cells show as
            // faults.
            if (noData || fRowHasData(inFlexGrid, row)) {
                checkRecordCells(inFlexGrid, row, deliveredColumn, folder, passed);
            } else {
                const QColor ok = controls::colorValue(faultcolors::kOk);
                inFlexGrid.setBackColor(row, 1, row, inFlexGrid.cols() - 1, ok);
            }
            if (noData)
                break;
        }
        return 0;
    });
    return passed;
}

// The data of a column, not its position, picks the item and with it the test. A path that ends in
// continue leaves the cell's colour and passed as they are; the others set both at the end of the
// loop.
void ListFile::checkRecordCells(controls::Grid &grid, int row, int deliveredColumn, FolderNames &folder,
                                bool &passed)
{
    for (int col = 1; col < grid.cols(); ++col) {
        const int number = grid.columnData(col);
        // A copy, since need may be raised below for this row alone; the shared table must stay as
        // it is.
        ItemDef item = items().item(number);
        const QString text = grid.text(row, col);
        CellColour colour = faultcolors::kOk;
        int result = kCheckOk;
        if (number == m_rules.untestedWhenEmpty && text.isEmpty()) {
            // passes untested
        } else if (number == m_rules.fileName) {
            if (deliveredColumn >= 0) {
                // A drawing delivered on paper names no file: the cell keeps its colour.
                const QString delivered = grid.text(row, deliveredColumn);
                if (delivered.isEmpty() || delivered == u"0")
                    continue;
                // Any other delivered value, such as 1, makes the name required: an empty cell
                // then gives kCheckRequired even where the item table calls it optional.
                item.need = kRequired;
            }
            result = checkData3(text, item);
        } else {
            result = number == m_rules.commaList ? checkData2(text, item) : checkData(text, item);
        }
        if (isFault(result)) {
            colour = resultColour(CheckResult(result));
        } else if (number == m_rules.fileName && !text.isEmpty()) {
            // A name that passed its test, with or without a full stop, must also exist; the
            // lookup ignores case.
            if (folder.contains(text))
                continue; // found: the cell keeps its colour
            ++g_errCount.file;
            colour = faultcolors::kFileMissing;
        }
        grid.setCellBackColor(row, col, controls::colorValue(colour));
        // Compares the colour rather than the result, because a missing file shows only in the
        // colour.
        passed = passed && colour == faultcolors::kOk;
    }
}

bool ListFile::checkOriginalFileInfo()
{
    bool passed = true;
    // Stays false when a fault ends the loop early, so a test that was cut short is not reported
    // as passed.
    const bool finished = controls::quietly(false, [&] {
        // FolderNames expects the final separator. The records share this one listing of ORG.
        FolderNames org(g_strDataFolder + QStringLiteral("ORG") + platform::separator());
        for (ListRecord &record : m_list.records())
            checkNested(record, org, passed);
        return true;
    });
    return finished && passed;
}

void ListFile::checkNested(ListRecord &record, FolderNames &org, bool &passed)
{
    const ListLayout &layout = m_list.layout();
    // Originals are tested only when the record names its own file; where the rules have a
    // delivered item, a value of 1 decides instead.
    bool filesTested = !leaf(record, m_rules.fileName).isEmpty();
    if (m_rules.delivered >= 0) {
        filesTested = leaf(record, m_rules.delivered) == u"1";
        // The loop below does not run for such a record, so a fault colour from an earlier check
        // is reset here.
        if (!filesTested && !record.originals.empty())
            record.originals.front().fileNameColour = faultcolors::kOk;
    }
    // An empty span skips the files but not the tests of the remark and the reserves after the
    // loop.
    for (OriginalFileInfo &original :
         filesTested ? std::span(record.originals) : std::span<OriginalFileInfo>()) {
        const int result = checkData3(original.fileName, items().item(layout.originalName));
        colourResult(original.fileNameColour, result, passed);
        if (!isFault(result) && !original.fileName.isEmpty() && !org.contains(original.fileName)) {
            ++g_errCount.file;
            original.fileNameColour = faultcolors::kFileMissing;
            passed = false;
        }
        colourResult(original.softwareColour,
                     checkData(original.software, items().item(layout.originalSoftware)), passed);
    }

    // Empty text passes before checkData is reached, whatever need the item has.
    const auto tested = [&](const QString &text, int item) {
        return text.isEmpty() ? int(kCheckOk) : checkData(text, items().item(item));
    };
    colourResult(record.remarkColour, tested(record.remark, layout.remark), passed);
    // The colours are indexed alongside the entries below, so both lists must have the same length
    // first.
    record.reserveColours.resize(record.reserves.size(), 0);
    for (std::size_t k = 0; k < record.reserves.size(); ++k)
        colourResult(record.reserveColours[k], tested(record.reserves[k], layout.reserve), passed);
}

// Stops at the first hit. The slot of a leaf indexes either lists or values, and def.repeats tells
// which of them holds its text.
bool ListFile::holdsReservedCharacter() const
{
    const ListLayout &layout = m_list.layout();
    for (const ListRecord &record : m_list.records()) {
        for (const LeafDef &def : layout.leaves) {
            const auto slot = std::size_t(m_list.slotOf(def.item));
            if (def.item == m_rules.unscanned)
                continue;
            if (def.repeats ? std::ranges::any_of(record.lists[slot], holdsReserved)
                            : holdsReserved(record.values[slot]))
                return true;
        }
        const bool original = std::ranges::any_of(record.originals, [](const OriginalFileInfo &file) {
            return holdsReserved(file.fileName) || holdsReserved(file.software);
        });
        if (original || holdsReserved(record.remark) || std::ranges::any_of(record.reserves, holdsReserved))
            return true;
    }
    return false;
}

// Answers true whether or not something was found, and for a trapped fault as well: the message
// informs and holds nothing up.
bool ListFile::chkCharAll() const
{
    return controls::trapErrors(errorTitle(m_rules.charCheckMember), true, [&] {
        if (holdsReservedCharacter())
            controls::messageBox(
                QStringLiteral("XMLの予約文字が実体参照以外で\n記入されている可能性があります。"),
                controls::Buttons::Ok, controls::Icon::Information, QStringLiteral("確認"));
        return true;
    });
}
