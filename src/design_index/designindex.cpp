/*
 * Describes the design-services management file as constant tables and hands them to IndexModel,
 * which does the work on them. The item table is the base: the other tables and the Item enum
 * refer to its rows by index, so a row's position is its identity. Compile-time checks tie the
 * enum and the date indexes to the table. The class itself adds only the largest building count.
 */
#include "design_index/designindex.h"

#include "editor/listentries.h"
#include "editor/listitemlimits.h"

#include <string_view>

namespace {

using Item = clsIndexD::Item;

// The last value of a row is the index of the group that holds it, -1 at the top level. 施設情報 is
// row 29 and 建築物情報, row 34, names it as parent, so buildings nest inside a facility. A row added
// or removed shifts every later index, and with it the Item values, kDates and the literal item
// numbers in gyomu.cpp.
constexpr ItemDef kItems[] = {
    {u"基礎情報", ckGroup, 0, kRequired, -1},
    {u"メディア番号", ckDigit, 8, kRequired, kBasicInfo},
    {u"メディア総枚数", ckDigit, 8, kRequired, kBasicInfo},
    {u"メディア種別", ckUpper, 127, kRequired, kBasicInfo},
    {u"メディアフォーマット", ckUpper, 127, kRequired, kBasicInfo},
    {u"資料フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"資料オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"図面フォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"図面オリジナルファイルフォルダ名", ckUpper, 127, kRequired, kBasicInfo},
    {u"ソフトウェア情報", ckGroup, 0, kOptional, -1},
    {u"ソフトウェア名", ckWideAscii, 128, kOptional, Item::SoftwareInfo},
    {u"バージョン情報", ckAscii, 127, kOptional, Item::SoftwareInfo},
    {u"メーカ名", ckWideAscii, 128, kOptional, Item::SoftwareInfo},
    {u"メーカ連絡先", ckWideAscii, 254, kOptional, Item::SoftwareInfo},
    {u"ソフトメーカ用TAG", ckWideAscii, 128, kOptional, Item::SoftwareInfo},
    {u"業務情報", ckGroup, 0, kRequired, -1},
    {u"業務番号", ckDigit, 127, kRequired, Item::WorkInfo},
    {u"業務名称", ckWideAscii, 254, kRequired, Item::WorkInfo},
    {u"業務種別", ckWideAscii, kListItemBytes, kRequired, Item::WorkInfo},
    {u"契約金額", ckDigit, 16, kRequired, Item::WorkInfo},
    {u"履行開始日", ckAscii, 10, kRequired, Item::WorkInfo},
    {u"履行完了日", ckAscii, 10, kRequired, Item::WorkInfo},
    {u"業務内容", ckWideAscii, 254, kOptionalOther, Item::WorkInfo},
    {u"発注者情報", ckGroup, 0, kRequired, -1},
    {u"発注者コード", ckDigit, 8, kRequired, Item::OrdererInfo},
    {u"発注者名称", ckWideAscii, 254, kRequired, Item::OrdererInfo},
    {u"受注者情報", ckGroup, 0, kRequired, -1},
    {u"受注者コード", ckAscii, 127, kRequired, Item::ContractorInfo},
    {u"受注者名称", ckWideAscii, 254, kRequired, Item::ContractorInfo},
    {u"施設情報", ckGroup, 0, kRequired, -1},
    {u"施設識別コード", ckDigit, 127, kRequired, Item::Facilities},
    {u"施設名称", ckWideAscii, 254, kRequired, Item::Facilities},
    {u"施設基準点緯度", ckDigit, 9, kRequired, Item::Facilities},
    {u"施設基準点経度", ckDigit, 10, kRequired, Item::Facilities},
    {u"建築物情報", ckGroup, 0, kRequired, Item::Facilities},
    {u"建築物識別コード", ckDigit, 11, kRequired, Item::Buildings},
    {u"建築物名称", ckWideAscii, 254, kRequired, Item::Buildings},
    {u"所在地", ckWideAscii, 254, kRequired, Item::Buildings},
    {u"建築物基準点緯度", ckDigit, 9, kOptional, Item::Buildings},
    {u"建築物基準点経度", ckDigit, 10, kOptional, Item::Buildings},
    {u"予備", ckWideAscii, 254, kOptionalOther, -1},
};
// The table must have 41 rows, and the building group must follow directly after the facility's
// own leaves: 29 + 1 + 4 = 34. Two rows swapped elsewhere would still pass.
static_assert(std::size(kItems) == Item::ItemCount &&
              Item::Buildings == Item::Facilities + 1 + kFacilityFields);

// The drawing pair stands before the document pair in the file.
constexpr FolderName kFolders[] = {
    {Item::DrawingFolder, u"DRAWING"},
    {Item::DrawingOrgFolder, u"DRAWING/ORG"},
    {Item::ReportFolder, u"REPORT"},
    {Item::ReportOrgFolder, u"REPORT/ORG"},
};

// The Item enum has no names for these two rows, so they are given as numbers and the assertion
// below compares the names found there.
constexpr std::array<int, 2> kDates{20, 21};
static_assert(std::u16string_view(kItems[kDates[0]].name) == u"履行開始日" &&
              std::u16string_view(kItems[kDates[1]].name) == u"履行完了日");

// Top-level groups only; the facility and 予備 items have members of their own in the layout.
constexpr int kGroups[] = {Item::WorkInfo, Item::OrdererInfo, Item::ContractorInfo};
constexpr int kLists[] = {Item::WorkKind};

constexpr IndexLayout kLayout{
    .className = u"clsIndexD",
    .root = u"gyomudata",
    .dtd = u"IDXD_B02.DTD",
    .items = kItems,
    .folders = kFolders,
    .groups = kGroups,
    .lists = kLists,
    .facilities = Item::Facilities,
    .reserve = Item::Reserve,
    .dates = kDates,
};

} // namespace

// kLayout is a compile-time constant with static storage, so it exists before a model can be
// constructed and outlives it.
clsIndexD::clsIndexD() : IndexModel(kLayout) {}

// Looks through the facilities at each call, since no count is stored here: facilities with 2, 5
// and 3 buildings give 5.
int clsIndexD::getMaxKenchiku() const
{
    return listentries::largestCount(facilities(), &FacilityInfo::buildings);
}
