// The reader and writer of the drawing files.

#include "roundtrip.h"

#include "drawing/clsdraw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::checkRoundTrip(data, size, [] { return std::make_unique<clsDraw>(); });
    return 0;
}
