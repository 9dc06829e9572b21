#include "platform/startupwork.h"

namespace platform::backend {

// The system's fonts need no loading ahead.
void loadFontConfiguration() {}

} // namespace platform::backend
