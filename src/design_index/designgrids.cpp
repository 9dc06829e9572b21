#include "design_index/designgrids.h"

#include "design_index/designindex.h"
#include "editor/index/indexgrids.h"

namespace {

// Cells keep one line: the columns widen to their texts.
constexpr IndexGridKind kKind{
    .formName = u"frmGyomu",
    .facilityGroup = clsIndexD::Facilities,
    .buildingGroup = clsIndexD::Buildings,
    .reserveItem = clsIndexD::Reserve,
    .fit = controls::FitMode::Widths,
    .limitsReservedTyping = false,
    .facilities = {u"エラー:chkGyo_Click", u"エラー:cmdGyo_Click"},
    .buildings = {u"エラー:chkKenchiku_Click", u"エラー:cmdKenchiku_Click"},
    // Users know the 予備 buttons' error box by the building buttons' title.
    .reserved = {u"エラー:chkReserved_Click", u"エラー:cmdKenchiku_Click"},
    .titles = {},
};

} // namespace

const IndexGridKind &designGridKind()
{
    return kKind;
}
