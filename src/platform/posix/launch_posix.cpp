#include "platform/launch.h"
#include "platform/posix/xdg_applications_posix.h"

#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

/// How a viewer is told the page to open.
enum class PageStyle {
    Option,      ///< an option and the page before the file: "-p 12 file"
    AfterFile,   ///< the page after the file: "file 12"
    Fragment,    ///< the page after "#" in the file name: "file#12"
    UrlFragment, ///< a file address with "#page=": "file:///dir/file#page=12"
};

struct Viewer {
    const char *program;
    PageStyle style;
    const char *option = nullptr;
};

constexpr Viewer kViewers[] = {
    {"evince", PageStyle::Option, "-i"},       {"atril", PageStyle::Option, "-i"},
    {"xreader", PageStyle::Option, "-i"},      {"okular", PageStyle::Option, "-p"},
    {"zathura", PageStyle::Option, "-P"},      {"qpdfview", PageStyle::Fragment},
    {"mupdf", PageStyle::AfterFile},           {"mupdf-gl", PageStyle::AfterFile},
    {"mupdf-x11", PageStyle::AfterFile},       {"xpdf", PageStyle::AfterFile},
    {"firefox", PageStyle::UrlFragment},       {"firefox-esr", PageStyle::UrlFragment},
    {"chromium", PageStyle::UrlFragment},      {"chromium-browser", PageStyle::UrlFragment},
    {"google-chrome", PageStyle::UrlFragment}, {"google-chrome-stable", PageStyle::UrlFragment},
};

bool isPageNumber(const QString &page)
{
    bool ok = false;
    return page.toUInt(&ok) > 0 && ok && page == page.trimmed();
}

} // namespace

void startProgram(const Command &command)
{
    if (command.program.isEmpty() || !QProcess::startDetached(command.program, command.arguments))
        throw Error(QStringLiteral("ファイルが見つかりません。"), kErrFileNotFound);
}

Command pdfCommand(const QString &viewer, const QString &pdf, const QString &page)
{
    const QString name = viewer.section(u'/', -1);
    for (const Viewer &known : kViewers) {
        if (name != QLatin1StringView(known.program))
            continue;
        if (!isPageNumber(page))
            break;
        switch (known.style) {
        case PageStyle::Option:
            return {viewer, {QString::fromLatin1(known.option), page, pdf}};
        case PageStyle::AfterFile:
            return {viewer, {pdf, page}};
        case PageStyle::Fragment:
            return {viewer, {pdf + u'#' + page}};
        case PageStyle::UrlFragment: {
            QUrl url = QUrl::fromLocalFile(pdf);
            url.setFragment(QStringLiteral("page=") + page);
            return {viewer, {url.toString(QUrl::FullyEncoded)}};
        }
        }
    }
    return {viewer, {pdf}};
}

Command browserCommand(const QString &file)
{
    auto browser = posix::defaultApplication(QStringLiteral("x-scheme-handler/http"));
    if (!browser)
        browser = posix::defaultApplication(QStringLiteral("text/html"));
    if (!browser)
        return {};
    QStringList command = posix::commandFor(*browser, QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    const QString program = command.takeFirst();
    return {program, command};
}

} // namespace platform
