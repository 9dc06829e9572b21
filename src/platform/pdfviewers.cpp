#include "platform/launch.h"

#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

/// How a viewer is told the page to open.
enum class PageStyle {
    Option,      ///< an option and the page before the file: "-p 12 file"
    AfterFile,   ///< the page after the file: "file 12"
    Fragment,    ///< the page after "#" in the file name: "file#12"
    UrlFragment, ///< a file address with "#page=": "file:///dir/file#page=12"
    OpenAction,  ///< "/n /a page=12 file": a new window, and the page as an open action
};

struct Viewer {
    const char *program = nullptr; ///< the program's file name, without ".exe"
    PageStyle style{};
    const char *option = nullptr;
};

// The viewers and browsers of both systems; a name is compared without regard to case.
constexpr Viewer kViewers[] = {
    {"evince", PageStyle::Option, "-i"},
    {"atril", PageStyle::Option, "-i"},
    {"xreader", PageStyle::Option, "-i"},
    {"okular", PageStyle::Option, "-p"},
    {"zathura", PageStyle::Option, "-P"},
    {"sumatrapdf", PageStyle::Option, "-page"},
    {"qpdfview", PageStyle::Fragment},
    {"mupdf", PageStyle::AfterFile},
    {"mupdf-gl", PageStyle::AfterFile},
    {"mupdf-x11", PageStyle::AfterFile},
    {"xpdf", PageStyle::AfterFile},
    {"acrord32", PageStyle::OpenAction},
    {"acrord64", PageStyle::OpenAction},
    {"acrobat", PageStyle::OpenAction},
    {"firefox", PageStyle::UrlFragment},
    {"firefox-esr", PageStyle::UrlFragment},
    {"chromium", PageStyle::UrlFragment},
    {"chromium-browser", PageStyle::UrlFragment},
    {"google-chrome", PageStyle::UrlFragment},
    {"google-chrome-stable", PageStyle::UrlFragment},
    {"chrome", PageStyle::UrlFragment},
    {"msedge", PageStyle::UrlFragment},
    {"brave", PageStyle::UrlFragment},
    {"vivaldi", PageStyle::UrlFragment},
};

bool isPageNumber(const QString &page)
{
    bool ok = false;
    return page.toUInt(&ok) > 0 && ok && page == page.trimmed();
}

/// The viewer's file name without a final ".exe", in small letters.
QString programName(const QString &viewer)
{
    QString name = QFileInfo(viewer).fileName().toLower();
    if (name.endsWith(QStringLiteral(".exe")))
        name.chop(4);
    return name;
}

} // namespace

Command pdfCommand(const QString &viewer, const QString &pdf, const QString &page)
{
    const QString name = programName(viewer);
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
        case PageStyle::OpenAction:
            return {viewer,
                    {QStringLiteral("/n"), QStringLiteral("/a"), QStringLiteral("page=") + page, pdf}};
        }
    }
    return {viewer, {pdf}};
}

} // namespace platform
