// The benchmark runs on POSIX systems only: the X server and the environment of the children.

#include "startuptimes.h"

#include "childrun.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

/// An Xvfb on a free display, for as long as the object lives. The server names the display
/// it took once it accepts clients.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        int out = -1;
        m_pid =
            spawnWithOutput({QStringLiteral("Xvfb"), QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1366x768x24"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                            out, true);
        if (m_pid < 0)
            throw std::runtime_error("cannot start Xvfb");
        char c = 0;
        while (::read(out, &c, 1) == 1 && c != '\n')
            m_number.append(c);
        ::close(out);
        if (c != '\n' || m_number.isEmpty()) {
            stop();
            throw std::runtime_error("Xvfb did not come up");
        }
    }
    ~VirtualDisplay() { stop(); }
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    QByteArray name() const { return ':' + m_number; }

private:
    void stop()
    {
        ::kill(m_pid, SIGTERM);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    pid_t m_pid = -1;
    QByteArray m_number;
};

/// Sets an environment variable for the children started while the object lives.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value) : m_name(name)
    {
        if (const char *old = std::getenv(name))
            m_old = QByteArray(old);
        ::setenv(name, value.constData(), 1);
    }
    ~ScopedVariable()
    {
        if (m_old)
            ::setenv(m_name, m_old->constData(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_old;
};

/// The time until the program wrote that its window is up, in milliseconds.
double shownAfter(const char *program)
{
    const ChildRun run = runChild({QString::fromUtf8(program)});
    if (!run.succeeded || run.output != "shown\n")
        throw std::runtime_error(std::string("failed: ") + program);
    return run.firstOutputSeconds * 1000.0;
}

} // namespace

StartUpTimes measureStartUp(int runs)
{
    const VirtualDisplay display;
    // A runtime folder of their own: the program's instance lock lies there, and a copy
    // of the program that the user runs holds the user's.
    const QTemporaryDir runtime;
    if (!runtime.isValid())
        throw std::runtime_error("cannot make a runtime folder");
    const ScopedVariable displayVariable("DISPLAY", display.name());
    const ScopedVariable platformVariable("QT_QPA_PLATFORM", "xcb");
    const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    StartUpTimes best{1e9, 1e9};
    for (int i = 0; i < runs; ++i) {
        best.bareWindow = std::min(best.bareWindow, shownAfter(VELMORA_BARE_WINDOW_PROGRAM));
        best.startWindow = std::min(best.startWindow, shownAfter(VELMORA_START_WINDOW_PROGRAM));
    }
    return best;
}
