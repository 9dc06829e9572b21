#pragma once
// Test support: environment variables changed for a while.

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

/// Sets or unsets environment variables for its lifetime; each takes back the value it had
/// (or is unset again) when the object goes, however the test ends.
class EnvironmentChange
{
public:
    EnvironmentChange() = default;
    ~EnvironmentChange();
    EnvironmentChange(const EnvironmentChange &) = delete;
    EnvironmentChange &operator=(const EnvironmentChange &) = delete;

    void set(const char *name, const QByteArray &value);
    void unset(const char *name);

private:
    void keep(const char *name);

    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_old;
};
