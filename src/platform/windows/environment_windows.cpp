#include "platform/environment.h"
#include "platform/pathparts.h"

#include <QDir>

#include <vector>
#include <windows.h>

namespace platform::backend {

QString programFolder()
{
    // The path may be longer than MAX_PATH: grow the buffer until the whole path fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const auto size = static_cast<DWORD>(buffer.size());
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (n == 0)
            return QStringLiteral(".");
        if (n < size)
            return parentOf(QDir::toNativeSeparators(QString::fromWCharArray(buffer.data(), n)));
        buffer.resize(buffer.size() * 2);
    }
}

QString userTempFolder()
{
    return QDir::toNativeSeparators(QDir::tempPath()); // each user has a folder of their own
}

} // namespace platform::backend
