// The fault runs: the program's save of a large report file, broken from outside.
//
//   velmora_faults kills [--count N] [--seed S] [--folder DIR]
//       kills saves at random moments until N kills (200) have struck a save in progress;
//       the file must be the old or the new one, and the next save must leave nothing stray
//       in its folder
//   velmora_faults full-disk [--steps N] [--folder DIR]
//       N saves (20) onto a small file system with less room than the file needs, from
//       none to enough, and one with no free file entry (needs the right to mount)
//   velmora_faults --save FILE TEXT
//       the child of the kills: reads, changes a value, says "ready", saves
//
// Without --folder, each run works in a temporary folder of its own and removes it.
// It exits with 0 when every save held, 1 when one did not, 2 when the run could not be made.

#include "fulldisk.h"
#include "killedsaves.h"
#include "reportsave.h"
#include "tool.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    printMessageBoxes();
    const QStringList args = argumentsOf(argc, argv);
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    if (args.size() == 3 && args[0] == u"--save")
        return saveChanged(args[1], args[2], true) ? 0 : 1;
    // Without a folder given, the run works in one of its own, removed when it returns.
    std::optional<QTemporaryDir> own;
    QString folder = option(args, QStringLiteral("--folder"), {});
    if (folder.isEmpty()) {
        own.emplace(QDir::temp().filePath(QStringLiteral("velmora-faults-XXXXXX")));
        folder = own->path();
    }
    folder = QFileInfo(folder).absoluteFilePath();
    if (!args.isEmpty() && args[0] == u"kills") {
        const int count = option(args, QStringLiteral("--count"), QStringLiteral("200")).toInt();
        const quint32 seed =
            option(args, QStringLiteral("--seed"), QString::number(QRandomGenerator::system()->generate()))
                .toUInt();
        return runKilledSaves(program, QDir(folder).filePath(QStringLiteral("kills")), count, seed);
    }
    if (!args.isEmpty() && args[0] == u"full-disk")
        return runFullDisk(QDir(folder).filePath(QStringLiteral("full-disk")),
                           option(args, QStringLiteral("--steps"), QStringLiteral("20")).toInt());
    std::fputs("usage: velmora_faults kills [--count N] [--seed S] [--folder DIR]\n"
               "       velmora_faults full-disk [--steps N] [--folder DIR]\n",
               stderr);
    return 2;
}
