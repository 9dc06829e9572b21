// The reader and writer of the construction-works management file.

#include "roundtrip.h"

#include "construction_index/constructionindex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::checkRoundTrip(
        data, size, [] { return std::make_unique<clsIndexC>(); }, fuzz::withMediaDefaults);
    return 0;
}
