#pragma once
// Work that the program's first window needs of the system, done on threads of their own
// while the toolkit starts: the code page tables, on systems where fonts are found through a
// configuration that takes long to load, that configuration, and on desktops with a message
// bus, the connection to it.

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
    std::thread m_busThread;
};

namespace backend {
/// Loads the system's font configuration, where it has one; safe beside the toolkit's
/// own use of it.
void loadFontConfiguration();
/// Makes the toolkit's connection to the desktop's message bus, where the system has one;
/// safe beside the toolkit's own use of it.
void connectToBus();
} // namespace backend

} // namespace platform
