// The guides that the editors' two guide buttons open: the index names, for every screen
// and tab, a guide that is there and a page of it that carries that screen's caption and
// tab, as the screen shows them; the first page of each guide says what the guide is.

#include "common/globals.h"
#include "common/settings.h"
#include "construction_docs/ereportwindow.h"
#include "construction_docs/filekinds.h"
#include "construction_index/egyomu.h"
#include "design_index/gyomu.h"
#include "design_report/reportwindow.h"
#include "drawing/drawwindow.h"
#include "editor/index/indexeditorkind.h"
#include "editor/list/listeditorkind.h"
#include "platform/codepage.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The build has to define VELMORA_GUIDE_FOLDER as a string literal, since QStringLiteral accepts
// nothing else. kFolder must stay above kIndex, which is built from it while the globals are
// initialised in order of definition.
const QDir kFolder(QStringLiteral(VELMORA_GUIDE_FOLDER));
const QString kIndex = kFolder.filePath(QStringLiteral("PdfSearch.ini"));

/// The text of each page of a PDF, as a viewer's search or copy gets it.
QStringList pagesOf(const QString &pdf)
{
    // Kept for the whole run and keyed by path, because many rows ask for the same PDF and each
    // read starts a process.
    static QHash<QString, QStringList> read;
    if (!read.contains(pdf)) {
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        // A failed read ends the whole test program through qFatal, as the QVERIFY macros return
        // without a value and so do not fit a function that returns a list.
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            qFatal("pdftotext (poppler-utils) could not read %s", qPrintable(pdf));
        // pdftotext ends every page with a form feed, so two pages "a\fb\f" split into three
        // pieces. Left in, the empty third piece would raise the page count and let a page number
        // one past the end through the range check.
        QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\f');
        if (pages.last().trimmed().isEmpty())
            pages.removeLast(); // after the last page's form feed
        read.insert(pdf, pages);
    }
    return read.value(pdf);
}

/// A text without its line breaks and blanks: a heading may wrap.
QString joined(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// One editor window with the captions of its two tabs. The window is held by reference and the
// captions as pointers, so the kind objects they come from must outlive the list.
struct Screen {
    const editor::WindowKind &window;
    std::array<const char16_t *, 2> tabs;
};

QList<Screen> screens()
{
    QList<Screen> all = {
        {gyomuKind().window, gyomuKind().tabCaptions},
        {egyomuKind().window, egyomuKind().tabCaptions},
        {reportKind().window, reportKind().tabCaptions},
        {drawKind(kDesignServices).window, drawKind(kDesignServices).tabCaptions},
        {drawKind(kConstructionWorks).window, drawKind(kConstructionWorks).tabCaptions},
    };
    // Each kind of construction document has a window of its own, so a new kind adds rows here and
    // also changes the number of sections that the data function expects.
    for (int kind = 0; kind < kConstDocKindCount; ++kind)
        all.append({eReportKind(kind).window, eReportKind(kind).tabCaptions});
    return all;
}

} // namespace

class TestGuideIndex : public QObject
{
    Q_OBJECT
private slots:
    void indexIsShiftJisWithCrlf();
    void everyButtonOpensItsScreensPage_data();
    void everyButtonOpensItsScreensPage();
    void firstPageSaysWhatTheGuideIs_data();
    void firstPageSaysWhatTheGuideIs();
};

void TestGuideIndex::indexIsShiftJisWithCrlf()
{
    // Opened without QIODevice::Text, which would turn CRLF into LF on Windows before the line
    // ends are counted.
    QFile file(kIndex);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kIndex));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(platform::fromSjis(bytes).has_value(), "not Shift_JIS");
    // A line feed without a carriage return before it would make the first count the larger one.
    // The byte 0x0A is never the second half of a Shift_JIS character, so counting bytes is
    // enough.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));
}

