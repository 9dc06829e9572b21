/*
 * Describes the construction-works management file to the general index model as constant tables.
 * The item table says what each item is called, what it may contain and which group it belongs to;
 * kLayout joins it with the root element, the DTD, the folder names, the groups, the repeating
 * leaves and the dates. The class itself adds the count of building rows and the colours that
 * records take while a file is read. Item numbers tie all of this together, and they are simply
 * positions in the item table.
 */
#include "construction_index/constructionindex.h"

#include "common/globals.h"
#include "editor/listentries.h"
#include "editor/listitemlimits.h"

#include <string_view>

namespace {

using Item = clsIndexC::Item;

// The last value of a row is the number of the group that holds the item, or -1 at the top level:
// 工事番号 is row 32 and belongs to 31, and 建築物情報 (53) lies inside 施設情報 (48). A row inserted here
// moves all later numbers, so the Item enum, kDates and the plain numbers in the editor's tables
// have to move with it.
constexpr ItemDef kItems[] = {
    {u"基礎情報", ckGroup, 0, kRequired, -1},
    {u"メディア番号", ckDigit, 8, kRequired, kBasicInfo},
    {u"メディア総枚数", ckDigit, 8, kRequired, kBasicInfo},
    {u"メディア種別", ckUpper, 127, kRequired, kBasicInfo},
    {u"メディアフォーマット", ckUpper, 127, kRequired, kBasicInfo},
    {u"施工計画書フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"施工計画書オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"工程表フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"工程表オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"打合せ簿フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"打合せ簿オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"機材関係資料フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"機材関係資料オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"施工関係資料フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"施工関係資料オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"検査関係資料フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"検査関係資料オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"発生材関係資料フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"発生材関係資料オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"完成図フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"完成図オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"保全に関する資料フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"保全に関する資料オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"その他資料フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"その他資料オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"ソフトウェア情報", ckGroup, 0, kOptional, -1},
    {u"ソフトウェア名", ckWideAscii, 128, kOptional, Item::SoftwareInfo},
    {u"バージョン情報", ckAscii, 127, kOptional, Item::SoftwareInfo},
    {u"メーカ名", ckWideAscii, 128, kOptional, Item::SoftwareInfo},
    {u"メーカ連絡先", ckWideAscii, 254, kOptional, Item::SoftwareInfo},
    {u"ソフトメーカ用TAG", ckWideAscii, 128, kOptional, Item::SoftwareInfo},
    {u"工事情報", ckGroup, 127, kRequired, -1},
    {u"工事番号", ckDigit, 127, kRequired, Item::WorkInfo},
    {u"工事名称", ckWideAscii, 254, kRequired, Item::WorkInfo},
    {u"工事分野", ckWideAscii, 32, kRequired, Item::WorkInfo},
    {u"工事業種", ckWideAscii, 32, kRequired, Item::WorkInfo},
    {u"工種", ckWideAscii, kListItemBytes, kRequired, Item::WorkInfo},
    {u"工法型式", ckWideAscii, kListItemBytes, kRequired, Item::WorkInfo},
    {u"契約金額", ckDigit, 16, kRequired, Item::WorkInfo},
    {u"工期開始日", ckAscii, 10, kRequired, Item::WorkInfo},
    {u"工期終了日", ckAscii, 10, kRequired, Item::WorkInfo},
    {u"工事内容", ckWideAscii, 254, kRequired, Item::WorkInfo},
    {u"発注者情報", ckGroup, 127, kRequired, -1},
    {u"発注者コード", ckDigit, 8, kRequired, Item::OrdererInfo},
    {u"発注者名称", ckWideAscii, 254, kRequired, Item::OrdererInfo},
    {u"受注者情報", ckGroup, 127, kRequired, -1},
    {u"受注者コード", ckDigit, 127, kRequired, Item::ContractorInfo},
    {u"受注者名称", ckWideAscii, 254, kRequired, Item::ContractorInfo},
    {u"施設情報", ckGroup, 127, kRequired, -1},
    {u"施設識別コード", ckDigit, 8, kRequired, Item::Facilities},
    {u"施設名称", ckWideAscii, 254, kRequired, Item::Facilities},
    {u"施設基準点緯度", ckDigit, 9, kRequired, Item::Facilities},
    {u"施設基準点経度", ckDigit, 10, kRequired, Item::Facilities},
    {u"建築物情報", ckGroup, 127, kRequired, Item::Facilities},
    {u"建築物識別コード", ckDigit, 11, kRequired, Item::Buildings},
    {u"建築物名称", ckWideAscii, 254, kRequired, Item::Buildings},
    {u"所在地", ckWideAscii, 254, kRequired, Item::Buildings},
    {u"建築物基準点緯度", ckDigit, 9, kOptional, Item::Buildings},
    {u"建築物基準点経度", ckDigit, 10, kOptional, Item::Buildings},
    {u"予備", ckWideAscii, 254, kOptionalOther, -1},
};
// The first half holds the table to 60 rows. The second keeps the building group directly behind
// the facility's own fields: 48 + 1 + 4 = 53. Two rows that changed places would pass both.
static_assert(std::size(kItems) == Item::ItemCount &&
              Item::Buildings == Item::Facilities + 1 + kFacilityFields);

// The file holds the drawing and maintenance pairs first, then the seven document kinds
// from the plan on, then the others.
constexpr FolderName kFolders[] = {
    {Item::DrawingFolder, u"DRAWINGF"},  {Item::DrawingOrgFolder, u"DRAWINGF/ORG"},
    {Item::MaintFolder, u"MAINT"},       {Item::MaintOrgFolder, u"MAINT/ORG"},
    {Item::PlanFolder, u"PLAN"},         {Item::PlanFolder + 1, u"PLAN/ORG"},
    {Item::PlanFolder + 2, u"SCHEDULE"}, {Item::PlanFolder + 3, u"SCHEDULE/ORG"},
    {Item::PlanFolder + 4, u"MEET"},     {Item::PlanFolder + 5, u"MEET/ORG"},
    {Item::PlanFolder + 6, u"MATERIAL"}, {Item::PlanFolder + 7, u"MATERIAL/ORG"},
    {Item::PlanFolder + 8, u"PROCESS"},  {Item::PlanFolder + 9, u"PROCESS/ORG"},
    {Item::PlanFolder + 10, u"INSPECT"}, {Item::PlanFolder + 11, u"INSPECT/ORG"},
    {Item::PlanFolder + 12, u"SALVAGE"}, {Item::PlanFolder + 13, u"SALVAGE/ORG"},
    {Item::OtherFolder, u"OTHRS"},       {Item::OtherOrgFolder, u"OTHRS/ORG"},
};

// Start and end of the works period, by row number. The assertion below compares the names in
// those rows, so a shifted table stops the build instead of letting a neighbouring item be treated
// as a date.
constexpr std::array<int, 2> kDates{39, 40};
static_assert(std::u16string_view(kItems[kDates[0]].name) == u"工期開始日" &&
              std::u16string_view(kItems[kDates[1]].name) == u"工期終了日");

// 施設情報 is not among these groups; the layout names it separately because it holds a list of
// facilities, each with buildings of its own.
constexpr int kGroups[] = {Item::WorkInfo, Item::OrdererInfo, Item::ContractorInfo};
// Items 36 and 37 can occur several times in the file, unlike the other leaves of 工事情報.
constexpr int kLists[] = {Item::WorkTypes, Item::Methods};

// The building group is not named here; the assertion on Item::Buildings above fixes its distance
// from the facility group.
constexpr IndexLayout kLayout{
    .className = u"clsIndexC",
    .root = u"constdata",
    .dtd = u"IDXC_B02.DTD",
    .items = kItems,
    .folders = kFolders,
    .groups = kGroups,
    .lists = kLists,
    .facilities = Item::Facilities,
    .reserve = Item::Reserve,
    .addReserveMember = u"addREservedData",
    .dates = kDates,
    .charCheckMember = u"checkCharAll",
    .quietGridCheck = true,
};

} // namespace

