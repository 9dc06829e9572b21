#include "platform/startupwork.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

namespace platform::backend {

// The first text that the toolkit lays out loads the configuration otherwise: several
// milliseconds of reading and parsing files, on the way to the first window. The library
// keeps one configuration for the process and takes the one loaded first.
void loadFontConfiguration()
{
    FcInit();
}

// The toolkit's accessibility support connects to the session bus when the first widget
// is made, and waits for it; where no bus runs yet, the bus library first starts one for
// the display, a child process and several milliseconds. The toolkit keeps one connection
// for the process: asked for here, it is made while the toolkit starts.
void connectToBus()
{
    QDBusConnection::sessionBus();
}

} // namespace platform::backend
