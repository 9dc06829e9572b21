/*
 * Sets up shell scripts in place of a viewer and a browser, and reads back what they note. A
 * started script writes its arguments, one per line, to a file beside itself that ends in ".args".
 * Reading removes that file, so that the next call waits for the next start.
 */
#include "support/recordingdesktop.h"

#include "support/scratch.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void writeRecordingProgram(const QString &path)
{
    // The rename makes the record appear whole, never half written.
    writeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

void writeRecordingPrograms(const QString &root)
{
    const QDir at(root);
    writeRecordingProgram(at.filePath(QStringLiteral("bin/okular")));
    writeRecordingProgram(at.filePath(QStringLiteral("bin/browser")));
    writeFile(at.filePath(QStringLiteral("share/applications/viewer.desktop")),
              "[Desktop Entry]\nType=Application\nName=Viewer\nName[ja]=ビューアー\nExec=" +
                  QFile::encodeName(at.filePath(QStringLiteral("bin/okular"))) + " %U\n");
    writeFile(at.filePath(QStringLiteral("share/applications/browser.desktop")),
              "[Desktop Entry]\nType=Application\nName=Browser\nExec=\"" +
                  QFile::encodeName(at.filePath(QStringLiteral("bin/browser"))) + "\" --new-window %u\n");
}

QStringList recordedArguments(const QString &program)
{
    const QString record = program + QStringLiteral(".args");
    // QTRY_VERIFY returns without a value when it fails, which only the lambda allows here.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000); }();
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    file.remove();
    return lines;
}
