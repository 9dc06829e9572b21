/*
 * Lets tests change file classes and the browser choice in the real registry and puts back what
 * they recorded on destruction. TestClasses holds a named mutex from construction to the end of
 * its cleanup, so test processes of one session take turns. Its constructor picks the root and
 * prefix that every later key is joined to; set and replaceDefault note what they create or
 * overwrite, and the destructor works from those notes.
 */
#include "support/classes_windows.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const wchar_t *wide(const QString &text)
{
    // wchar_t has 16 bits on Windows. The pointer lives only as long as the string, so a temporary
    // may be passed only within the call that uses it.
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

const QString kUserChoice =
    u"Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\http\\UserChoice"_s;

} // namespace

std::optional<QString> readRegistryValue(HKEY root, const QString &key, const QString &name)
{
    wchar_t buffer[2048];
    DWORD bytes = sizeof(buffer);
    // An empty name means the key's default value. A value that is missing, is no string or does
    // not fit the buffer gives nullopt.
    if (RegGetValueW(root, wide(key), name.isEmpty() ? nullptr : wide(name), RRF_RT_REG_SZ, nullptr, buffer,
                     &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    return QString::fromWCharArray(buffer);
}

bool writeRegistryValue(HKEY root, const QString &key, const QString &name, const QString &value, DWORD type)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExW(root, wide(key), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size is in bytes and includes the closing NUL: "abc" is written as 8 bytes.
    const LONG code = RegSetValueExW(opened, name.isEmpty() ? nullptr : wide(name), 0, type,
                                     reinterpret_cast<const BYTE *>(value.utf16()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
    RegCloseKey(opened);
    return code == ERROR_SUCCESS;
}

TestClasses::TestClasses() : m_turn(CreateMutexW(nullptr, FALSE, L"Local\\VelmoraTestClasses"))
{
    // An abandoned turn (a test that crashed) is taken as well.
    if (m_turn)
        WaitForSingleObject(m_turn, INFINITE);
    const QString probe = u".velmora-probe"_s;
    m_root = HKEY_CURRENT_USER;
    m_prefix = u"Software\\Classes\\"_s;
    writeRegistryValue(m_root, m_prefix + probe, {}, u"x"_s);
    // The per-user key is used only if a value written there shows up in the merged view of
    // HKEY_CLASSES_ROOT; otherwise keys go to that root directly, without a prefix.
    if (!readRegistryValue(HKEY_CLASSES_ROOT, probe, {})) {
        RegDeleteTreeW(m_root, wide(m_prefix + probe));
        m_root = HKEY_CLASSES_ROOT;
        m_prefix.clear();
    }
    RegDeleteTreeW(m_root, wide(m_prefix + probe));
}

TestClasses::~TestClasses()
{
    for (const auto &[key, value] : std::as_const(m_replaced)) {
        // No value here means that the key existed without a readable default, so the one written
        // by the test is deleted.
        if (value)
            writeRegistryValue(m_root, m_prefix + key, {}, *value);
        else
            RegDeleteKeyValueW(m_root, wide(m_prefix + key), nullptr);
    }
    // The deepest first, so that a key laid below one laid before goes with it either way.
    for (auto key = m_laid.crbegin(); key != m_laid.crend(); ++key)
        RegDeleteTreeW(m_root, wide(m_prefix + *key));
    if (m_turn) {
        ReleaseMutex(m_turn);
        CloseHandle(m_turn);
    }
}

bool TestClasses::exists(const QString &key) const
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(m_root, wide(m_prefix + key), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    RegCloseKey(opened);
    return true;
}

bool TestClasses::set(const QString &key, const QString &name, const QString &value, DWORD type)
{
    // The first key of the path that is not there yet: a key the system has (such as
    // Applications) stays, with all the other programs below it.
    const QStringList parts = key.split(u'\\');
    // With only Applications present, setting Applications\x.exe\shell notes Applications\x.exe,
    // whose removal takes shell along. Later keys below it find it there and add nothing until
    // they reach a missing level.
    for (qsizetype depth = 1; depth <= parts.size(); ++depth) {
        const QString part = parts.first(depth).join(u'\\');
        if (!exists(part)) {
            m_laid.append(part);
            break;
        }
    }
    return writeRegistryValue(m_root, m_prefix + key, name, value, type);
}

void TestClasses::remove(const QString &key)
{
    RegDeleteTreeW(m_root, wide(m_prefix + key));
}

bool TestClasses::replaceDefault(const QString &key, const QString &value)
{
    // Only the first replacement of a key saves its value; a second would otherwise save the
    // test's own value as the original.
    const bool known =
        m_laid.contains(key) || std::any_of(m_replaced.cbegin(), m_replaced.cend(),
                                            [&](const auto &kept) { return kept.first == key; });
    if (!known) {
        if (exists(key))
            m_replaced.append({key, readRegistryValue(m_root, m_prefix + key, {})});
        else
            m_laid.append(key);
    }
    return writeRegistryValue(m_root, m_prefix + key, {}, value);
}

TestBrowserChoice::TestBrowserChoice()
    : m_saved(readRegistryValue(HKEY_CURRENT_USER, kUserChoice, u"ProgId"_s))
{
}

TestBrowserChoice::~TestBrowserChoice()
{
    if (m_saved)
        writeRegistryValue(HKEY_CURRENT_USER, kUserChoice, u"ProgId"_s, *m_saved);
    else
        clear();
}

bool TestBrowserChoice::choose(const QString &type)
{
    // The write creates missing keys on the path, so this also works after clear.
    return writeRegistryValue(HKEY_CURRENT_USER, kUserChoice, u"ProgId"_s, type);
}

void TestBrowserChoice::clear()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(kUserChoice));
}
