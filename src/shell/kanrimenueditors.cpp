/*
 * Decides which editor window serves a menu key, keeps the factories that make those windows and
 * closes the open one. A window is recognised by a dynamic property that markEditor sets, so
 * fUnloadForm can find it among all widgets of the application without a list of its own.
 */
#include "shell/kanrimenueditors.h"

#include "common/globals.h"
#include "controls/errortrap.h"
#include "editor/shellmenukeys.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

constexpr char kEditorFormProperty[] = "editorForm";

QHash<EditorForm, EditorFactory> &factories()
{
    // Made on first use, so a registration is possible at any time, even during static
    // initialisation.
    static QHash<EditorForm, EditorFactory> registered;
    return registered;
}

} // namespace

EditorForm editorFormOf(int kind, QStringView key)
{
    if (kind == kDesignServices) {
        if (key == menukeys::kIndex)
            return EditorForm::frmGyomu;
        if (key == menukeys::kDesignReport)
            return EditorForm::frmReport;
        if (key == menukeys::kDesignDrawing)
            return EditorForm::frmDraw;
        return EditorForm::None;
    }
    if (key == menukeys::kIndex)
        return EditorForm::frmEGyomu;
    if (key == menukeys::kAsBuiltDrawing)
        return EditorForm::frmDraw;
    // A negative answer means that the key names no construction document.
    if (menukeys::constDocKindOfKey(key) >= 0)
        return EditorForm::frmEReport;
    return EditorForm::None;
}

void registerEditor(EditorForm form, const EditorFactory &factory)
{
    if (factory)
        factories().insert(form, factory);
    else
        factories().remove(form);
}

EditorFactory editorFactory(EditorForm form)
{
    return factories().value(form);
}

void markEditor(QWidget &window, EditorForm form)
{
    window.setProperty(kEditorFormProperty, int(form));
}

void fUnloadForm(int kind, const QString &key)
{
    controls::trapErrors(QStringLiteral("エラー:fUnloadForm"), [&] {
        const EditorForm form = editorFormOf(kind, key);
        // None is 0, and a widget without the property also reads as 0, so going on would close
        // every visible widget that is not an editor.
        if (form == EditorForm::None)
            return;
        // Found first, closed after: a close request shows boxes, which makes widgets.
        QList<QPointer<QWidget>> open;
        for (QWidget *widget : QApplication::allWidgets()) {
            if (!widget->isHidden() && widget->property(kEditorFormProperty).toInt() == int(form))
                open.append(widget);
        }
        for (const QPointer<QWidget> &window : open) {
            // Closing one window may destroy another in the list, whose pointer is then null.
            if (window)
                window->close();
        }
    });
}
