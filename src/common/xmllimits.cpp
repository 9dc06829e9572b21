/*
 * Builds the message that names the groups over their limit, and shows it.
 */
#include "common/xmllimits.h"

#include "controls/messagebox.h"

QString limitMessage(const QStringList &flaggedGroups, bool reservesFlagged)
{
    QString names;
    // Each group brings its own trailing space: A and B with the reserves flagged give <A> <B>
    // <予備> on one line.
    for (const QString &group : flaggedGroups)
        names += QLatin1Char('<') + group + QStringLiteral("> ");
    if (reservesFlagged)
        names += QStringLiteral("<予備>");
    return QStringLiteral("以下の項目の要素数が制限を超えました。\n") + names +
           QStringLiteral("\n処理を中止します。");
}

void showLimitMessage(const QStringList &flaggedGroups, bool reservesFlagged)
{
    controls::messageBox(limitMessage(flaggedGroups, reservesFlagged), controls::Buttons::Ok,
                         controls::Icon::Exclamation, QStringLiteral("エラー"));
}
