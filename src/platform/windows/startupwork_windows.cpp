#include "platform/startupwork.h"

namespace platform::backend {

// The system's fonts need no loading ahead.
void loadFontConfiguration() {}

// Nor has the system a message bus that the toolkit waits for.
void connectToBus() {}

} // namespace platform::backend
