#pragma once
// The lock that keeps a user from running the program twice at once. It belongs to
// the user (another user's instance does not hold it) and goes with the process that
// holds it, however that process ends.

#include <QString>

#include <memory>

namespace platform {

class InstanceLock
{
public:
    enum class State {
        Taken,      ///< this process holds the lock
        Busy,       ///< another running instance of the user holds it
        Unavailable ///< the lock could not be made (no place for it, or a stranger's file there)
    };

    /// Tries to take the lock of the name, without waiting.
    explicit InstanceLock(const QString &name);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State state() const { return m_state; }

private:
    struct Handle;
    std::unique_ptr<Handle> m_handle;
    State m_state = State::Unavailable;
};

} // namespace platform
