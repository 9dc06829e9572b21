#pragma once
// The start-up row's figures: the time from the program's start until its start window is
// up, and the same for a bare Qt window, both on a virtual X server of the benchmark's own.

struct StartUpTimes {
    double startWindow = 0; ///< milliseconds, the best of the runs
    double bareWindow = 0;  ///< milliseconds, the best of the runs
};

/// Starts Xvfb, runs each of the two programs `runs` times, in turn, and stops the server.
/// Throws when the server does not come up or a program fails.
StartUpTimes measureStartUp(int runs);
