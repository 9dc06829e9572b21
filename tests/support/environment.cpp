#include "support/environment.h"

#include <QtGlobal>

#include <ranges>

EnvironmentChange::~EnvironmentChange()
{
    // Latest first, so that a variable changed twice ends with the value it had at the start.
    for (const auto &[name, value] : std::views::reverse(m_old)) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void EnvironmentChange::set(const char *name, const QByteArray &value)
{
    keep(name);
    qputenv(name, value);
}

void EnvironmentChange::unset(const char *name)
{
    keep(name);
    qunsetenv(name);
}

void EnvironmentChange::keep(const char *name)
{
    m_old.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
}
