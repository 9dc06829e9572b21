// The reader and writer of the nine construction document files: the input is read
// under the root of each kind whose root name it holds (the others refuse it at once).

#include "roundtrip.h"

#include "construction_docs/clsconstruct.h"

#include <QByteArrayView>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int kind = 0; kind < kConstDocKindCount; ++kind) {
        clsConstruct probe;
        probe.fileKind(kind);
        if (!input.contains(probe.rootName().toLatin1()))
            continue;
        fuzz::checkRoundTrip(data, size, [kind] {
            auto model = std::make_unique<clsConstruct>();
            model->fileKind(kind);
            return model;
        });
    }
    return 0;
}
