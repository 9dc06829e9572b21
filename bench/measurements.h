#pragma once
// The measurements that the rows of the benchmark compare, each taken once, when a row
// first asks for it.

#include "childrun.h"

#include <QString>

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

private:
    const ChildRun &child(std::optional<ChildRun> &slot, const QStringList &command);

    QString m_program, m_file;
    int m_runs;
    std::optional<ChildRun> m_read, m_xmllint;
    std::optional<InProcess> m_readAndSave;
};