void TestGuideIndex::everyButtonOpensItsScreensPage_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("fileKey");
    QTest::addColumn<QString>("pageKey");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("guide");
    QSet<QString> sections;
    for (const Screen &screen : screens()) {
        const QString section = QString::fromUtf16(screen.window.guideSection);
        sections.insert(section);
        // Tabs count from 1 in the keys of the index and from 0 in the array. Button GUIDE and tab
        // 2 give the keys GUIDE_FILE2 and GUIDE_PAGE2.
        for (int tab = 1; tab <= 2; ++tab) {
            const QString heading = QString::fromUtf16(screen.window.caption) + u'［' +
                                    QString::fromUtf16(screen.tabs[std::size_t(tab - 1)]).trimmed() + u'］';
            for (const char *button : {"POINT", "GUIDE"}) {
                const QString key = QString::fromLatin1(button);
                QTest::addRow("%s %s%d", qPrintable(section), button, tab)
                    << section << key + QStringLiteral("_FILE%1").arg(tab)
                    << key + QStringLiteral("_PAGE%1").arg(tab) << heading
                    << (key == u"POINT" ? QStringLiteral("電子納品要領")
                                        : QStringLiteral("電子納品運用ガイドライン"));
            }
        }
    }
    // The set drops duplicates, so two screens that share a section lower this number, as does a
    // screen missing from the list.
    QCOMPARE(sections.size(), 14);
}

void TestGuideIndex::everyButtonOpensItsScreensPage()
{
    QFETCH(QString, section);
    QFETCH(QString, fileKey);
    QFETCH(QString, pageKey);
    QFETCH(QString, heading);
    QFETCH(QString, guide);
    const QString file = fGetIniString(section, fileKey, QString(), kIndex);
    QVERIFY2(!file.isEmpty() && kFolder.exists(file), qPrintable(file));
    bool number = false;
    // toInt() clears the flag for text that is empty or not a number, which keeps such an entry
    // apart from a page that is really 0.
    const int page = fGetIniString(section, pageKey, QString(), kIndex).toInt(&number);
    const QStringList pages = pagesOf(kFolder.filePath(file));
    QVERIFY2(number && page >= 1 && page <= pages.size(), qPrintable(QString::number(page)));

    // The guide of the button, and its heading on that page and on no other.
    QVERIFY2(joined(pages.first()).startsWith(guide), qPrintable(pages.first().left(40)));
    // Checks both directions in one comparison. With page 5 in the index, page 5 must show the
    // heading, and page 6 showing it as well fails with "is on page 6 too". Pages count from 1 and
    // the list from 0.
    for (int i = 1; i <= pages.size(); ++i) {
        const bool shown = joined(pages[i - 1]).contains(joined(heading));
        const QString where =
            shown ? QStringLiteral("%1 is on page %2 too") : QStringLiteral("%1 is not on page %2");
        QVERIFY2(shown == (i == page), qPrintable(where.arg(heading).arg(i)));
    }
}

void TestGuideIndex::firstPageSaysWhatTheGuideIs_data()
{
    // The row names are the titles of the guides and only label the output; the column holds the
    // button, which is the start of the keys to look up.
    QTest::addColumn<QString>("button");
    QTest::newRow("電子納品要領") << QStringLiteral("POINT");
    QTest::newRow("電子納品運用ガイドライン") << QStringLiteral("GUIDE");
}

void TestGuideIndex::firstPageSaysWhatTheGuideIs()
{
    QFETCH(QString, button);
    const QString file =
        fGetIniString(QStringLiteral("DESIGN_GYOMU"), button + QStringLiteral("_FILE1"), QString(), kIndex);
    // Page and phrases both lose their blanks before the comparison, so a phrase that the page
    // layout breaks over two lines is still found.
    const QString first = joined(pagesOf(kFolder.filePath(file)).first());
    // Whose guide it is, and how the agency's takes its place: the file and its keys.
    for (const QString &said :
         {QStringLiteral("このプログラム独自の手引きです。"), QStringLiteral("発注機関が定める"),
          QStringLiteral("そのものではありません。"), QStringLiteral("PDFFile"),
          QStringLiteral("PdfSearch.ini"), file, button + QStringLiteral("_FILE1"),
          button + QStringLiteral("_FILE2"), button + QStringLiteral("_PAGE1"),
          button + QStringLiteral("_PAGE2"), QStringLiteral("Shift_JIS")})
        QVERIFY2(first.contains(joined(said)), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestGuideIndex)
#include "test_guideindex.moc"
