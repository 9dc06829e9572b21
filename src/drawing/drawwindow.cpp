#include "drawing/drawwindow.h"

#include "common/globals.h"
#include "drawing/clsdraw.h"
#include "drawing/drawinggrids.h"
#include "editor/list/listeditor.h"

namespace {

constexpr std::pair<const char16_t *, const char16_t *> kTitles[] = {
    {u"Form_Load", u"エラー:frmDraw/Form_load"},
    {u"cmdXmlFileSave_Click", u"エラー"},
    {u"cmdXmlFileDisplay_Click", u""}, // the program's title
};

ListEditorKind drawingKind(const char16_t *caption, const char16_t *folder, const char16_t *guideSection)
{
    return {
        .window = {.caption = caption,
                   .formName = u"frmDraw",
                   .fileName = nullptr,
                   .guideSection = guideSection,
                   .saveErrorIcon = controls::Icon::Stop,
                   .displayErrorIcon = controls::Icon::Information,
                   // Without a browser the display command ends without a word.
                   .reportsMissingBrowser = false,
                   .titles = kTitles},
        .folder = folder,
        .fileCode = 2,
        .tabName = u"tabDraw",
        .tabCaptions = {u"図面情報", u"図面オリジナル情報"},
        .tabTips = {u"図面情報の管理項目を入力する", u"図面オリジナルファイル情報の管理項目を入力する"},
        .sizeLabels = SizeLabels::Joined,
        .secondDeleteTitle = u"再確認",
        .grids = &drawingGridKind,
        .makeModel = []() -> std::unique_ptr<ListDocument> {
            return std::make_unique<ListDocumentOf<clsDraw>>();
        },
    };
}

} // namespace

const ListEditorKind &drawKind(int deliveryKind)
{
    static const ListEditorKind kinds[] = {
        drawingKind(u"建築業務-図面管理ファイル作成", u"DRAWING", u"DESIGN_DRAW"),
        drawingKind(u"営繕工事-図面管理ファイル作成", u"DRAWINGF", u"CONST_DRAWINGF"),
    };
    return kinds[deliveryKind == kDesignServices ? 0 : 1];
}

QWidget *makeDraw(QWidget *parent, editor::Shell &shell)
{
    auto *window = new ListEditor(drawKind(shell.deliverable().pressedButton()), shell, parent);
    window->load();
    return window;
}
