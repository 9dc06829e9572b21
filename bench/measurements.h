#pragma once
// The measurements that the rows of the benchmark compare, each taken once, when a row
// first asks for it.

#include "childrun.h"
#include "gridtimes.h"

#include <QString>

#include <array>
#include <optional>

class Measurements
{
public:
    /// program: this benchmark's own executable, run again as a child for its work.
    Measurements(const QString &program, const QString &file, int runs);

    /// The file read into the model, in a child process.
    const ChildRun &read();
    /// xmllint --noout on the file, in a child process.
    const ChildRun &xmllint();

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

private:
    const ChildRun &child(std::optional<ChildRun> &slot, const QStringList &command);

    QString m_program, m_file;
    int m_runs;
    std::optional<ChildRun> m_read, m_xmllint;
    std::optional<InProcess> m_readAndSave;
    std::optional<std::array<Grids, 2>> m_indexGrids;
};
