#pragma once
// Work that the program's first window needs of the system, done on a thread of its own
// while the toolkit starts: the code page tables, and on systems where fonts are found
// through a configuration that takes long to load, that configuration.

#include <thread>

namespace platform {

class StartUpWork
{
public:
    /// Starts the work; make this before the application object, so that the two overlap.
    StartUpWork();
    /// Waits for the work to end.
    ~StartUpWork();
    StartUpWork(const StartUpWork &) = delete;
    StartUpWork &operator=(const StartUpWork &) = delete;

private:
    std::thread m_thread;
};

namespace backend {
/// Loads the system's font configuration, where it has one; safe beside the toolkit's
/// own use of it.
void loadFontConfiguration();
} // namespace backend

} // namespace platform
