// The benchmark runs on POSIX systems only: it takes the child's figures from wait4.

#include "childrun.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

pid_t spawnWithOutput(const QStringList &command, int &out, bool quiet)
{
    std::vector<QByteArray> args;
    for (const QString &arg : command)
        args.push_back(QFile::encodeName(arg));
    // argv only borrows the bytes that args owns, so args has to stay alive and unchanged until
    // posix_spawnp has returned.
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order added, so the write end reaches standard output
    // before the originals are closed.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed right after this, on both outcomes: while it stayed open,
    // the read loop in runChild would never reach end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        return -1;
    }
    // The caller now owns the descriptor and the child: it has to close the one and wait for the
    // other.
    out = pipe[0];
    return pid;
}

ChildRun runChild(const QStringList &command)
{
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    int output = -1;
    const pid_t pid = spawnWithOutput(command, output);
    if (pid < 0)
        return run;
    char buffer[4096];
    // The pipe is drained before the wait, since a child blocked on a full pipe would never exit.
    // An interrupted read is retried; another error ends the loop.
    for (ssize_t n; (n = ::read(output, buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            if (run.output.isEmpty())
                run.firstOutputSeconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            run.output.append(buffer, n);
        } else if (errno != EINTR)
            break;
    }
    ::close(output);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.megabytes = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

ChildRun bestOf(int runs, const QStringList &command)
{
    ChildRun best;
    for (int i = 0; i < runs; ++i) {
        ChildRun run = runChild(command);
        if (!run.succeeded)
            return run;
        // The first run is taken as it is, because best still holds zeros that std::min would
        // keep. Runs of 2.0, 1.5 and 1.8 s give 1.5.
        if (i > 0) {
            run.seconds = std::min(run.seconds, best.seconds);
            run.megabytes = std::min(run.megabytes, best.megabytes);
        }
        best = std::move(run);
    }
    return best;
}
