/*
 * Deletes a DTD and its management file after three gates: both may be written, both lie in the
 * root, and the user presses OK. The gates all come before the first deletion, so a refusal leaves
 * the pair whole.
 */
#include "shell/older/filepair.h"

#include "common/deliverytables.h"
#include "common/fileroutines.h"
#include "controls/errortrap.h"
#include "controls/messagebox.h"
#include "platform/files.h"
#include "platform/pathparts.h"

namespace {

/// True when the folder of the path is the root or lies below it, links resolved.
bool liesInRoot(const QString &root, const QString &path)
{
    // The parent folder is resolved, not the file, so the place of a file is judged by where its
    // folder really is.
    const QString realRoot = platform::realPath(root);
    const QString realFolder = platform::realPath(platform::parentOf(path));
    // The prefix is the root joined with an empty name, to end it with a separator: for the root
    // /data/ab, the folder /data/abc must not count as below it.
    return !realRoot.isEmpty() && !realFolder.isEmpty() &&
           (realFolder == realRoot || realFolder.startsWith(platform::joinPath(realRoot, QString())));
}

} // namespace

void deleteFilePair(const QString &root, const DeliveryPlace &place)
{
    controls::quietly(false, [&] {
        const QString dtd = place.dtdPath(root);
        const QString xml = place.xmlPath(root);
        if (!fIsWritable(dtd) || !fIsWritable(xml)) {
            controls::messageBox(QStringLiteral("読み取り専用ファイルです。\n削除できません。"),
                                 controls::Buttons::Ok, controls::Icon::Information, QStringLiteral("確認"));
            return false;
        }
        if (!liesInRoot(root, dtd) || !liesInRoot(root, xml))
            return false;
        if (controls::messageBox(dtd + QStringLiteral("と\n") + xml + QStringLiteral("を削除します"),
                                 controls::Buttons::OkCancel, controls::Icon::Exclamation,
                                 QStringLiteral("確認")) != controls::AnswerOk)
            return false;
        platform::removeFile(dtd);
        platform::removeFile(xml);
        return true;
    });
}
