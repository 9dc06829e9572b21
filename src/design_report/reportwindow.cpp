/*
 * Describes the report editor's window and opens it. reportKind joins the captions, the grids of
 * reportGridKind and a factory for the clsReport model; makeReport gives this to the general
 * ListEditor and has it load its file.
 */
#include "design_report/reportwindow.h"

#include "design_report/clsreport.h"
#include "design_report/reportgrids.h"
#include "editor/list/listeditor.h"

namespace {

constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"cmdXmlFileSave_Click", u"エラー"},
    {u"cmdXmlFileDisplay_Click", u"エラー"},
    {u"cmdXmlFileOpen_Click", u"エラー:frmReport/cmdxmlFileOpen_Click"},
};

} // namespace

const ListEditorKind &reportKind()
{
    // Built once, at the first call; each later window gets the same object.
    static const ListEditorKind kind{
        .window = {.caption = u"建築設計業務－資料管理ファイル作成",
                   .formName = u"frmReport",
                   .fileName = nullptr,
                   .guideSection = u"DESIGN_REPORT",
                   .saveErrorIcon = controls::Icon::Stop,
                   .displayErrorIcon = controls::Icon::Information,
                   .titles = kTitles},
        .folder = u"REPORT",
        .fileCode = 1,
        .tabName = u"tabReport",
        .tabCaptions = {u"資料情報", u"資料オリジナル情報"},
        .tabTips = {u"資料ファイル情報の管理項目を入力する",
                    u"資料オリジナルファイル情報の管理項目を入力する"},
        .sizeLabels = SizeLabels::Separate,
        .secondDeleteTitle = u"確認",
        .blueDeleteButton = true,
        .hiddenCommands = true,
        .grids = &reportGridKind,
        .makeModel = []() -> std::unique_ptr<ListDocument> {
            // ListDocumentOf makes clsReport usable through the ListDocument interface; each call
            // creates a new model, which the caller owns.
            return std::make_unique<ListDocumentOf<clsReport>>();
        },
    };
    return kind;
}

QWidget *makeReport(QWidget *parent, editor::Shell &shell)
{
    // The parent owns the window, so the raw pointer needs no delete here.
    auto *window = new ListEditor(reportKind(), shell, parent);
    // Runs on the fully constructed editor, before the caller receives the window. Without it the
    // window would be returned without its file read.
    window->load();
    return window;
}
