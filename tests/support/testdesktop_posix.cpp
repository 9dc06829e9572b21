/*
 * Builds the desktop from shell scripts, desktop entries and a mimeapps.list, all below the root.
 * The constructor first turns the environment there, then writes the programs and their entries,
 * and leaves it to chooseBrowser() to write the list that makes them the defaults. The paths from
 * viewer() and browser() serve the scripts, the Exec lines and the records alike, so they must
 * agree.
 */
#include "support/scratch.h"
#include "support/testdesktop.h"

#include "platform/associations.h"

#include <QDir>
#include <QFile>
#include <QUrl>

// The programs are shell scripts with desktop entries, chosen by a mimeapps.list of the
// desktop's own configuration folder.
struct TestDesktop::System {
    QDir root;
    // Fixed at construction; without programs, chooseBrowser() writes no list.
    bool programs;
};

namespace {

void writeRecordingProgram(const QString &path)
{
    // Written under another name and renamed, so that a waiting reader finds only a finished
    // record.
    writeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
    // A newly written file is not executable, and the script must be started by its path.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TestDesktop::TestDesktop(const QString &root, Programs programs)
    : m_system(std::make_unique<System>(System{QDir(root), programs == Programs::ViewerAndBrowser}))
{
    useFakeDesktop(root);
    if (m_system->programs) {
        writeRecordingProgram(viewer());
        writeRecordingProgram(browser());
        writeFile(m_system->root.filePath(QStringLiteral("share/applications/viewer.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Viewer\nName[ja]=ビューアー\nExec=" +
                      QFile::encodeName(viewer()) + " %U\n");
        writeFile(m_system->root.filePath(QStringLiteral("share/applications/browser.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Browser\nExec=\"" + QFile::encodeName(browser()) +
                      "\" --new-window %u\n");
    }
    chooseBrowser(m_system->programs);
}

// The files stay in the root, and the environment keeps pointing there.
TestDesktop::~TestDesktop() = default;

void TestDesktop::chooseBrowser(bool chosen)
{
    // The list is rewritten whole: the PDF viewer stays chosen while the browser's line comes or
    // goes.
    if (m_system->programs)
        writeFile(m_system->root.filePath(QStringLiteral("config/mimeapps.list")),
                  QByteArray("[Default Applications]\napplication/pdf=viewer.desktop\n") +
                      (chosen ? "x-scheme-handler/http=browser.desktop\n" : ""));
    platform::forgetAssociations();
}

QString TestDesktop::viewer() const
{
    return m_system->root.filePath(QStringLiteral("bin/okular"));
}

QString TestDesktop::browser() const
{
    return m_system->root.filePath(QStringLiteral("bin/browser"));
}

QString TestDesktop::viewerName() const
{
    // Must match Name[ja] in the viewer's desktop entry.
    return QStringLiteral("ビューアー"); // a desktop keeps no versions of its programs
}

QString TestDesktop::viewerVersion() const
{
    return {};
}

QStringList TestDesktop::viewerArguments(const QString &pdf, const QString &page) const
{
    if (page.isEmpty())
        return {pdf};
    // Page "3" of a.pdf gives "-p", "3", "a.pdf".
    return {QStringLiteral("-p"), page, pdf};
}

QStringList TestDesktop::browserArguments(const QString &file) const
{
    return {QStringLiteral("--new-window"), QUrl::fromLocalFile(file).toString()};
}
