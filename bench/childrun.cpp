// The benchmark runs on POSIX systems only: it takes the child's figures from wait4.

#include "childrun.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

ChildRun runChild(const QStringList &command)
{
    ChildRun run;
    std::vector<QByteArray> args;
    for (const QString &arg : command)
        args.push_back(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            run.output.append(buffer, n);
        else if (errno != EINTR)
            break;
    }
    ::close(out[0]);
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
        if (i > 0) {
            run.seconds = std::min(run.seconds, best.seconds);
            run.megabytes = std::min(run.megabytes, best.megabytes);
        }
        best = std::move(run);
    }
    return best;
}
