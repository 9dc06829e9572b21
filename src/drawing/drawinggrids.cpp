#include "drawing/drawinggrids.h"

#include "drawing/clsdraw.h"
#include "editor/list/listgridcolumns.h"

namespace {

constexpr const char16_t *kCodeGuide = u"発注者より提示されたコードを記入する";

constexpr ListColumn kDrawingColumns[] = {
    {kDrawName, u"図面名称", kRequiredHeader, 1000, kLeftAligned, u"表題欄に記述する図面名を記入する"},
    {kDrawType, u"図面種類", kRequiredHeader, 1000, kLeftAligned, u"図面の種類を記入する"},
    {kDrawFloors, u"階数", kRequiredHeader, 1000, kLeftAligned, u"図面に記載されている階数を記入する"},
    {kDrawTotal, u"図面総数", kRequiredHeader, 1000, kRightAligned, u"図面の総数を記入する"},
    {kDrawNumber, u"図面番号", kRequiredHeader, 1000, kRightAligned, u"表題欄に記述する図面番号を記入する"},
    {kDrawScale, u"図面尺度", kRequiredHeader, 1000, kRightAligned,
     u"図面尺度を記入する。複数の尺度が混在する場合は、代表尺度を記入する"},
    {kDrawFacility, u"施設識別コード", kRequiredHeader, 900, kLeftAligned, kCodeGuide},
    {kDrawBuilding, u"建築物識別コード", kRequiredHeader, 1000, kLeftAligned, kCodeGuide},
    {kDrawWorkKinds, u"工事種別", kRequiredHeader, 1500, kLeftAligned,
     u"意匠、構造、電気設備、機械設備、エレベーター設備、外構の工事種別を記入する"},
    {kDrawDelivered, u"電子成果品の有無", kRequiredHeader, 1000, kLeftAligned,
     u"電子納品の場合は「1」を記入する。"},
    {kDrawFileName, u"図面ファイル名", kRequiredHeader, 1400, kLeftAligned,
     u"図面ファイルのファイル名を、拡張子を含めて記入する"},
};

constexpr ListColumn kOriginalColumns[] = {
    {kDrawOriginalName, u"図面オリジナルファイル名", kOptionalHeader, 4880, kLeftAligned,
     u"図面オリジナルファイルのファイル名を、拡張子を含めて記入する"},
    {kDrawOriginalSoftware, u"図面オリジナルファイル作成ソフトウェア名", kOptionalHeader, 4880, kLeftAligned,
     u"図面オリジナルファイルを作成したソフトウェア名を、バージョンを含めて記入する"},
};

constexpr ListColumn kReservedColumns[] = {
    {kDrawReserve, nullptr, 0, 9830, kLeftAligned, nullptr},
};

constexpr int kDeliveredColumn = 10;

constexpr ColumnList kLists[] = {
    {2, u"code/図面種類.txt", nullptr, u"図面種類リスト読込みエラー"},
    {6, u"code/図面尺度.txt", nullptr, u"図面尺度リスト読込みエラー"},
    {9, u"code/工事種別※2.txt", nullptr, u"工事種別※2リスト読込みエラー"},
    {kDeliveredColumn, nullptr, u"|0|1", nullptr},
};

constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"grdDrawinfo_AfterEdit", u"エラー:grdDrawinfo_AfterEdit"},
};

// Cells wrap: the rows grow to their texts. A drawing's original files can be edited only
// while it is delivered as a file, and an edit on a blank row starts it as delivered.
constexpr ListGridKind kKind{
    .formName = u"frmDraw",
    .fit = controls::FitMode::Heights,
    .records = {u"grdDrawinfo",
                u"図面情報",
                u"エラー:frmDraw/SetGridDraw",
                kDrawingColumns,
                true,
                1000,
                525,
                400,
                1000,
                31,
                u"",
                kFullRecords,
                nullptr,
                {u"エラー:chkGyo_Click", u"エラー:cmdGyo_Click"},
                true},
    .originals = {u"grdOriginal",
                  u"図面オリジナルファイル情報",
                  u"エラー:frmDraw/SetGridOriginal",
                  kOriginalColumns,
                  true,
                  100,
                  350,
                  0,
                  100,
                  4,
                  u"",
                  kFullEntries,
                  nullptr,
                  {u"エラー:chkOri_Click", u"エラー:cmdOri_Click"},
                  true},
    // The 予備 buttons report under the original buttons' title.
    .reserved = {u"grdReserved",
                 u"予備",
                 u"エラー:frmDraw/SetGridReserved",
                 kReservedColumns,
                 false,
                 99,
                 525,
                 0,
                 99,
                 30,
                 u" ",
                 kFullEntries,
                 kReservedGuide,
                 {u"エラー:chkReserved_Click", u"エラー:cmdOri_Click"},
                 false},
    .recordFile = {11, -1, u"図面ファイルの選択", kAnyFile, false, DeleteCells::Block},
    .originalFile = {1, 2, u"図面オリジナルファイルの選択", kAnyFile, true, DeleteCells::SelectedRows},
    .lists = kLists,
    .following = {-1, -1, nullptr, nullptr},
    .preset = {kDeliveredColumn, u"1"},
    .deliveredColumn = kDeliveredColumn,
    .namedColumn = 1,
    .doubleClickEdits = false,
    .remarkItem = kDrawRemark,
    .texts =
        {
            .frame = u"図面ファイル情報",
            .nameLabel = u"図面ファイル名",
            .toolTip = u"図面ファイル名を選択する",
            .hintFirst = u"図面ファイル毎に図面オリジナルファイル情報を入力するシートがあります。",
            .hintSecond = u"図面ファイルを選択してから図面オリジナルファイルを入力してください。",
            .firstCaption = u"図面名称",
            .firstColumn = 1,
            .secondCaption = u"図面種類",
            .secondColumn = 2,
            .remarkToolTip = u"受注者側で特記すべき事項がある場合は記入する",
            .reservedToolTip = kReservedGuide,
        },
    .titles = kTitles,
};

} // namespace

const ListGridKind &drawingGridKind()
{
    return kKind;
}
