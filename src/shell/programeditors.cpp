#include "shell/programeditors.h"

#include "construction_docs/ereportwindow.h"
#include "construction_index/egyomu.h"
#include "design_index/gyomu.h"
#include "design_report/reportwindow.h"
#include "drawing/drawwindow.h"
#include "shell/kanrimenueditors.h"

void registerProgramEditors()
{
    registerEditor(EditorForm::frmGyomu, makeGyomu);
    registerEditor(EditorForm::frmEGyomu, makeEGyomu);
    registerEditor(EditorForm::frmReport, makeReport);
    registerEditor(EditorForm::frmDraw, makeDraw);
    registerEditor(EditorForm::frmEReport, makeEReport);
}
