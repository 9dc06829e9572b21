/*
 * Describes the editor window of the construction-works management file as constant tables and
 * starts the general IndexEditor on them. A box row names the item it edits by its number in the
 * model's item table and says how the box is labelled, placed and typed into; the defaults of a
 * new file and the list of tab boxes use the same numbers. egyomuKind joins these tables with the
 * grid description and the factory of the clsIndexC model. When items are renumbered in the model,
 * the plain numbers here must follow.
 */
#include "construction_index/egyomu.h"

#include "common/globals.h"
#include "construction_index/constructiongrids.h"
#include "construction_index/constructionindex.h"
#include "editor/index/indexeditor.h"

namespace {

using Item = clsIndexC::Item;

// The frames of the first tab.
enum Frame { Media, Works, Orderer, Contractor };

// The choices of the メディア種別 box. The default of a new file, CD-R, is one of them, and the two
// should stay in step.
constexpr const char16_t *kMediaKinds[] = {u"CD-R", u"DVD-R"};
// The single choice of the 工事分野 box, which a new file also receives as the default of item 34.
constexpr const char16_t *kFields[] = {u"建築"};

// The boxes that take digits only also refuse a paste from their context menu.
constexpr IndexBox kBoxes[] = {
    {.item = kMediaNumber,
     .label = u"メディア番号",
     .frame = Media,
     .tooltip = u"提出する電子媒体の通し番号を記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true,
     .clearsClipboard = true},
    {.item = kMediaCount,
     .label = u"メディア総枚数",
     .frame = Media,
     .tooltip = u"提出する媒体の総枚数を記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true,
     .clearsClipboard = true},
    {.item = kMediaKind,
     .label = u"メディア種別",
     .frame = Media,
     .tooltip = nullptr,
     .face = BoxFace::Combo,
     .faceName = u"cmbMedia",
     .faceList = kMediaKinds},
    {.item = kMediaFormat,
     .label = u"メディアフォーマット",
     .frame = Media,
     .tooltip = nullptr,
     .imeOff = true},
    {.item = 32,
     .label = u"工事番号",
     .frame = Works,
     .tooltip = u"発注者が定める工事番号を記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true,
     .clearsClipboard = true},
    {.item = 33,
     .label = u"工事名称",
     .frame = Works,
     .tooltip = u"契約図書に記載されている正式の工事名称を記入する"},
    {.item = 34,
     .label = u"工事分野",
     .frame = Works,
     .tooltip = nullptr,
     .face = BoxFace::Combo,
     .faceName = u"cmbKoji",
     .faceTooltip = u"CORINSの「公共事業の分野」に従って記入する",
     .faceList = kFields},
    {.item = 35,
     .label = u"工事業種",
     .frame = Works,
     .tooltip = u"CORINSの「本件登録工事の受注に対応した建設業許可業種」に従って記入する",
     .pickerListKind = lkGyoushu,
     .pickerName = u"cmdGyoushu"},
    {.item = Item::WorkTypes,
     .label = u"工種",
     .frame = Works,
     .tooltip = u"CORINSの「工種、工法・型式」の「工種」を記入する",
     .pickerListKind = lkKoshu,
     .pickerName = u"cmdKoshu"},
    {.item = Item::Methods,
     .label = u"工法型式",
     .frame = Works,
     .tooltip = u"CORINSの「工種、工法・型式」の「工法・型式」を記入する",
     .pickerListKind = lkKouhou,
     .pickerName = u"cmdKouhou"},
    {.item = 38,
     .label = u"契約金額(円)",
     .frame = Works,
     .tooltip = u"契約金額（税込）を円単位の数値で記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true,
     .clearsClipboard = true},
    {.item = 39,
     .label = u"工期開始日",
     .frame = Works,
     .tooltip = nullptr,
     .face = BoxFace::Date,
     .faceName = u"ImDate(0)"},
    {.item = 40,
     .label = u"工期終了日",
     .frame = Works,
     .tooltip = nullptr,
     .face = BoxFace::Date,
     .faceName = u"ImDate(1)"},
    {.item = 41,
     .label = u"工事内容",
     .frame = Works,
     .tooltip = u"工事概要、主工種とその数量などを記入する",
     .multiLine = true},
    {.item = 43,
     .label = u"発注者コード",
     .frame = Orderer,
     .tooltip = u"発注機関の発注者コードを記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true,
     .pickerListKind = lkHachushaC,
     .pickerName = u"cmdHachusha",
     .clearsClipboard = true},
    {.item = 44, .label = u"発注者名称", .frame = Orderer, .tooltip = u"発注者の名称を記入する"},
    {.item = 46,
     .label = u"受注者コード",
     .frame = Contractor,
     .tooltip = u"発注者が定める受注者コードを記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true,
     .clearsClipboard = true},
    {.item = 47, .label = u"受注者名称", .frame = Contractor, .tooltip = u"受注者の正式名称を記入する"},
};

// Both notes stand in the works frame and are marked to be emptied after a read, so these texts
// are only what the labels hold until then.
constexpr IndexNote kNotes[] = {
    {.name = u"lblSetu1",
     .text = u"※1,2.【工種】【工法形式】入力例",
     .frame = Works,
     .emptiedAfterRead = true},
    {.name = u"Lblsetu", .text = u"工種", .frame = Works, .emptiedAfterRead = true},
};

// Medium 1 of 1, a CD-R in ISO9660LEVEL1, today's date for the period, works in 建築.
constexpr IndexDefault kNewDefaults[] = {
    {kMediaNumber, u"1"}, {kMediaCount, u"1"}, {kMediaKind, u"CD-R"}, {kMediaFormat, u"ISO9660LEVEL1"},
    {39, nullptr},        {40, nullptr},       {34, u"建築"},
};

// The boxes of the first tab's works, orderer and contractor, enabled while it shows.
constexpr int kTabBoxes[] = {33, 34, 35, 36, 37, 38, 41, 43, 44, 46, 47};

// The key is the handler's name; the title is fixed text that need not match it. Both LostFocus
// entries bear the title of grdShisetu, so an error box with that title may come from the 工事分野
// combo or from a date box.
constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"cmdXmlFileSave_Click", u"エラー"},
    {u"cmbKoji_LostFocus", u"エラー:frmEGyomu/grdShisetu_LostFocus"},
    {u"ImDate_LostFocus", u"エラー:frmEGyomu/grdShisetu_LostFocus"},
    {u"cmdHachusha_Click", u"エラー:frmGyomu/cmdHachusha_Click"},
};

} // namespace

