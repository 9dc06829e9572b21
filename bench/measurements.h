#pragma once
// The measurements that the rows of the benchmark compare, each taken once, when a row
// first asks for it.

#include "childrun.h"
#include "gridtimes.h"
#include "listgridtimes.h"
#include "startuptimes.h"

#include <QString>

#include <array>
#include <optional>

class Measurements
{
public:
    /// program: this benchmark's own executable, run again as a child for its work.
    Measurements(const QString &program, const QString &file, const QString &deliverable, int runs);

    /// The file read into the model, in a child process.
    const ChildRun &read();
    /// xmllint --noout on the file, in a child process.
    const ChildRun &xmllint();
    /// du -s on the deliverable that holds the file with every file it names.
    const ChildRun &deliverableUsage();

    /// The report editor opened on that deliverable in start mode 2, in a child: the time of
    /// its opening, and the number of named files that its check missed.
    struct Opening {
        double seconds = 0;
        long missingFiles = 0;
    };
    const Opening &reportOpening();

    /// Times taken inside one child: the read into the model and the save that follows.
    struct InProcess {
        double readSeconds = 0, saveSeconds = 0;
    };
    const InProcess &readAndSave();

    /// The steps of one kind's index grids with many and with few facilities, in
    /// milliseconds; both kinds are taken in one child.
    struct Grids {
        GridTimes many, few;
    };
    const Grids &indexGrids(GridKind kind);

    /// The steps of one kind's list grids with 999, 100 and 30 records, in milliseconds;
    /// the three kinds are taken in one child.
    struct ListGrids {
        ListGridTimes many, hundred, few;
    };
    const ListGrids &listGrids(ListFileKind kind);

    /// The program's start window against a bare Qt window, each started startUpRuns()
    /// times on a virtual X server.
    const StartUpTimes &startUp();
    int startUpRuns() const { return 4 * m_runs; }

private:
    const ChildRun &child(std::optional<ChildRun> &slot, const QStringList &command);

    QString m_program, m_file, m_deliverable;
    int m_runs;
    std::optional<ChildRun> m_read, m_xmllint, m_usage;
    std::optional<Opening> m_opening;
    std::optional<InProcess> m_readAndSave;
    std::optional<std::array<Grids, 2>> m_indexGrids;
    std::optional<std::array<ListGrids, 3>> m_listGrids;
    std::optional<StartUpTimes> m_startUp;
};
