// The benchmark. Without arguments it writes the largest legal report file, checks it
// against its DTD, times the program's start-up against a bare Qt window's (two small
// programs of its own, in startup/) and prints each row: the figure, its reference, their
// ratio and whether the row holds. It exits with 1 when a row does not hold.
//
//   velmora_bench [--runs N] [--folder DIR]
//
// It runs itself again as a child for all work on the file, so that its own memory
// stays small: a child's peak, as the kernel counts it, is never below the peak of the
// process that started it.
//   velmora_bench --generate FILE        writes the largest legal report file
//   velmora_bench --read FILE            reads the file into the model, prints its counts
//   velmora_bench --save FILE OUT RUNS   reads and saves RUNS times, prints the best times
//   velmora_bench --open-report ROOT RUNS  opens the report editor on the deliverable in start
//                                        mode 2, prints the best time and the faults counted
//   velmora_bench --grids RUNS           times the steps of both kinds' index grids, with 999
//                                        and with 30 facilities, on the offscreen platform
//   velmora_bench --listgrids RUNS       times the steps of the three kinds' list grids, with 999,
//                                        100 and 30 records, on the offscreen platform

#include "childrun.h"
#include "gridtimes.h"
#include "largestreport.h"
#include "listgridtimes.h"
#include "reportopening.h"
#include "rows.h"
#include "tool.h"

#include "common/xmllimits.h"
#include "controls/messagebox.h"
#include "design_report/clsreport.h"
#include "platform/environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>

#include <sys/resource.h>

namespace {

// A terminal shows a CJK character two columns wide: pad by what it shows, so that the
// Japanese names of some rows line up with the others.
QString paddedToColumns(const QString &text, int columns)
{
    int shown = 0;
    for (const QChar c : text)
        shown += c.unicode() >= 0x2E80 ? 2 : 1;
    return text + QString(std::max(0, columns - shown), QLatin1Char(' '));
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int readChild(const QString &file)
{
    clsReport report;
    if (!report.readXml(file))
        return 1;
    qsizetype originals = 0, reserves = 0;
    for (const ListRecord &document : report.documents()) {
        originals += qsizetype(document.originals.size());
        reserves += qsizetype(document.reserves.size());
    }
    print(QStringLiteral("%1 %2 %3").arg(report.documents().size()).arg(originals).arg(reserves));
    return 0;
}

/// saveXml with the flush to the disk left aside: the bytes as the writer produces them,
/// written out.
bool saveWithoutFlush(const clsReport &report, const QString &path)
{
    const QByteArray content = report.xmlBytes();
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

int saveChild(const QString &file, const QString &out, int runs)
{
    double read = 1e9, save = 1e9;
    for (int i = 0; i < runs; ++i) {
        clsReport report;
        auto start = std::chrono::steady_clock::now();
        if (!report.readXml(file))
            return 1;
        read = std::min(read, secondsSince(start));
        start = std::chrono::steady_clock::now();
        if (!saveWithoutFlush(report, out))
            return 1;
        save = std::min(save, secondsSince(start));
    }
    print(QStringLiteral("%1 %2").arg(read, 0, 'f', 6).arg(save, 0, 'f', 6));
    return 0;
}

QString figureText(double value, Unit unit)
{
    switch (unit) {
    case Unit::Seconds:
        return QString::number(value, 'f', 3) + QStringLiteral(" s");
    case Unit::Milliseconds:
        return QString::number(value, 'f', 3) + QStringLiteral(" ms");
    default:
        return QString::number(value, 'f', 1) + QStringLiteral(" MB");
    }
}

/// Each step many times (runs x 20) on the grids of each kind with many and with few
/// facilities: design 999, design 30, construction 999, construction 30.
int gridsChild(int argc, char *argv[], int runs)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repetitions = 20 * runs;
    QStringList figures;
    for (GridKind kind : {GridKind::Design, GridKind::Construction}) {
        for (int facilities : {999, 30}) {
            const GridTimes times = measureIndexGrids(kind, facilities, repetitions);
            for (double seconds : {times.edit, times.change, times.insert})
                figures << QString::number(seconds, 'f', 9);
        }
    }
    print(figures.join(QLatin1Char(' ')));
    return 0;
}

/// The steps of the list grids of each kind with 999, 100 and 30 records: the light ones
/// runs x 20 times, the heavy ones runs times.
int listGridsChild(int argc, char *argv[], int runs)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The shipped code lists fill the drop-down lists, as in the program folder.
    platform::setProgramFolder(QFileInfo(QString::fromUtf8(VELMORA_SHIPPED_DTD_FOLDER)).path());
    QStringList figures;
    for (ListFileKind kind : {ListFileKind::Report, ListFileKind::Drawing, ListFileKind::Construction}) {
        for (int records : {999, 100, 30}) {
            const ListGridTimes t = measureListGrids(kind, records, 20 * runs, runs);
            for (double seconds : {t.edit, t.insert, t.clear, t.drop, t.deleteRows})
                figures << QString::number(seconds, 'f', 9);
        }
    }
    print(figures.join(QLatin1Char(' ')));
    return 0;
}

/// Has the file written, puts its DTD beside it and checks it; the file's facts, or an
/// exception.
QString prepare(const QString &program, const QString &file)
{
    if (!runChild({program, QStringLiteral("--generate"), file}).succeeded)
        throw std::runtime_error("cannot write the report file");
    const QString dtd = QFileInfo(file).dir().filePath(QStringLiteral("REP_B02.DTD"));
    QFile::remove(dtd);
    if (!QFile::copy(QString::fromUtf8(VELMORA_SHIPPED_DTD_FOLDER "/REP_B02.DTD"), dtd))
        throw std::runtime_error("cannot copy the DTD beside the report file");
    if (!runChild({QStringLiteral("xmllint"), QStringLiteral("--valid"), QStringLiteral("--noout"), file})
             .succeeded)
        throw std::runtime_error("the report file does not pass its DTD");
    return QStringLiteral("%1 (%2 MB), valid against REP_B02.DTD")
        .arg(file)
        .arg(double(QFileInfo(file).size()) / (1024.0 * 1024.0), 0, 'f', 1);
}

int bench(const QString &program, const QString &folder, int runs)
{
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("REPORT.XML"));
    print(QStringLiteral("Largest legal report file: ") + prepare(program, file));

