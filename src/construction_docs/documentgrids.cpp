/*
 * Builds one grid description for each document kind at compile time and hands them out by kind
 * number. The nine differ in the list file offered for 資料大分類; columns, captions, error titles and
 * fit come from one builder that they share.
 */
#include "construction_docs/documentgrids.h"

#include "construction_docs/filekinds.h"
#include "editor/list/listgridcolumns.h"

#include <array>

namespace {

// 資料副題 bears the optional header although the model's item is required, because the model lets an
// empty one pass.
constexpr ListColumn kDocumentColumns[] = {
    {kDocCategory, u"資料大分類", kRequiredHeader, 1000, kLeftAligned, u"資料大分類を記入する"},
    {kDocSubcategory, u"資料小分類", kOptionalHeader, 1000, kLeftAligned, u"資料小分類を記入する"},
    {kDocTitle, u"資料名称", kRequiredHeader, 1000, kLeftAligned, u"資料の標題を記入する"},
    {kDocCreated, u"資料作成日", kRequiredHeader, 1000, kLeftAligned,
     u"資料作成の年月日をCCYY-MM-DD方式で記入する"},
    {kDocSubtitle, u"資料副題", kOptionalHeader, 1200, kLeftAligned,
     u"資料名が漠然としている場合は内容が分かる程度の副題を記入する"},
    {kDocFileName, u"資料ファイル名", kRequiredHeader, 1400, kLeftAligned,
     u"資料ファイルのファイル名を、拡張子を含めて記入する"},
    {kDocFileSoftware, u"資料ファイル作成ソフトウェア名", kRequiredHeader, 3390, kLeftAligned,
     u"資料ファイルを作成したソフトウェア名を、バージョンを含めて記入する"},
};

constexpr const char16_t *kListFailure = u"大分類リスト読込みエラー";

/// The 資料大分類 list of each kind, by its number.
constexpr ColumnList kLists[kConstDocKindCount][1] = {
    {{1, u"code/工事_報告書_大分類_0.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_1.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_2.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_3.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_4.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_5.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_6.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_7.txt", nullptr, kListFailure}},
    {{1, u"code/工事_報告書_大分類_8.txt", nullptr, kListFailure}},
};

constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"grdShiryo_AfterEdit", u"エラー:grdShiryo_AfterEdit"},
    {u"cboFileName_Click", u"エラー:frmEReport/cobFileName_Click"},
};

// Cells wrap: the rows grow to their texts. An edit on a blank row starts it with the
// kind's category when the kind has only one.
constexpr ListGridKind documentKind(const ColumnList (&lists)[1])
{
    // The braced description cannot convert to an int, so this call reaches the list editor's
    // builder and not the documentGridKind(int) defined below.
    ListGridKind kind = documentGridKind({
        .formName = u"frmEReport",
        .fit = controls::FitMode::Heights,
        .recordColumns = kDocumentColumns,
        .recordGrid = u"grdShiryo",
        .recordSetUp = u"エラー:frmEReport/SetGridShiryo",
        .recordTitles = {u"エラー:chkShiryo_Click", u"エラー:cmdShiryo_Click"},
        .originalGrid = u"grdOriginal",
        .originalSetUp = u"エラー:frmEReport/SetGridOriginal",
        .originalTitles = {u"エラー：chkOriginal_Click()", u"エラー:cmdOri_Click"},
        .reservedSetUp = u"エラー:frmEReport/SetGridReserved",
        .reservedTitles = {u"エラー:chkReserved_Click", u"エラー:cmdReserved_Click"},
        .titles = kTitles,
    });
    // The parameter is a reference to an array of exactly one entry, so a row of kLists with
    // another number of lists would not compile here.
    kind.lists = lists;
    kind.preset = {1, nullptr};
    // Delete empties each row selected, also rows selected apart.
    kind.originalFile.deletes = DeleteCells::SelectedRows;
    return kind;
}

// The order must be that of ConstDocKind, since the kind number is the index. An array accepts
// fewer initialisers than its size, so a new kind needs its row added by hand, here and in kLists.
constexpr std::array<ListGridKind, kConstDocKindCount> kKinds = {
    documentKind(kLists[0]), documentKind(kLists[1]), documentKind(kLists[2]),
    documentKind(kLists[3]), documentKind(kLists[4]), documentKind(kLists[5]),
    documentKind(kLists[6]), documentKind(kLists[7]), documentKind(kLists[8]),
};

} // namespace

const ListGridKind &documentGridKind(int kind)
{
    // The range is tested while the number is still signed: 7 gives kKinds[7], whereas -1 and 9
    // both give kKinds[0]. Cast first, -1 would become a huge index.
    return kKinds[kind >= 0 && kind < kConstDocKindCount ? std::size_t(kind) : 0];
}
