#include "shell/programeditors.h"

#include "construction_index/egyomu.h"
#include "design_index/gyomu.h"
#include "shell/kanrimenueditors.h"

void registerProgramEditors()
{
    registerEditor(EditorForm::frmGyomu, makeGyomu);
    registerEditor(EditorForm::frmEGyomu, makeEGyomu);
}
