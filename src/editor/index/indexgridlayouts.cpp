/*
 * Holds the fixed column tables and sizes of the three grids and hands out one layout by role.
 * Both levels depend on position: kLayouts is indexed by IndexGridRole, and grid column col is
 * looked up at entry col - 1 of its table, so reordering either breaks the match.
 */
#include "editor/index/indexgridlayouts.h"

#include "editor/itemcolors.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

constexpr IndexColumn kFacilityColumns[] = {
    {1, u"施設識別コード", kRequiredHeader, 1600, kLeft, u"発注者より提示されたコードを記入する"},
    {2, u"施設名称", kRequiredHeader, 5000, kLeft, u"発注者より提示された施設名称を記入する"},
    {3, u"施設基準点緯度", kRequiredHeader, 1600, kRight, u"施設基準点の緯度を小数点以下6桁で記入する", true},
    {4, u"施設基準点経度", kRequiredHeader, 1600, kRight, u"施設基準点の経度を小数点以下6桁で記入する", true},
};

constexpr IndexColumn kBuildingColumns[] = {
    {1, u"建築物識別コード", kRequiredHeader, 1500, kLeft, u"発注者より提示されたコードを記入する"},
    {2, u"建築物名称", kRequiredHeader, 2550, kLeft, u"発注者より提示された建築物の名称を記入する"},
    {3, u"所在地", kRequiredHeader, 2550, kLeft, u"建築物の所在地を記入する"},
    {4, u"建築物基準点緯度", kOptionalHeader, 1600, kRight, u"建築物基準点の緯度を小数点以下6桁で記入する",
     true},
    {5, u"建築物基準点経度", kOptionalHeader, 1600, kRight, u"建築物基準点の経度を小数点以下6桁で記入する",
     true},
};

// Field 0 makes the column's item the list's base item itself.
constexpr IndexColumn kReservedColumns[] = {
    {0, nullptr, 0, 9830, kLeft, nullptr},
};

constexpr const char16_t *kReservedGuide = u"特記事項がある場合に記入する";

// Limits count the header row: 1000 rows are 999 facilities, as the message says, but the
// headerless reserve grid needs 99 for 99.
const IndexGridLayout kLayouts[kGridRoles] = {
    {u"grdShisetu", u"SetGridShisetu", u"施設情報", kFacilityColumns, true, 1000, 300, 1000, 31, u"",
     u"挿入できる行数は最大999行です。", nullptr},
    {u"grdKenchiku", u"SetGridKenchiku", u"建築物情報", kBuildingColumns, true, 100, 280, 100, 31, u"",
     u"挿入できる行数は最大99行です。", nullptr},
    {u"grdReserved", u"SetGridReserved", u"予備", kReservedColumns, false, 99, 300, 99, 3, u" ",
     u"挿入できる行数は最大99行です。", kReservedGuide},
};

} // namespace

// kGridRoles is the count, not a valid role.
const IndexGridLayout &indexGridLayout(IndexGridRole role)
{
    return kLayouts[role];
}
