// The reader and writer of the design-services management file.

#include "roundtrip.h"

#include "design_index/designindex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::checkRoundTrip(
        data, size, [] { return std::make_unique<clsIndexD>(); }, fuzz::withMediaDefaults);
    return 0;
}
