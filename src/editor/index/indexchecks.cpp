/*
 * Checks the entries against the item table, colours the faults and adds them to g_errCount.
 * checkAll leads: it tests each box's text, then checkGrid goes through the facilities and
 * buildings, and checkReserved through the rows of the reserved grid. Boxes and reserved texts are
 * read from the controls, but facilities and buildings from the model, whose records keep their
 * colours until a grid shows them. checkRecords also changes the model, putting marked records in
 * place of missing ones. chkCharAll is a separate pass that looks for XML reserved characters, and
 * it neither colours nor counts.
 */
#include "editor/index/indexmodel.h"

#include "common/charcheck.h"
#include "common/faultcolors.h"
#include "common/globals.h"
#include "common/text.h"
#include "controls/colorvalue.h"
#include "controls/errortrap.h"
#include "controls/grid.h"
#include "controls/messagebox.h"
#include "controls/textinput.h"
#include "editor/listitemlimits.h"
#include "platform/codepage.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

/// The tests that only some items take, known by their element names in both files.
enum NamedTest {
    kAgencySkip = 1, ///< no length or format test unless the orderer is the agency itself
    kLatitude = 2,   ///< two digits, a full stop, six digits
    kLongitude = 4,  ///< three digits, a full stop, six digits
};

// Joins an item's name to its NamedTest flags, which are combined with |, so that one item can
// take several tests.
struct NamedTests {
    const char16_t *name;
    int tests;
};

constexpr NamedTests kNamedTests[] = {
    {u"発注者コード", kAgencySkip},
    {u"施設識別コード", kAgencySkip},
    {u"建築物識別コード", kAgencySkip},
    {u"施設基準点緯度", kLatitude},
    {u"施設基準点経度", kLongitude},
    {u"建築物基準点緯度", kAgencySkip | kLatitude},
    {u"建築物基準点経度", kAgencySkip | kLongitude},
};

// The view makes the comparison go by characters rather than by pointer. A name that is not in the
// table gives 0, so its item takes only the common tests.
int namedTests(const char16_t *name)
{
    const std::u16string_view wanted(name);
    for (const NamedTests &entry : kNamedTests) {
        if (wanted == entry.name)
            return entry.tests;
    }
    return 0;
}