clsIndexC::clsIndexC() : IndexModel(kLayout) {}

int clsIndexC::getMaxKenchiku() const
{
    // The member pointer selects the list that is measured in each facility. With upper bounds 2,
    // 3 and 5 the count becomes 3, stays 3 because 3 does not exceed it, and ends at 6.
    return listentries::risingBound(facilities(), &FacilityInfo::buildings);
}

// Takes effect on records read afterwards, so it has to be called before the file is read; records
// already in the model keep their colours.
void clsIndexC::setReadColours(const std::array<quint32, kFacilityFields> &facility,
                               const std::array<quint32, kBuildingFields> &building)
{
    m_facilityColours = facility;
    m_buildingColours = building;
}

// Receives each facility as it is read and changes that record alone. The colours are copied into
// it, so a later setReadColours does not reach it.
void clsIndexC::recordRead(FacilityInfo &facility) const
{
    // The flag is looked at for every record, so it must be set before the read starts and stay
    // set until it ends.
    if (!g_bInChkXmlAll)
        facility.colours = m_facilityColours;
}

// Buildings have an overload and a colour array of their own because their number of fields is not
// tied to that of a facility.
void clsIndexC::recordRead(BuildingInfo &building) const
{
    if (!g_bInChkXmlAll)
        building.colours = m_buildingColours;
}
