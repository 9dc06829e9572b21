#include "shell/editorshell.h"

#include "platform/error.h"
#include "shell/checkwindow.h"
#include "shell/icons.h"
#include "shell/listselect.h"

editor::Deliverable &EditorShell::deliverable()
{
    if (!m_deliverable)
        throw platform::errorNumbered(platform::kErrObjectMissing);
    return *m_deliverable;
}

void EditorShell::showCheckResult(QWidget *parent)
{
    frmCheck window(parent);
    window.exec();
}

void EditorShell::showListSelect(QWidget *parent, editor::IndexInputs &target)
{
    frmListSelect window(target, parent);
    window.exec();
}

QIcon EditorShell::exitPicture()
{
    return shellIcon(ShellIcon::Exit);
}