// The whole value must match each format that the flags ask for: "35.123456" is a latitude and
// "135.123456" a longitude, while "35.12" is neither. Without either flag any value passes.
bool inFormat(int tests, const QString &value)
{
    static const QRegularExpression latitude(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{2}\\.[0-9]{6}")));
    static const QRegularExpression longitude(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{3}\\.[0-9]{6}")));
    if ((tests & kLatitude) && !latitude.match(value).hasMatch())
        return false;
    return !(tests & kLongitude) || longitude.match(value).hasMatch();
}

/// The tests of one value, in order; the first that fails gives the result.
CheckResult testValue(const QString &value, const ItemDef &item, bool isDate)
{
    if (item.need == kRequired && !hasNonBlank(value))
        return kCheckRequired;
    if (fChkCharKind(value, item.kind) != 0)
        return kCheckCharacter;
    // A bad date counts as a character fault; there is no result of its own for it.
    if (isDate && fChkCalendarInput(value))
        return kCheckCharacter;
    const int tests = namedTests(item.name);
    // The required and character tests above have already run, so they hold for these items
    // whatever the flag says.
    if ((tests & kAgencySkip) && g_strAgencyFlag != u"0")
        return kCheckOk;
    // The limit is compared with sjisLength, not with the number of characters in the QString. A
    // wrong coordinate format gives the same result as a text that is too long, and an empty text
    // fails the format too.
    if (platform::sjisLength(value) > item.maxLength || !inFormat(tests, value))
        return kCheckLength;
    return kCheckOk;
}

// The required test looks at the whole text, the other two at each entry between commas. The
// length limit is kListEntryBytes for every list, not the item's maxLength, and neither the date
// test nor the named tests apply.
CheckResult testList(const QString &value, const ItemDef &item)
{
    if (item.need == kRequired && !hasNonBlank(value))
        return kCheckRequired;
    for (const QString &entry : value.split(u',')) {
        if (fChkCharKind(entry, item.kind) != 0)
            return kCheckCharacter;
        if (platform::sjisLength(entry) > kListEntryBytes)
            return kCheckLength;
    }
    return kCheckOk;
}

/// The colours of the one building that a facility without building data is given.
constexpr std::array<quint32, kBuildingFields> kMissingBuilding = {
    faultcolors::kRequired, faultcolors::kRequired, faultcolors::kRequired, faultcolors::kOk,
    faultcolors::kOk};
/// The required fields of a building: what a facility without building data adds.
constexpr int kRequiredBuildingFields = 3;

// The texts stay empty. These fields never pass through checkData, so whoever puts the building
// into a facility must add kRequiredBuildingFields to g_errCount.required.
BuildingInfo missingBuilding()
{
    BuildingInfo building;
    building.colours = kMissingBuilding;
    return building;
}

bool holdsReserved(const QString &text)
{
    return fChkXmlReserved(text) != 0;
}

// Serves both the string lists of the items and the text arrays of the records.
template <typename Texts> bool anyHit(const Texts &texts)
{
    return std::ranges::any_of(texts, holdsReserved);
}

} // namespace

CheckResult IndexModel::checkData(const QString &value, int item)
{
    return controls::trapErrors(errorTitle(QStringLiteral("checkData")), kCheckOk, [&] {
        // Whether an item is a date comes from the layout, not from the item's definition.
        const bool isDate = std::ranges::find(m_layout.dates, item) != m_layout.dates.end();
        const CheckResult result = testValue(value, m_items.item(item), isDate);
        // The fault is counted on each call, so one pass should test a value only once.
        countFault(result);
        return result;
    });
}

CheckResult IndexModel::checkData2(const QString &value, int item)
{
    return controls::trapErrors(errorTitle(QStringLiteral("checkData2")), kCheckOk, [&] {
        const CheckResult result = testList(value, m_items.item(item));
        countFault(result);
        return result;
    });
}

bool IndexModel::checkAll(IndexControls &objForm)
{
    return controls::trapErrors(errorTitle(QStringLiteral("checkAll")), false, [&] {
        bool passed = true;
        for (controls::TextInput *box : objForm.inputBoxes()) {
            const int item = box->index();
            const CheckResult result =
                isList(item) ? checkData2(box->text(), item) : checkData(box->text(), item);
            const QColor colour = controls::colorValue(resultColour(result));
            box->setBackColor(colour);
            // The box behind a face is hidden, so the face has to show the colour for it.
            if (objForm.hasFace(item))
                objForm.setFaceColor(item, colour);
            passed = passed && result == kCheckOk;
        }
        // Both grid checks run whatever the boxes gave: every fault is coloured and counted.
        passed = checkGrid() && passed;
        return checkReserved(objForm.reservedGrid()) && passed;
    });
}

// Both branches run the same check and give false as the value for an error; the layout only picks
// the kind of trap around it.
bool IndexModel::checkGrid()
{
    if (m_layout.quietGridCheck)
        return controls::quietly(false, [&] { return checkRecords(); });
    return controls::trapErrors(errorTitle(QStringLiteral("checkGrid")), false,
                                [&] { return checkRecords(); });
}

bool IndexModel::checkRecords()
{
    // This also holds for an empty list. A file without facilities and one with only blank rows
    // both end with a single facility, marked as missing throughout, and one missing building.
    if (std::ranges::none_of(m_facilities, [](const FacilityInfo &f) { return holdsData(f.texts); })) {
        FacilityInfo missing;
        missing.colours.fill(faultcolors::kRequired);
        missing.buildings = {missingBuilding()};
        m_facilities = {std::move(missing)};
        // checkData has not run for these fields, so their faults are added by hand: all the
        // facility's fields and the three required ones of its building.
        g_errCount.required += kFacilityFields + kRequiredBuildingFields;
        return false;
    }
    // Field items follow the item of their group, so if facilities were item 20, field 0 would be
    // checked as item 21.
    const int firstFacilityItem = m_layout.facilities + 1;
    const int firstBuildingItem = m_layout.buildings() + 1;
    bool passed = true;
    for (FacilityInfo &facility : m_facilities) {
        if (!holdsData(facility.texts)) {
            // Nothing to deliver: its buildings go, and the writer leaves it out.
            facility.colours.fill(faultcolors::kOk);
            // One blank building stays in the list, coloured as correct, so nothing remains marked
            // from an earlier check.
            facility.buildings = {BuildingInfo{}};
            facility.buildings.front().colours.fill(faultcolors::kOk);
            continue;
        }
        for (int field = 0; field < kFacilityFields; ++field) {
            const CheckResult result =
                checkData(facility.texts[std::size_t(field)], firstFacilityItem + field);
            facility.colours[std::size_t(field)] = resultColour(result);
            passed = passed && result == kCheckOk;
        }
        // A facility with data needs at least one building with data. Blank buildings are replaced
        // by a single marked one, and the loop goes on to the next facility.
        if (std::ranges::none_of(facility.buildings,
                                 [](const BuildingInfo &b) { return holdsData(b.texts); })) {
            facility.buildings = {missingBuilding()};
            g_errCount.required += kRequiredBuildingFields;
            passed = false;
            continue;
        }
        for (BuildingInfo &building : facility.buildings) {
            for (int field = 0; field < kBuildingFields; ++field) {
                const QString &text = building.texts[std::size_t(field)];
                // The coordinates are tested only when given; an empty building is not tested.
                const bool optional = field >= kBuildingLatitude || !holdsData(building.texts);
                // In a building that has a code, an empty latitude passes without a test, while an
                // empty name goes to checkData. This relies on the coordinates being the last
                // fields, from kBuildingLatitude on.
                const CheckResult result =
                    optional && text.isEmpty() ? kCheckOk : checkData(text, firstBuildingItem + field);
                building.colours[std::size_t(field)] = resultColour(result);
                passed = passed && result == kCheckOk;
            }
        }
    }
    return passed;
}

bool IndexModel::checkReserved(controls::Grid &grid)
{
    return controls::trapErrors(errorTitle(QStringLiteral("checkReserved")), false, [&] {
        const controls::Grid::UpdateBatch batch(grid);
        bool passed = true;
        // Rows start at 0 because this grid has no header. The colour goes straight into the cell,
        // as the model has no place for it.
        for (int row = 0; row < grid.rows(); ++row) {
            const CheckResult result = checkData(grid.text(row, 1), m_layout.reserve);
            grid.setCellBackColor(row, 1, controls::colorValue(resultColour(result)));
            passed = passed && result == kCheckOk;
        }
        return passed;
    });
}

bool IndexModel::holdsReservedCharacter() const
{
    for (int item = 0; item < m_items.size(); ++item) {
        // Items that cannot be edited are passed over. The search ends at the first hit.
        if (isEditable(item) && anyHit(m_values[std::size_t(item)]))
            return true;
    }
    return std::ranges::any_of(m_facilities, [](const FacilityInfo &facility) {
        return anyHit(facility.texts) ||
               std::ranges::any_of(facility.buildings, [](const BuildingInfo &b) { return anyHit(b.texts); });
    });
}

bool IndexModel::chkCharAll() const
{
    return controls::trapErrors(errorTitle(QString::fromUtf16(m_layout.charCheckMember)), true, [&] {
        if (!holdsReservedCharacter())
            return true;
        // The message only informs. The result tells the caller about the hit, and
        // IndexEditor::Form_Load goes on without using it.
        controls::messageBox(
            QStringLiteral("XMLの予約文字が実体参照以外で\n記入されている可能性があります。"),
            controls::Buttons::Ok, controls::Icon::Information, QStringLiteral("確認"));
        return false;
    });
}
