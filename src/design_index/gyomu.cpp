/*
 * Describes the management-file editor of design services as data and creates the window from it.
 * The boxes, notes and defaults name their items by index in the table of clsIndexD, and their
 * frames by the Frame enum. gyomuKind gathers them into one shared description, together with the
 * grids and a factory for the model; makeGyomu passes that to the general IndexEditor.
 */
#include "design_index/gyomu.h"

#include "common/globals.h"
#include "design_index/designgrids.h"
#include "design_index/designindex.h"
#include "editor/index/indexeditor.h"

namespace {

using Item = clsIndexD::Item;

// The frames of the first tab.
enum Frame { Media, Work, Orderer, Contractor };

// The new-file default for the medium kind, CD-R, is one of these entries; keep the two in
// agreement when the list changes.
constexpr const char16_t *kMediaKinds[] = {u"CD-R", u"DVD-R"};

// Each box is tied to its item by number alone. 16, 17, 19 to 22, 24, 25, 27 and 28 are written
// out because the Item enum names only the groups and a few leaves: 24 is the first leaf after
// OrdererInfo, 23. The compiler does not compare a label with the item's name, so check both after
// a change to the item table. The folder-name and software items have no box here. Members left
// out of a row take their defaults from IndexBox.
constexpr IndexBox kBoxes[] = {
    {.item = kMediaNumber,
     .label = u"メディア番号",
     .frame = Media,
     .tooltip = u"提出する電子媒体の通し番号を記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true},
    {.item = kMediaCount,
     .label = u"メディア総枚数",
     .frame = Media,
     .tooltip = u"提出する電子媒体の総枚数を記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true},
    {.item = kMediaKind,
     .label = u"メディア種別",
     .frame = Media,
     .tooltip = u"「CD-R」と記入する",
     .face = BoxFace::Combo,
     .faceName = u"cmbMedia",
     .faceList = kMediaKinds},
    {.item = kMediaFormat,
     .label = u"メディアフォーマット",
     .frame = Media,
     .tooltip = nullptr,
     .imeOff = true},
    {.item = 16,
     .label = u"業務番号",
     .frame = Work,
     .tooltip = u"発注者が定める業務番号を記入する",
     .keys = BoxKeys::Ascii,
     .imeOff = true},
    {.item = 17,
     .label = u"業務名称",
     .frame = Work,
     .tooltip = u"契約図書に記載されている正式の業務名称を記入する"},
    {.item = Item::WorkKind,
     .label = u"業務種別",
     .frame = Work,
     .tooltip = u"｢設計｣､｢積算｣､｢工事監理｣､｢設計意図伝達｣､｢敷地調査｣､｢その他｣の業務種別を記入する。",
     .pickerListKind = lkGyoshu,
     .pickerName = u"cmdGyoshu"},
    {.item = 19,
     .label = u"契約金額(円)",
     .frame = Work,
     .tooltip = u"契約金額（税込）を円単位の数値で記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true},
    {.item = 20,
     .label = u"履行開始日",
     .frame = Work,
     .tooltip = u"業務の履行開始年月日をyyyy-mm-dd 形式で記入する",
     .face = BoxFace::Date,
     .faceName = u"ImDate(0)"},
    {.item = 21,
     .label = u"履行完了日",
     .frame = Work,
     .tooltip = u"業務の履行完了年月日をyyyy-mm-dd 形式で記入する",
     .face = BoxFace::Date,
     .faceName = u"ImDate(1)"},
    {.item = 22,
     .label = u"業務内容",
     .frame = Work,
     .tooltip = u"業務内容などを記入する必要がある場合に記入する",
     .multiLine = true},
    {.item = 24,
     .label = u"発注者コード",
     .frame = Orderer,
     .tooltip = u"発注機関の発注者コードを記入する",
     .keys = BoxKeys::Digits,
     .imeOff = true,
     .pickerListKind = lkHachushaD,
     .pickerName = u"cmdHachusha",
     .pickerFollowsAgency = true},
    {.item = 25, .label = u"発注者名称", .frame = Orderer, .tooltip = u"発注者の名称を記入する"},
    {.item = 27,
     .label = u"受注者コード",
     .frame = Contractor,
     .tooltip = u"発注者が定める受注者コードを記入する。",
     .keys = BoxKeys::Digits,
     .imeOff = true},
    {.item = 28, .label = u"受注者名称", .frame = Contractor, .tooltip = u"受注者の正式名称を記入する"},
};

// The note gives the input example for 業務種別 and so belongs to the same frame as that box.
constexpr IndexNote kNotes[] = {
    {.name = u"Label5", .text = u"※1．【業務種別】入力例", .frame = Work, .emptiedAfterRead = false},
};

// Medium 1 of 1, a CD-R in ISO9660LEVEL1, and today's date for both dates.
constexpr IndexDefault kNewDefaults[] = {
    {kMediaNumber, u"1"},  {kMediaCount, u"1"}, {kMediaFormat, u"ISO9660LEVEL1"},
    {kMediaKind, u"CD-R"}, {20, nullptr},       {21, nullptr},
};

constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"cmdXmlFileSave_Click", u"エラー"},
};

} // namespace

// The description is built at the first call and then shared, so the returned reference stays
// valid while windows use it.
const IndexEditorKind &gyomuKind()
{
    // frameCaptions follows the order of the Frame enum: Media is 0 and takes 基礎情報, Contractor is
    // 3 and takes 受注者情報. The contractor items 27 and 28 are the same ones that the last two boxes
    // show. makeModel creates a new clsIndexD at each call and gives its ownership to the caller,
    // so windows that share this description need not share a model.
    static const IndexEditorKind kind{
        .window = {.caption = u"建築設計業務－業務管理ファイル作成",
                   .formName = u"frmGyomu",
                   .fileName = u"INDEX_D.XML",
                   .guideSection = u"DESIGN_GYOMU",
                   .saveErrorIcon = controls::Icon::Stop,
                   .reportsMissingBrowser = true,
                   .titles = kTitles},
        .tabCaptions = {u"業務情報　", u"施設情報　"},
        .tabTips = {u"業務情報の管理項目を記入する", u"施設情報の管理項目を記入する"},
        .frameCaptions = {u"基礎情報", u"業務情報", u"発注者情報", u"受注者情報"},
        .boxes = kBoxes,
        .notes = kNotes,
        .newDefaults = kNewDefaults,
        .contractorCodeKey = u"OrderCode",
        .contractorNameKey = u"OrderName",
        .contractorCodeItem = 27,
        .contractorNameItem = 28,
        .tabBoxes = {},
        .yellowBoxes = true,
        .typeComboItem = Item::WorkKind,
        .typeComboTip = u"業務カルテの業務種別を選択する",
        .grids = &designGridKind,
        .makeModel = []() -> std::unique_ptr<IndexModel> { return std::make_unique<clsIndexD>(); },
    };
    return kind;
}

// The parent owns the window through Qt's object tree, so the caller does not delete it. The
// construction is the only step: no load call follows, unlike in makeReport.
QWidget *makeGyomu(QWidget *parent, editor::Shell &shell)
{
    return new IndexEditor(gyomuKind(), shell, parent);
}
