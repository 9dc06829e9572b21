/*
 * Builds a report deliverable on disk and times how long the list editor takes to open it. The
 * names of the empty files are computed from record numbers and must match those in the copied
 * XML, or the check finds files missing. The timing half expects a root laid out beforehand, sets
 * up the shared globals, and gives each editor one shell object that answers for three interfaces.
 */
#include "reportopening.h"

#include "common/deliverytables.h"
#include "common/globals.h"
#include "common/xmllimits.h"
#include "design_report/reportwindow.h"
#include "editor/list/listeditor.h"
#include "platform/environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

/// The names that the largest report file gives its documents and their original files.
QString documentName(int d)
{
    // Records count from 0 and names from 1: d = 0 gives R001.PDF, d = 41 gives R042.PDF.
    return QStringLiteral("R%1.PDF").arg(d + 1, 3, 10, QLatin1Char('0'));
}

QString originalName(int d, int o)
{
    // The extension cycles with the original's index: d = 0, o = 5 gives 5 % 4 = 1, hence
    // R001O06.XLS.
    static const char *const extensions[] = {"JWW", "XLS", "DOC", "DAT"};
    return QStringLiteral("R%1O%2.%3")
        .arg(d + 1, 3, 10, QLatin1Char('0'))
        .arg(o + 1, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(extensions[o % 4]));
}

bool touch(const QString &path)
{
    // Opening an existing file for writing would truncate it, so it is left alone; a repeated
    // layout creates only what is missing.
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

/// The shell of the bench: the deliverable's root and what the opening asks of it.
struct BenchShell : editor::Shell, editor::Deliverable, editor::MenuCallbacks {
    QString root;

    editor::Deliverable &deliverable() override { return *this; }
    editor::MenuCallbacks &menu() override { return *this; }
    void showCheckResult(QWidget *) override {}
    void showListSelect(QWidget *, editor::IndexInputs &) override {}
    QIcon exitPicture() override { return {}; }

    int pressedButton() const override { return kDesignServices; }
    QString rootFolder() const override { return root; }
    bool fncMkUnderDir(const QString &, int, int) override { return false; }
    bool fncChkcmdOk2(int) override { return false; }
    bool fncChkDTDFile(const QString &strDir, const QString &strKind) override
    {
        // A null place answers false before its paths are asked for.
        const DeliveryPlace *place = placeOfFolder(strKind);
        return place && QFileInfo::exists(place->xmlPath(strDir)) &&
               QFileInfo::exists(place->dtdPath(strDir));
    }
    bool fncCopyFile(const QString &, const QString &) override { return false; }
    bool fncCopyDTDFile(const QString &, const QString &) override { return false; }
    bool fncCreateXML(const QString &, int) override { return false; }
    QString SetTMPXMLDirectory(bool) override { return {}; }

    void setCancle(int) override {}
    void SetAllNodesBold() override {}
    void mGamenOpen(int, const QString &) override {}
    QString menuTag() const override { return {}; }
    void setMenuEnabled(bool) override {}
};

} // namespace

bool layOutReportDeliverable(const QString &file, const QString &root)
{
    const QString folder = root + QStringLiteral("/REPORT/");
    if (!QDir().mkpath(folder + QStringLiteral("ORG")))
        return false;
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(folder + QStringLiteral("REPORT.XML"));
    if (!QFile::copy(file, folder + QStringLiteral("REPORT.XML")))
        return false;
    QFile::remove(folder + QStringLiteral("REP_B02.DTD"));
    if (!QFile::copy(QFileInfo(file).dir().filePath(QStringLiteral("REP_B02.DTD")),
                     folder + QStringLiteral("REP_B02.DTD")))
        return false;
    for (int d = 0; d < kMaxTopRecords; ++d) {
        if (!touch(folder + documentName(d)))
            return false;
        for (int o = 0; o < kMaxNestedRecords; ++o) {
            if (!touch(folder + QStringLiteral("ORG/") + originalName(d, o)))
                return false;
        }
    }
    return true;
}

int reportOpeningChild(int argc, char *argv[], const QString &root, int runs)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The code lists of the grids come from the program's own data.
    platform::setProgramFolder(QString::fromUtf8(VELMORA_SHIPPED_DTD_FOLDER "/.."));
    resetGlobals();
    fillFolderTables();
    g_nStartMode = kModeInspect;
    BenchShell shell;
    shell.root = QDir(root).absolutePath() + QLatin1Char('/');
    g_strRootFolder = shell.root;
    // Starts above any real time, so the first run replaces it.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        {
            ListEditor editor(reportKind(), shell, nullptr);
            editor.load();
            // The clock is read before the editor goes out of scope, so its destruction is not
            // timed. Runs of 0.52, 0.48 and 0.50 s give 0.48.
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::printf("%.6f %ld %ld %ld %ld\n", best, g_errCount.required, g_errCount.character, g_errCount.length,
                g_errCount.file);
    return 0;
}
