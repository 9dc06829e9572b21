/*
 * Asks before entries are dropped; inspect mode gets 0 rather than 6, so callers must accept both
 * as consent.
 */
#include "common/confirmdiscard.h"

#include "common/globals.h"
#include "controls/messagebox.h"

int fConfirmDiscard()
{
    if (g_nStartMode == kModeInspect)
        return 0;
    return controls::messageBox(QStringLiteral("保存されていないデータは破棄されます。\nよろしいですか？"),
                                controls::Buttons::YesNo, controls::Icon::Question, QStringLiteral("確認"),
                                1);
}
