/*
 * Takes each measurement when it is first asked for and keeps it in an optional, so later calls
 * return the stored result without starting a child again. Single commands go through child, which
 * repeats them with bestOf. The other children are this program itself, started once: they repeat
 * the work on their own and print their best figures on one line. That line is split at single
 * spaces and its figures are counted before use, so a change to what a child prints has to be
 * matched here.
 */
#include "measurements.h"

#include <stdexcept>

Measurements::Measurements(const QString &program, const QString &file, const QString &deliverable, int runs)
    : m_program(program), m_file(file), m_deliverable(deliverable), m_runs(runs)
{
}

// The slot belongs to this object and is filled once, so the returned reference stays good as long
// as the object lives.
const ChildRun &Measurements::child(std::optional<ChildRun> &slot, const QStringList &command)
{
    if (!slot) {
        slot = bestOf(m_runs, command);
        if (!slot->succeeded)
            throw std::runtime_error("failed: " + command.join(QLatin1Char(' ')).toStdString());
    }
    return *slot;
}

const ChildRun &Measurements::read()
{
    return child(m_read, {m_program, QStringLiteral("--read"), m_file});
}

const ChildRun &Measurements::xmllint()
{
    // Without --valid, xmllint parses the file but does not check it against the DTD.
    return child(m_xmllint, {QStringLiteral("xmllint"), QStringLiteral("--noout"), m_file});
}

const ChildRun &Measurements::deliverableUsage()
{
    return child(m_usage, {QStringLiteral("du"), QStringLiteral("-s"), m_deliverable});
}

const Measurements::Opening &Measurements::reportOpening()
{
    if (!m_opening) {
        const ChildRun run =
            runChild({m_program, QStringLiteral("--open-report"), m_deliverable, QString::number(m_runs)});
        const QList<QByteArray> figures = run.output.trimmed().split(' ');
        // Five figures are expected, of which the first, a time, and the last, a count, are kept.
        if (!run.succeeded || figures.size() != 5)
            throw std::runtime_error("failed: the report editor's opening in a child");
        m_opening = Opening{figures[0].toDouble(), figures[4].toLong()};
    }
    return *m_opening;
}

const Measurements::InProcess &Measurements::readAndSave()
{
    if (!m_readAndSave) {
        // The child saves to a name of its own, so the report file that other measurements read
        // stays as it was.
        const QString out = m_file + QStringLiteral(".saved");
        const ChildRun run =
            runChild({m_program, QStringLiteral("--save"), m_file, out, QString::number(m_runs)});
        const QList<QByteArray> figures = run.output.trimmed().split(' ');
        if (!run.succeeded || figures.size() != 2)
            throw std::runtime_error("failed: the read and save in a child");
        m_readAndSave = InProcess{figures[0].toDouble(), figures[1].toDouble()};
    }
    return *m_readAndSave;
}

const Measurements::Grids &Measurements::indexGrids(GridKind kind)
{
    if (!m_indexGrids) {
        const ChildRun run = runChild({m_program, QStringLiteral("--grids"), QString::number(m_runs)});
        const QList<QByteArray> figures = run.output.trimmed().split(' ');
        // Two kinds, two sizes and three steps make 12 figures.
        if (!run.succeeded || figures.size() != 12)
            throw std::runtime_error("failed: the index grids in a child");
        // first is the index of a set's first figure: design starts at 0 (999 facilities) and 3
        // (30), construction at 6 and 9. The seconds become milliseconds, so 0.00025 is stored as
        // 0.25.
        auto times = [&](int first) {
            auto ms = [&](int i) { return figures[first + i].toDouble() * 1000.0; };
            return GridTimes{ms(0), ms(1), ms(2)};
        };
        m_indexGrids = std::array<Grids, 2>{Grids{times(0), times(3)}, Grids{times(6), times(9)}};
    }
    return (*m_indexGrids)[kind == GridKind::Design ? 0 : 1];
}

const Measurements::ListGrids &Measurements::listGrids(ListFileKind kind)
{
    constexpr int kFigures = 5; // of one kind and size, in the order of ListGridTimes
    if (!m_listGrids) {
        const ChildRun run = runChild({m_program, QStringLiteral("--listgrids"), QString::number(m_runs)});
        const QList<QByteArray> figures = run.output.trimmed().split(' ');
        if (!run.succeeded || figures.size() != 3 * 3 * kFigures)
            throw std::runtime_error("failed: the list grids in a child");
        // Here the argument counts whole sets of five, not figures: times(4) reads figures 20 to
        // 24, the drawing grids with 100 records.
        auto times = [&](int set) {
            auto ms = [&](int i) { return figures[set * kFigures + i].toDouble() * 1000.0; };
            return ListGridTimes{ms(0), ms(1), ms(2), ms(3), ms(4)};
        };
        std::array<ListGrids, 3> all;
        for (int k = 0; k < 3; ++k)
            all[std::size_t(k)] = ListGrids{times(3 * k), times(3 * k + 1), times(3 * k + 2)};
        m_listGrids = all;
    }
    // The enum's value is the index, so the order of ListFileKind must stay the order in which the
    // child goes through the kinds.
    return (*m_listGrids)[std::size_t(kind)];
}

const StartUpTimes &Measurements::startUp()
{
    if (!m_startUp)
        m_startUp = measureStartUp(startUpRuns());
    return *m_startUp;
}
