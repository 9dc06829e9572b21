#pragma once
// Running a command as a child process and taking its wall time and peak memory, as
// the kernel counts them for the child alone.

#include <QByteArray>
#include <QStringList>

#include <sys/types.h>

struct ChildRun {
    double seconds = 0;            ///< from its start to its end
    double firstOutputSeconds = 0; ///< from its start to the first byte of its output
    double megabytes = 0;          ///< its peak resident memory
    bool succeeded = false;        ///< it ran and exited with 0
    QByteArray output;             ///< what it wrote to its standard output
};

/// Starts the command (a program and its arguments, the program looked up on PATH) with
/// its standard output on a pipe: the child's id and, in out, the pipe's reading end.
/// -1 when it could not be started. A quiet child's standard error goes nowhere.
pid_t spawnWithOutput(const QStringList &command, int &out, bool quiet = false);

/// Runs the command and waits for it.
ChildRun runChild(const QStringList &command);

/// Runs the command several times: the shortest time and the smallest peak of the runs,
/// the output of the last. Fails when any run fails.
ChildRun bestOf(int runs, const QStringList &command);
