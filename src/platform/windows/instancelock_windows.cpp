#include "platform/instancelock.h"

#include <memory>
#include <windows.h>
// after windows.h, whose declarations it needs
#include <sddl.h>

namespace platform {

// The lock is a named mutex: the system removes it with the last handle, which closes
// at any end of the process.
struct InstanceLock::Handle {
    HANDLE mutex = nullptr;
    ~Handle()
    {
        if (mutex)
            CloseHandle(mutex);
    }
};

namespace {

/// The running user's security identifier ("S-1-5-21-..."); empty when it cannot be had.
QString userSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    const std::unique_ptr<void, decltype(&CloseHandle)> tokenGuard(token, &CloseHandle);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size == 0)
        return {};
    const auto buffer = std::make_unique<BYTE[]>(size);
    if (!GetTokenInformation(token, TokenUser, buffer.get(), size, &size))
        return {};
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.get())->User.Sid, &text))
        return {};
    QString sid = QString::fromWCharArray(text);
    LocalFree(text);
    return sid;
}

} // namespace

InstanceLock::InstanceLock(const QString &name) : m_handle(std::make_unique<Handle>())
{
    const QString sid = userSid();
    if (sid.isEmpty())
        return;
    // In the session's own namespace, and named for the user: another user's instance,
    // in this session or another, holds a mutex of another name.
    const QString mutexName = QStringLiteral("Local\\") + QString(name).replace(u'\\', u'_') + u'-' + sid;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(mutexName.utf16()));
    if (!mutex)
        return; // a stranger's object of that name, or no means to make one
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        m_state = State::Busy;
        return;
    }
    m_handle->mutex = mutex;
    m_state = State::Taken;
}

InstanceLock::~InstanceLock() = default;

} // namespace platform
