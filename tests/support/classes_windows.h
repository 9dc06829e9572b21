#pragma once
// Test support: registry keys of file types that a test lays for the lookups to read.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <windows.h>

/// The default value (empty name) or a named value of a key; nullopt when it is missing.
std::optional<QString> readRegistryValue(HKEY root, const QString &key, const QString &name);

/// Sets a value, making the key where it is missing.
bool writeRegistryValue(HKEY root, const QString &key, const QString &name, const QString &value,
                        DWORD type = REG_SZ);

/// Keys laid for the classes that the lookups read: in the user's own classes, which
/// Windows shows through HKEY_CLASSES_ROOT; where the system does not (Wine), in the
/// classes root itself. What was laid goes at the end, and what was replaced comes back.
/// The classes are one for all programs of the user: tests that run side by side lay
/// theirs one after another, each waiting until the one before has put everything back.
class TestClasses
{
public:
    TestClasses();
    ~TestClasses();
    TestClasses(const TestClasses &) = delete;
    TestClasses &operator=(const TestClasses &) = delete;

    /// Sets a value; the keys that it makes are removed at the end with all below them.
    bool set(const QString &key, const QString &name, const QString &value, DWORD type = REG_SZ);
    void remove(const QString &key);

    /// Sets the default value of a key that the system may have; the value that it had
    /// before the first such call comes back at the end.
    bool replaceDefault(const QString &key, const QString &value);

private:
    bool exists(const QString &key) const;

    HANDLE m_turn;
    HKEY m_root;
    QString m_prefix;
    QStringList m_laid;
    QList<std::pair<QString, std::optional<QString>>> m_replaced;
};

/// The web browser that the user chose for web addresses, as a test sets it; what the
/// user had comes back at the end.
class TestBrowserChoice
{
public:
    TestBrowserChoice();
    ~TestBrowserChoice();
    TestBrowserChoice(const TestBrowserChoice &) = delete;
    TestBrowserChoice &operator=(const TestBrowserChoice &) = delete;

    /// Chooses the file type whose open command starts the browser.
    bool choose(const QString &type);
    /// Leaves no choice.
    void clear();

private:
    std::optional<QString> m_saved;
};
