/*
 * Describes the windows of the nine document kinds as data and runs one window class on them.
 * eReportKind builds the table once and picks the row by kind; from it the base editor takes
 * caption, tabs, grids and the factory of its model. makeEReport turns the menu key into a kind,
 * makes the window and then loads it. Testing for the files and setting them up both go through
 * MakeFileChk, told apart by its flag.
 */
#include "construction_docs/ereportwindow.h"

#include "common/deliverytables.h"
#include "common/globals.h"
#include "construction_docs/clsconstruct.h"
#include "construction_docs/documentgrids.h"
#include "editor/shellmenukeys.h"

#include <array>

namespace {

constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"cmdXmlFileSave_Click", u"エラー"}, {u"cmdXmlFileDisplay_Click", u""}, // the program's title
};

/// What tells the kinds' windows apart, by ConstDocKind.
struct DocumentWindow {
    const char16_t *caption;
    const char16_t *guideSection;
};
constexpr std::array<DocumentWindow, kConstDocKindCount> kWindows = {{
    {u"営繕工事-施工計画書管理ファイル作成", u"CONST_PLAN"},
    {u"営繕工事-工程表管理ファイル作成", u"CONST_SCHEDULE"},
    {u"営繕工事-打合せ管理ファイル作成", u"CONST_MEET"},
    {u"営繕工事-機材関係管理ファイル作成", u"CONST_MATERIAL"},
    {u"営繕工事-施行関係資料管理ファイル作成", u"CONST_PROCESS"},
    {u"営繕工事-検査関係管理ファイル作成", u"CONST_INSPECT"},
    {u"営繕工事-発生材関係管理ファイル作成", u"CONST_SALVAGE"},
    {u"営繕工事-保全関係管理ファイル作成", u"CONST_MAINT"},
    {u"その他管理ファイル作成", u"CONST_OTHRS"},
}};
/// The caption of the window when the menu key names no kind.
constexpr const char16_t *kGeneralCaption = u"営繕工事-工事関係資料管理ファイル作成";

ListEditorKind documentKind(int kind, const char16_t *caption)
{
    // The lambdas capture kind by value because they are called after this function has returned.
    return {
        .window = {.caption = caption,
                   .formName = u"frmEReport",
                   .fileName = nullptr,
                   .guideSection = kWindows[std::size_t(kind)].guideSection,
                   .saveErrorIcon = controls::Icon::Stop,
                   .displayErrorIcon = controls::Icon::Information,
                   // Without a browser the display command ends without a word.
                   .reportsMissingBrowser = false,
                   .titles = kTitles},
        .folder = constDocPlace(kind).folder,
        .fileCode = 1,
        .tabName = u"tabReport",
        .tabCaptions = {u"資料情報", u"資料オリジナル情報"},
        .tabTips = {u"資料情報を入力する", u"資料オリジナルファイル情報を入力する"},
        .sizeLabels = SizeLabels::Joined,
        .secondDeleteTitle = u"確認",
        .grids = [kind]() -> const ListGridKind & { return documentGridKind(kind); },
        .makeModel = [kind]() -> std::unique_ptr<ListDocument> {
            auto document = std::make_unique<ListDocumentOf<clsConstruct>>();
            // The model starts as kPlan. The kind has to be set before the model is handed out,
            // because reading and writing take the root element and the DTD from it.
            document->model().fileKind(kind);
            return document;
        },
    };
}

bool isDocKind(int kind)
{
    return kind >= 0 && kind < kConstDocKindCount;
}

} // namespace

const ListEditorKind &eReportKind(int kind)
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid.
    static const std::array<ListEditorKind, kConstDocKindCount + 1> kinds = [] {
        std::array<ListEditorKind, kConstDocKindCount + 1> all;
        for (int k = 0; k < kConstDocKindCount; ++k)
            all[std::size_t(k)] = documentKind(k, kWindows[std::size_t(k)].caption);
        // Index 9, one past the last kind, holds kind 0's folder, grids and model under the
        // general caption; a kind such as -1 gets this entry.
        all[kConstDocKindCount] = documentKind(kPlan, kGeneralCaption);
        return all;
    }();
    return kinds[std::size_t(isDocKind(kind) ? kind : kConstDocKindCount)];
}

frmEReport::frmEReport(int kind, editor::Shell &shell, QWidget *parent)
    : ListEditor(eReportKind(kind), shell, parent), m_docKind(isDocKind(kind) ? kind : kPlan)
{
}

bool frmEReport::MakeFileChk(int nFileNo, int ichkflg)
{
    // The place is looked up first, so an invalid kind throws before anything is tested or
    // written.
    const DeliveryPlace &place = constDocPlace(nFileNo);
    editor::Deliverable &deliverable = shell().deliverable();
    if (deliverable.fncChkDTDFile(deliverable.rootFolder(), place.folderName()))
        return true;
    // A non-zero flag makes the call a pure test; in inspect mode nothing is set up even with flag
    // 0.
    if (ichkflg != 0 || g_nStartMode == kModeInspect)
        return false;
    // The empty-file service writes the file of this kind.
    g_nConstDocKind = nFileNo;
    // fileCode is 1 for all nine kinds and cannot tell them apart. The kind travels in
    // g_nConstDocKind, which must be set before this call.
    return setUpFiles(place, listKind().fileCode);
}

bool frmEReport::filesExist()
{
    return MakeFileChk(m_docKind, -1);
}

void frmEReport::makeFiles()
{
    MakeFileChk(m_docKind, 0);
}

QWidget *makeEReport(QWidget *parent, editor::Shell &shell)
{
    auto *window = new frmEReport(menukeys::constDocKindOfKey(g_strMenuKey), shell, parent);
    // Loading waits until construction is over, since a virtual call made in the base constructor
    // would not reach this class's overrides.
    window->load();
    return window;
}
