// The reader of the code lists. It has no writer: the input must read or be refused,
// without a crash or a hang.

#include "roundtrip.h"

#include "common/codefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString input = fuzz::scratchFile(QStringLiteral("code.txt"));
    fuzz::writeInput(input, data, size);
    QList<CodeRecord> table;
    readCodeFile(input, table);
    return 0;
}
