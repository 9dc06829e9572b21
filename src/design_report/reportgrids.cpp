/*
 * Describes the report editor's grids as a compile-time constant. The general document grids
 * supply the base, and the columns, titles and code lists of this editor are put into it.
 */
#include "design_report/reportgrids.h"

#include "editor/list/listgridcolumns.h"

namespace {

// The order of the rows is the order of the columns, and the lists below refer to it by number,
// counted from 1. Widths are in twips: at scale 1, 3390 gives 226 pixels and 1000 gives 67.
constexpr ListColumn kDocumentColumns[] = {
    {kDocCategory, u"資料大分類", kRequiredHeader, 1000, kLeftAligned, u"資料大分類を記入する"},
    {kDocSubcategory, u"資料小分類", kRequiredHeader, 1000, kLeftAligned, u"資料小分類を記入する"},
    {kDocTitle, u"資料名称", kRequiredHeader, 1000, kLeftAligned,
     u"設計仕様書等に規定された資料名称を記入する"},
    {kDocCreated, u"資料作成日", kOptionalHeader, 1000, kLeftAligned,
     u"資料作成の年月日をCCYY-MM-DD方式で記入する"},
    {kDocSubtitle, u"資料副題", kOptionalHeader, 1200, kLeftAligned,
     u"資料名が漠然としている場合は内容が分かる程度の副題を記入する"},
    {kDocFileName, u"資料ファイル名", kRequiredHeader, 1400, kLeftAligned,
     u"資料ファイルのファイル名を、拡張子を含めて記入する"},
    {kDocFileSoftware, u"資料ファイル作成ソフトウェア名", kRequiredHeader, 3390, kLeftAligned,
     u"資料ファイルを作成したソフトウェア名を、バージョンを含めて記入する"},
};

// Column 1 is 資料大分類, the first row above.
constexpr ColumnList kLists[] = {
    {1, u"code/設計_報告書_大分類.txt", nullptr, u"大分類リスト読込みエラー"},
};

constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"grdReportInf_AfterEdit", u"エラー:grdReportInf_AfterEdit"},
    {u"grdReportInf_ChangeEdit", u"エラー:frmReport/grdReportInf_ChangedEdit"},
};

// Cells keep one line: the columns widen to their texts. The 資料小分類 list follows the
// row's 資料大分類.
constexpr ListGridKind kKind = [] {
    // lists and following are assigned to the finished result, after documentGridKind has
    // returned, because they are not among the arguments given to it.
    ListGridKind kind = documentGridKind({
        .formName = u"frmReport",
        .fit = controls::FitMode::Widths,
        .recordColumns = kDocumentColumns,
        .recordGrid = u"grdReportInf",
        .recordSetUp = u"エラー:SetGridReportInf",
        .recordTitles = {u"エラー:fFrmStyle", u"エラー:cmdGyo_Click"},
        .originalGrid = u"grdReport",
        .originalSetUp = u"エラー:frmReport/SetGridReport",
        .originalTitles = {u"エラー:chkOri_Click", u"エラー:cmdOri_Click"},
        .reservedSetUp = u"エラー:frmReport/SetGridReserved",
        .reservedTitles = {u"エラー:chkReserved_Click", u"エラー:cmdReserved_Click"},
        .titles = kTitles,
    });
    kind.lists = kLists;
    // Column 2, 資料小分類, depends on column 1 of the same row; moving either column means changing
    // these numbers.
    kind.following = {2, 1, u"code/設計_報告書_小分類.txt", u"小分類リスト読込みエラー"};
    return kind;
}();

} // namespace

const ListGridKind &reportGridKind()
{
    return kKind;
}
