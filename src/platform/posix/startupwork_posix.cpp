#include "platform/startupwork.h"

#include <fontconfig/fontconfig.h>

namespace platform::backend {

// The first text that the toolkit lays out loads the configuration otherwise: several
// milliseconds of reading and parsing files, on the way to the first window. The library
// keeps one configuration for the process and takes the one loaded first.
void loadFontConfiguration()
{
    FcInit();
}

} // namespace platform::backend
