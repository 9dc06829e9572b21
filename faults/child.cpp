/*
 * Runs one child process and tracks it until it is reaped, which happens once, by kill(), finish()
 * or the destructor.
 */
#include "child.h"

#include "childrun.h"

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

// m_out is declared before m_pid, so its -1 is set before the spawn stores the descriptor there.
Child::Child(const QStringList &command) : m_pid(spawnWithOutput(command, m_out)) {}

Child::~Child()
{
    if (m_pid > 0)
        kill();
    if (m_out >= 0)
        ::close(m_out);
}

bool Child::waitForLine(const QByteArray &line)
{
    const QByteArray wanted = line + '\n';
    char buffer[256];
    // Output accumulates across reads, so a line split between two of them is still found.
    while (!m_output.contains(wanted)) {
        const ssize_t n = ::read(m_out, buffer, sizeof buffer);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        m_output.append(buffer, n);
    }
    return true;
}

void Child::reap(bool killed)
{
    // A child that ended by itself before the signal reports its own exit status.
    while (::waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {
    }
    m_endedByItself = !killed || !WIFSIGNALED(m_status) || WTERMSIG(m_status) != SIGKILL;
    // Marks the child as reaped, so that no later signal reaches a reused process id.
    m_pid = -1;
}

void Child::kill()
{
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    reap(true);
}

bool Child::finish()
{
    if (m_pid > 0)
        reap(false);
    return WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0;
}
