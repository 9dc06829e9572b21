#include "construction_index/constructiongrids.h"

#include "construction_index/constructionindex.h"
#include "editor/index/indexgrids.h"

#include <utility>

namespace {

// The Delete keys' error boxes bear short titles of their own.
constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"grdShisetu_KeyDown", u"エラー:frmEGyomu/grdShi"},
    {u"grdKenchiku_KeyDown", u"エラー:frmEGyomu/grdKenchiku"},
};

// Cells wrap: the rows grow to their texts. 予備 is cut to its length while it is typed.
constexpr IndexGridKind kKind{
    .formName = u"frmEGyomu",
    .facilityGroup = clsIndexC::Facilities,
    .buildingGroup = clsIndexC::Buildings,
    .reserveItem = clsIndexC::Reserve,
    .fit = controls::FitMode::Heights,
    .limitsReservedTyping = true,
    .facilities = {u"エラー:chkShisetu_Click", u"エラー:cmdShisetu_Click"},
    .buildings = {u"エラー:chkKenchiku_Click", u"エラー:cmdKenchiku_Click"},
    .reserved = {u"エラー:chkReserved_Click", u"エラー:cmdReserved_Click"},
    .titles = kTitles,
};

} // namespace

const IndexGridKind &constructionGridKind()
{
    return kKind;
}
