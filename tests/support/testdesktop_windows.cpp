#include "support/classes_windows.h"
#include "support/testdesktop.h"

#include "platform/associations.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// The programs are copies of the tests' child program, registered as the classes of
// ".pdf" and of web pages, and the viewer under the name that the Acrobat family has, so
// that it is started as one. Its resources carry the version 9.4.0.195.
struct TestDesktop::System {
    QString bin;
    TestClasses classes;
    TestBrowserChoice choice;
    bool programs = false;
};

namespace {

const QString kViewerType = u"Velmora.TestViewer"_s;
const QString kBrowserType = u"Velmora.TestBrowser"_s;
const QString kNoProgramType = u"Velmora.TestNoProgram"_s; // a type without an open command
const QString kWebPages[] = {u".htm"_s, u".html"_s};

void copyChildProgram(const QString &to)
{
    QFile::remove(to);
    QVERIFY2(QFile::copy(QStringLiteral(VELMORA_CHILD_PROGRAM), to), qPrintable(to));
}

} // namespace

TestDesktop::TestDesktop(const QString &root, Programs programs) : m_system(std::make_unique<System>())
{
    System &s = *m_system;
    s.bin = QDir::toNativeSeparators(QDir(root).filePath(u"bin"_s));
    s.programs = programs == Programs::ViewerAndBrowser;
    QVERIFY(QDir().mkpath(s.bin));
    if (!s.programs) {
        QVERIFY(s.classes.replaceDefault(u".pdf"_s, kNoProgramType));
        chooseBrowser(false);
        return;
    }
    copyChildProgram(viewer());
    copyChildProgram(browser());
    QVERIFY(s.classes.replaceDefault(u".pdf"_s, kViewerType));
    QVERIFY(s.classes.set(kViewerType + u"\\shell\\open\\command"_s, {},
                          u"\"%1\" \"%2\""_s.arg(viewer(), u"%1"_s)));
    QVERIFY(s.classes.set(u"Applications\\AcroRd32.exe\\shell"_s, u"FriendlyCache"_s, u"ビューアー"_s));
    QVERIFY(s.classes.set(kBrowserType + u"\\shell\\open\\command"_s, {},
                          u"\"%1\" --new-window \"%2\""_s.arg(browser(), u"%1"_s)));
    chooseBrowser(true);
}

TestDesktop::~TestDesktop()
{
    m_system.reset();
    platform::forgetAssociations();
}

void TestDesktop::chooseBrowser(bool chosen)
{
    System &s = *m_system;
    if (chosen && s.programs)
        QVERIFY(s.choice.choose(kBrowserType));
    else
        s.choice.clear();
    // Without a choice, the program of web pages is the browser.
    for (const QString &extension : kWebPages)
        QVERIFY(s.classes.replaceDefault(extension, chosen && s.programs ? kBrowserType : kNoProgramType));
    platform::forgetAssociations();
}

QString TestDesktop::viewer() const
{
    return m_system->bin + u"\\AcroRd32.exe"_s;
}

QString TestDesktop::browser() const
{
    return m_system->bin + u"\\browser.exe"_s;
}

QString TestDesktop::viewerName() const
{
    return u"ビューアー ["_s + viewerVersion() + u']';
}

QString TestDesktop::viewerVersion() const
{
    return u"9.4.0.195"_s;
}

QStringList TestDesktop::viewerArguments(const QString &pdf, const QString &page) const
{
    const QString path = QDir::toNativeSeparators(pdf);
    if (page.isEmpty())
        return {path};
    return {u"/n"_s, u"/a"_s, u"page="_s + page, path};
}

QStringList TestDesktop::browserArguments(const QString &file) const
{
    return {u"--new-window"_s, QDir::toNativeSeparators(file)};
}