    const QString deliverable = QDir(folder).filePath(QStringLiteral("deliverable"));
    if (!layOutReportDeliverable(file, deliverable))
        throw std::runtime_error("cannot lay out the deliverable of the report file");
    print(QStringLiteral("Its deliverable: %1, with the %2 files that it names.")
              .arg(deliverable)
              .arg(kMaxTopRecords * (1 + kMaxNestedRecords)));

    Measurements measurements(program, file, deliverable, runs);
    const QString expected =
        QStringLiteral("%1 %2 %2").arg(kMaxTopRecords).arg(kMaxTopRecords * kMaxNestedRecords);
    const QString counts = QString::fromUtf8(measurements.read().output.trimmed());
    if (counts != expected)
        throw std::runtime_error("the model holds " + counts.toStdString() + ", not " +
                                 expected.toStdString());
    print(QStringLiteral("The model holds %1 documents, %2 original files and %2 予備 entries.")
              .arg(kMaxTopRecords)
              .arg(kMaxTopRecords * kMaxNestedRecords));
    print(QStringLiteral("Best of %1 runs, each in a child process of its own (the save in the same child as "
                         "its read).")
              .arg(runs));
    print(
        QStringLiteral("Start-up: best of %1 starts of each program, in turn, on an X server of the "
                       "benchmark's own (Xvfb, no window manager), until the window is exposed and painted.")
            .arg(measurements.startUpRuns()));

    print(QStringLiteral("\n%1 %2   %3 %4  %5")
              .arg(QStringLiteral("work"), -46)
              .arg(QStringLiteral("figure"), 10)
              .arg(QStringLiteral("reference"), -31)
              .arg(QStringLiteral("ratio"), 6)
              .arg(QStringLiteral("holds")));
    if (measurements.reportOpening().missingFiles != 0)
        throw std::runtime_error("the report editor's check missed files that are there");
    bool allHold = true;
    for (const Row &row : benchRows()) {
        const double figure = row.figure(measurements);
        const double reference = row.referenceFigure(measurements);
        const double ratio = figure / reference;
        const bool holds = ratio <= row.limit;
        allHold = allHold && holds;
        print(QStringLiteral("%1 %2   %3 %4  %5 (at most %6)")
                  .arg(paddedToColumns(QString::fromUtf8(row.work), 46))
                  .arg(figureText(figure, row.unit), 10)
                  .arg(QString::fromUtf8(row.reference) + QStringLiteral(": ") +
                           figureText(reference, row.unit),
                       -31)
                  .arg(QString::number(ratio, 'f', 2), 6)
                  .arg(holds ? QStringLiteral("yes") : QStringLiteral("NO"))
                  .arg(row.limit, 0, 'f', 2));
    }
    // A child's peak is counted from at least the peak of this process at its start.
    rusage own{};
    ::getrusage(RUSAGE_SELF, &own);
    print(QStringLiteral("\nThe benchmark's own peak memory, below which no child is measured: %1")
              .arg(figureText(double(own.ru_maxrss) / 1024.0, Unit::Megabytes)));
    return allHold ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    printMessageBoxes();
    const QStringList args = argumentsOf(argc, argv);
    const QString program = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    try {
        if (args.size() == 2 && args[0] == QStringLiteral("--generate"))
            return writeLargestReport(args[1]) ? 0 : 1;
        if (args.size() == 2 && args[0] == QStringLiteral("--read"))
            return readChild(args[1]);
        if (args.size() == 3 && args[0] == QStringLiteral("--open-report"))
            return reportOpeningChild(argc, argv, args[1], std::max(1, args[2].toInt()));
        if (args.size() == 2 && args[0] == QStringLiteral("--grids"))
            return gridsChild(argc, argv, std::max(1, args[1].toInt()));
        if (args.size() == 2 && args[0] == QStringLiteral("--listgrids"))
            return listGridsChild(argc, argv, std::max(1, args[1].toInt()));
        if (args.size() == 4 && args[0] == QStringLiteral("--save"))
            return saveChild(args[1], args[2], std::max(1, args[3].toInt()));
        int runs = 5;
        QString folder = QFileInfo(program).dir().filePath(QStringLiteral("largest"));
        for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
            if (args[i] == QStringLiteral("--runs"))
                runs = std::max(1, args[i + 1].toInt());
            else if (args[i] == QStringLiteral("--folder"))
                folder = args[i + 1];
            else
                throw std::runtime_error("usage: velmora_bench [--runs N] [--folder DIR]");
        }
        if (args.size() % 2 != 0)
            throw std::runtime_error("usage: velmora_bench [--runs N] [--folder DIR]");
        return bench(program, folder, runs);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "velmora_bench: %s\n", error.what());
        return 2;
    }
}
