// Builds the program's two guides and their index for the guide buttons of the editors:
//
//   velmora_guides <font file> <output folder> <要領 source> <ガイドライン source>
//
// Each source becomes a PDF of its own base name in the output folder, beside
// PdfSearch.ini, whose POINT_ keys name the first guide and GUIDE_ keys the second, at
// the pages where the headings of each screen and tab landed.

#include "guidebook.h"
#include "guidesource.h"
#include "platform/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace {

using guides::IndexEntry;

struct Guide {
    const char *keyPrefix; ///< of its keys in the index
    QString pdfName;
    guides::WrittenGuide written;
};

QString readSource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(path).toStdString());
    return QString::fromUtf8(file.readAll());
}

QString loadFont(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error(QStringLiteral("cannot load the font %1").arg(path).toStdString());
    return families.first();
}

int pageOf(const Guide &guide, const IndexEntry &entry)
{
    for (const auto &[known, page] : guide.written.pages) {
        if (known == entry)
            return page;
    }
    throw std::runtime_error(QStringLiteral("%1 has no heading for %2 %3")
                                 .arg(guide.pdfName, entry.section)
                                 .arg(entry.tab)
                                 .toStdString());
}

/// The index in Shift_JIS with CRLF line ends, like the program's other settings files.
QByteArray indexText(const QList<Guide> &guides)
{
    QStringList sections;
    for (const Guide &guide : guides) {
        for (const auto &[entry, page] : guide.written.pages) {
            if (!sections.contains(entry.section))
                sections.append(entry.section);
        }
    }
    QStringList lines = {
        QStringLiteral("; 各画面の電子納品要領（POINT_）と電子納品運用ガイドライン（GUIDE_）の"
                       "ファイルとページ。1 は編集画面の最初のタブ、2 はそのほかのタブ。"),
        QStringLiteral("; 発注機関の要領・ガイドラインを使うときは、そのPDFをこのフォルダに置き、"
                       "各画面の FILE と PAGE を書き換えてください。"),
    };
    for (const QString &section : std::as_const(sections)) {
        lines.append(QString());
        lines.append(u'[' + section + u']');
        for (const Guide &guide : guides) {
            for (int tab : {1, 2}) {
                const QString prefix = QString::fromLatin1(guide.keyPrefix);
                lines.append(QStringLiteral("%1_FILE%2=%3").arg(prefix).arg(tab).arg(guide.pdfName));
                lines.append(
                    QStringLiteral("%1_PAGE%2=%3").arg(prefix).arg(tab).arg(pageOf(guide, {section, tab})));
            }
        }
    }
    QByteArray bytes;
    if (!platform::toSjis(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), bytes,
                          platform::Unmappable::Fail))
        throw std::runtime_error("the index has a character without a Shift_JIS form");
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    // The guides are laid out without a display, and Qt wants a runtime folder, which a
    // build may not have.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: velmora_guides <font file> <output folder> <要領 source> <ガイドライン source>\n",
                   stderr);
        return 2;
    }
    try {
        const QString family = loadFont(args[1]);
        const QDir out(args[2]);
        if (!out.mkpath(QStringLiteral(".")))
            throw std::runtime_error(QStringLiteral("cannot make %1").arg(args[2]).toStdString());
        QList<Guide> guides = {{"POINT", {}, {}}, {"GUIDE", {}, {}}};
        for (int i = 0; i < 2; ++i) {
            const QString source = args[3 + i];
            guides[i].pdfName = QFileInfo(source).completeBaseName() + QStringLiteral(".pdf");
            guides[i].written = guides::writeGuide(guides::parseGuide(readSource(source), source),
                                                   out.filePath(guides[i].pdfName), family);
        }
        writeFile(out.filePath(QStringLiteral("PdfSearch.ini")), indexText(guides));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "velmora_guides: %s\n", error.what());
        return 1;
    }
    return 0;
}
