#pragma once
// A child process of the fault runs: started with its standard output on a pipe, so that
// the parent can wait for the line with which the child says where it stands, and then
// kill it or wait for its end.

#include <QByteArray>
#include <QStringList>

#include <sys/types.h>

class Child
{
public:
    /// Starts the command (a program and its arguments). started() is false when it could not.
    explicit Child(const QStringList &command);
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    bool started() const { return m_pid > 0; }
    /// Reads the child's output up to the line; false when the output ends before it.
    bool waitForLine(const QByteArray &line);
    /// Kills the child with SIGKILL and reaps it.
    void kill();
    /// Waits for the end of the child; true when it exited with 0.
    bool finish();
    /// True when the child had already ended (by itself) when it was killed or reaped.
    bool endedByItself() const { return m_endedByItself; }

private:
    void reap(bool killed);

    int m_out = -1;
    pid_t m_pid = -1;
    QByteArray m_output;
    int m_status = 0;
    bool m_endedByItself = false;
};