// Gives the one description that every window of this kind shares; it is const and lives until the
// program ends.
const IndexEditorKind &egyomuKind()
{
    // The frame captions follow the order of Frame: Media (0) is 基礎情報 and Contractor (3) is 受注者情報.
    // Items 46 and 47 are 受注者コード and 受注者名称, paired with the keys ContractorCode and
    // ContractorName. The description is shared, but makeModel creates a new clsIndexC at each
    // call and passes its ownership to the caller, so two windows do not edit the same data.
    static const IndexEditorKind kind{
        .window = {.caption = u"営繕工事－工事管理ファイル作成",
                   .formName = u"frmEGyomu",
                   .fileName = u"INDEX_C.XML",
                   .guideSection = u"CONST_GYOMU",
                   .saveErrorIcon = controls::Icon::Exclamation,
                   .reportsMissingBrowser = false,
                   .titles = kTitles},
        .tabCaptions = {u"工事情報", u"施設情報"},
        .tabTips = {u"工事情報の管理項目を記入する", u"施設情報の管理項目を記入する"},
        .frameCaptions = {u"基礎情報", u"工事情報", u"発注者情報", u"受注者情報"},
        .boxes = kBoxes,
        .notes = kNotes,
        .newDefaults = kNewDefaults,
        .contractorCodeKey = u"ContractorCode",
        .contractorNameKey = u"ContractorName",
        .contractorCodeItem = 46,
        .contractorNameItem = 47,
        .tabBoxes = kTabBoxes,
        .yellowBoxes = false,
        .grids = &constructionGridKind,
        .makeModel = []() -> std::unique_ptr<IndexModel> { return std::make_unique<clsIndexC>(); },
    };
    return kind;
}

QWidget *makeEGyomu(QWidget *parent, editor::Shell &shell)
{
    // The caller receives a plain QWidget, since everything particular to this window lies in the
    // description and no subclass is needed.
    return new IndexEditor(egyomuKind(), shell, parent);
}
