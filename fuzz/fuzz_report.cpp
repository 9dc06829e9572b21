// The reader and writer of the report file.

#include "roundtrip.h"

#include "design_report/clsreport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::checkRoundTrip(data, size, [] { return std::make_unique<clsReport>(); });
    return 0;
}
