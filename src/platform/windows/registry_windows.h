#pragma once
// Reading the registry, for reading only: a key that closes itself, and its string values.

#include <QString>

#include <windows.h>

namespace platform::windows {

/// A key opened with KEY_READ; closed when it goes.
class RegistryKey
{
public:
    /// Opens the subkey of the parent; code() tells whether it worked.
    RegistryKey(HKEY parent, const QString &subkey);
    ~RegistryKey();
    RegistryKey(const RegistryKey &) = delete;
    RegistryKey &operator=(const RegistryKey &) = delete;

    /// 0 when the key is open, else the system's error code (2 for a missing key).
    LONG code() const { return m_code; }

    /// Reads a string value (the default value for an empty name) into text, cut at its
    /// first NUL; 0 on success, else the system's error code. A value that is not a
    /// string is ERROR_INVALID_DATA.
    LONG read(const QString &name, QString &text) const;

private:
    HKEY m_key = nullptr;
    LONG m_code;
};

} // namespace platform::windows
