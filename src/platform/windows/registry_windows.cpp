#include "platform/windows/registry_windows.h"

#include <algorithm>
#include <vector>

namespace platform::windows {

namespace {

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

} // namespace

RegistryKey::RegistryKey(HKEY parent, const QString &subkey)
    : m_code(RegOpenKeyExW(parent, wide(subkey), 0, KEY_READ, &m_key))
{
    if (m_code != ERROR_SUCCESS)
        m_key = nullptr;
}

RegistryKey::~RegistryKey()
{
    if (m_key)
        RegCloseKey(m_key);
}

LONG RegistryKey::read(const QString &name, QString &text) const
{
    if (!m_key)
        return m_code;
    const wchar_t *valueName = name.isEmpty() ? nullptr : wide(name);
    // The value may grow between the two calls: ask again until it fits.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        DWORD type = 0;
        auto bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        const LONG code = RegQueryValueExW(m_key, valueName, nullptr, &type,
                                           reinterpret_cast<BYTE *>(buffer.data()), &bytes);
        if (code == ERROR_MORE_DATA) {
            buffer.resize(bytes / sizeof(wchar_t) + 1);
            continue;
        }
        if (code != ERROR_SUCCESS)
            return code;
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            return ERROR_INVALID_DATA;
        const auto *begin = buffer.data();
        const auto *end = begin + bytes / sizeof(wchar_t);
        const auto *nul = std::find(begin, end, L'\0');
        text = QString::fromWCharArray(begin, nul - begin);
        return ERROR_SUCCESS;
    }
}

} // namespace platform::windows
