/*
 * Lays out the fixtures with Win32 calls, where access is a matter of attributes and access lists
 * instead of permission bits. Paths pass through wide() on their way to the system, and security
 * identifiers travel as raw buffers that must outlive the pointers into them. Helpers that return
 * text give the reason why something cannot be had, while the void ones report through QVERIFY and
 * QCOMPARE, which leave only the helper itself.
 */
#include "support/fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <aclapi.h>
#include <cstring>
#include <sddl.h>
#include <vector>
#include <windows.h>
#include <winioctl.h>

namespace {

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

DWORD attributesOf(const QString &path)
{
    return GetFileAttributesW(wide(path).c_str());
}

void setAttribute(const QString &path, DWORD attribute, bool on)
{
    const DWORD old = attributesOf(path);
    // INVALID_FILE_ATTRIBUTES has all bits set; stopping here keeps it from being written back as
    // attributes.
    QVERIFY(old != INVALID_FILE_ATTRIBUTES);
    DWORD now = on ? old | attribute : old & ~attribute;
    // Clearing the only attribute leaves 0. Windows expresses "no attributes" as
    // FILE_ATTRIBUTE_NORMAL, which is valid only when it stands alone.
    if (now == 0)
        now = FILE_ATTRIBUTE_NORMAL;
    QVERIFY(SetFileAttributesW(wide(path).c_str(), now));
}

/// The security identifier of the user who runs the test.
std::vector<char> currentUser()
{
    HANDLE token = nullptr;
    std::vector<char> buffer;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return buffer;
    DWORD size = 0;
    // This first call has no buffer and is expected to fail; it only yields the size needed for
    // the second.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    buffer.resize(size);
    if (!GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
        buffer.clear();
    CloseHandle(token);
    // The buffer holds a TOKEN_USER followed by the identifier that it points to. It is empty when
    // the token could not be opened or read.
    return buffer;
}

// The result points into the user's buffer: the vector must not be empty and must outlive the
// pointer.
PSID sidOf(const std::vector<char> &user)
{
    return reinterpret_cast<const TOKEN_USER *>(user.data())->User.Sid;
}

/// The owner and access list of an entry; the descriptor is freed with LocalFree.
struct Security {
    // owner and dacl point into the descriptor and are not freed on their own. That is also why
    // copying is deleted: two objects would free one descriptor.
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    bool valid = false;
    explicit Security(const QString &path)
    {
        valid = GetNamedSecurityInfoW(wide(path).c_str(), SE_FILE_OBJECT,
                                      OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                                      &dacl, nullptr, &descriptor) == ERROR_SUCCESS;
    }
    ~Security() { LocalFree(descriptor); }
    Security(const Security &) = delete;
    Security &operator=(const Security &) = delete;
};

/// Sets an access list of one entry that allows `rights` to the trustee.
void setAccess(const QString &path, PSID trustee, DWORD rights, bool protect)
{
    // No old list is passed to SetEntriesInAclW, so the new list holds this entry alone. Folders
    // hand the entry on to what is made in them. With protect, entries inherited from the parent
    // are cut off; without it they apply beside this one.
    EXPLICIT_ACCESS_W access{};
    access.grfAccessPermissions = rights;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.ptstrName = static_cast<LPWSTR>(trustee);
    PACL acl = nullptr;
    QCOMPARE(SetEntriesInAclW(1, &access, nullptr, &acl), DWORD(ERROR_SUCCESS));
    std::wstring name = wide(path);
    const DWORD set =
        SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                              DACL_SECURITY_INFORMATION | (protect ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                   : UNPROTECTED_DACL_SECURITY_INFORMATION),
                              nullptr, nullptr, acl, nullptr);
    // Freed before the comparison, because a failing QCOMPARE returns at once and would leave the
    // list allocated.
    LocalFree(acl);
    QCOMPARE(set, DWORD(ERROR_SUCCESS));
}

/// The data of a junction: a mount point that leads to the folder.
std::vector<char> mountPointData(const std::wstring &target)
{
    const std::wstring substitute = L"\\??\\" + target;
    const WORD substituteBytes = WORD(substitute.size() * sizeof(wchar_t));
    const WORD printBytes = WORD(target.size() * sizeof(wchar_t));
    // tag, data length, reserved; four offsets and lengths; both names with their zeros.
    const WORD dataBytes = WORD(8 + substituteBytes + sizeof(wchar_t) + printBytes + sizeof(wchar_t));
    std::vector<char> buffer(8 + dataBytes);
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    // Offsets count from the start of the names, at byte 16: 0 for the substitute name and, in the
    // example, 18 for the print name.
    const WORD header[6] = {dataBytes, 0, 0, substituteBytes, WORD(substituteBytes + sizeof(wchar_t)),
                            printBytes};
    std::memcpy(buffer.data(), &tag, 4);
    std::memcpy(buffer.data() + 4, header, sizeof header);
    std::memcpy(buffer.data() + 16, substitute.data(), substituteBytes);
    std::memcpy(buffer.data() + 16 + substituteBytes + sizeof(wchar_t), target.data(), printBytes);
    return buffer;
}

// A junction is an ordinary empty folder that is then given mount point data, so the link path
// must not exist beforehand.
QString makeJunction(const QString &target, const QString &link)
{
    if (!CreateDirectoryW(wide(link).c_str(), nullptr))
        return QStringLiteral("CreateDirectoryW failed: %1").arg(GetLastError());
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder at all;
    // FILE_FLAG_OPEN_REPARSE_POINT opens the entry itself instead of following it.
    const HANDLE folder = CreateFileW(wide(link).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    std::vector<char> data = mountPointData(wide(target));
    DWORD returned = 0;
    const bool made =
        folder != INVALID_HANDLE_VALUE && DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, data.data(),
                                                          DWORD(data.size()), nullptr, 0, &returned, nullptr);
    // Taken before CloseHandle, which may overwrite the last error.
    const DWORD err = GetLastError();
    if (folder != INVALID_HANDLE_VALUE)
        CloseHandle(folder);
    if (made)
        return {};
    // Removes the plain folder left by the failed attempt, so that no one takes it for a link. The
    // handle, opened without sharing, has to be closed first.
    RemoveDirectoryW(wide(link).c_str());
    return QStringLiteral("the file system makes no junctions here (FSCTL_SET_REPARSE_POINT: error %1)")
        .arg(err);
}

} // namespace

void setMode(const QString &path, unsigned mode)
{
    // 0444 & 0222 is 0, so the attribute is set; 0640 & 0222 is 0200, so it is cleared.
    setAttribute(path, FILE_ATTRIBUTE_READONLY, (mode & 0222) == 0);
}

void makeHidden(const QString &path)
{
    setAttribute(path, FILE_ATTRIBUTE_HIDDEN, true);
}

QString makeLink(const QString &target, const QString &link, LinkKind kind)
{
    if (kind == LinkKind::Junction)
        return makeJunction(target, link);
    // Windows keeps file links and folder links apart, so the kind is read from the target. A
    // target that does not exist yet gets a file link.
    const DWORD targetAttributes = attributesOf(target);
    DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    if (targetAttributes != INVALID_FILE_ATTRIBUTES && (targetAttributes & FILE_ATTRIBUTE_DIRECTORY))
        flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
    if (!CreateSymbolicLinkW(wide(link).c_str(), wide(target).c_str(), flags))
        return QStringLiteral("symbolic links need developer mode or a privilege here (error %1)")
            .arg(GetLastError());
    // Some systems report success and make nothing.
    const DWORD made = attributesOf(link);
    if (made == INVALID_FILE_ATTRIBUTES || !(made & FILE_ATTRIBUTE_REPARSE_POINT))
        return QStringLiteral("the system reports a symbolic link made but makes none");
    return {};
}

bool runsPrivileged()
{
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof sid;
    BOOL member = FALSE;
    // A null token means the one that the caller runs under, and only an enabled membership
    // counts: an administrator whose process is not elevated gives false.
    return CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, sid, &size) &&
           CheckTokenMembership(nullptr, sid, &member) && member;
}

QString permissionsOf(const QString &path)
{
    // Only these three bits enter the text; others, such as the archive bit, may change with a
    // plain write and would spoil a comparison. A read-only hidden file gives "3", followed by its
    // access list in text form.
    const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    QString text = QString::number(attributesOf(path) & kept, 16);
    const Security security(path);
    LPWSTR sddl = nullptr;
    if (security.valid &&
        ConvertSecurityDescriptorToStringSecurityDescriptorW(security.descriptor, SDDL_REVISION_1,
                                                             DACL_SECURITY_INFORMATION, &sddl, nullptr)) {
        text += u' ' + QString::fromWCharArray(sddl);
        LocalFree(sddl);
    }
    return text;
}

void restrictPermissions(const QString &path)
{
    makeHidden(path);
    const std::vector<char> user = currentUser();
    QVERIFY(!user.empty());
    // The list is protected, so the user's entry is the only one left. DELETE and WRITE_DAC among
    // the rights let the entry still be removed or given another list.
    setAccess(path, sidOf(user), GENERIC_READ | GENERIC_WRITE | DELETE | READ_CONTROL | WRITE_DAC, true);
}

void openToEveryone(const QString &path)
{
    BYTE sid[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof sid;
    QVERIFY(CreateWellKnownSid(WinWorldSid, nullptr, sid, &size));
    // The list is not protected, so entries inherited from the parent stay in force beside the one
    // for everyone.
    setAccess(path, sid, GENERIC_ALL, false);
}

bool isPrivateToUser(const QString &path)
{
    // The system itself may always enter; no other user may.
    const Security security(path);
    const std::vector<char> user = currentUser();
    BYTE system[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof system;
    // A missing access list on a valid descriptor grants everything to everyone, so it counts as
    // not private. An empty list, in contrast, reaches the loop and fails because the user has no
    // entry.
    if (!security.valid || !security.dacl || user.empty() ||
        !CreateWellKnownSid(WinLocalSystemSid, nullptr, system, &size))
        return false;
    bool userMay = false;
    // Entries for the user and the system give true, the system alone gives false, and one more
    // for the administrators group gives false at once.
    for (DWORD i = 0; i < security.dacl->AceCount; ++i) {
        void *ace = nullptr;
        if (!GetAce(security.dacl, i, &ace))
            return false;
        const auto *allowed = static_cast<ACCESS_ALLOWED_ACE *>(ace);
        PSID sid = const_cast<DWORD *>(&allowed->SidStart);
        // Only plain allow entries are compared; a deny entry, for one, lets nobody in.
        if (allowed->Header.AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        if (EqualSid(sid, sidOf(user)))
            userMay = true;
        else if (!EqualSid(sid, system))
            return false;
    }
    return userMay;
}

// Both folders stay below scratch, so each call needs a scratch that was not probed before:
// CreateDirectoryW fails on a folder that exists.
QString whyNoPrivateFolder(const QString &scratch)
{
    // A folder made as any other in an ordinary folder, then given an access list of its own
    // for the user alone, that inherits nothing: as a folder that was there before is made private.
    const QString parent = scratch + QStringLiteral("/ordinary");
    const QString probe = parent + QStringLiteral("/private");
    std::vector<char> user = currentUser();
    if (!QDir().mkpath(parent) || user.empty() || !CreateDirectoryW(wide(probe).c_str(), nullptr))
        return QStringLiteral("no folder of the user could be made below ") + scratch;
    // ACCESS_ALLOWED_ACE already contains the first 4 bytes of the identifier, so the sum is
    // slightly generous: for an identifier of 28 bytes it is 8 + 12 + 28 = 48, where 44 would do.
    const DWORD size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sidOf(user));
    std::vector<char> acl(size);
    auto *list = reinterpret_cast<PACL>(acl.data());
    if (!InitializeAcl(list, size, ACL_REVISION) ||
        !AddAccessAllowedAceEx(list, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE,
                               FILE_ALL_ACCESS, sidOf(user)))
        return QStringLiteral("no private access list could be made: error %1").arg(GetLastError());
    // Changing the list through a handle needs WRITE_DAC on it, and opening a folder needs
    // FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE folder =
        CreateFileW(wide(probe).c_str(), READ_CONTROL | WRITE_DAC, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return QStringLiteral("the folder could not be opened: error %1").arg(GetLastError());
    const DWORD set = SetSecurityInfo(folder, SE_FILE_OBJECT,
                                      DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                      nullptr, nullptr, list, nullptr);
    CloseHandle(folder);
    if (set != ERROR_SUCCESS)
        return QStringLiteral("a private access list could not be set: error %1").arg(set);
    // Success of the call is not enough; the list is read back to see whether it was kept.
    return isPrivateToUser(probe)
               ? QString()
               : QStringLiteral("the system accepts a private access list for a folder and does not keep it");
}

// Nothing is made here: the system folder serves, provided that its owner can be read and is not
// the user. The order of the tests matters, as EqualSid needs both identifiers to be there.
QString foreignFolder(const QString &, QString &whyNot)
{
    wchar_t system[MAX_PATH];
    const UINT n = GetSystemDirectoryW(system, MAX_PATH);
    const QString folder = QString::fromWCharArray(system, int(n));
    const Security security(folder);
    const std::vector<char> user = currentUser();
    if (n == 0 || !security.valid || !security.owner || user.empty() ||
        EqualSid(security.owner, sidOf(user))) {
        whyNot = QStringLiteral("every folder belongs to the user who runs the test here");
        return {};
    }
    whyNot.clear();
    return folder;
}

QString giveAway(const QString &)
{
    return QStringLiteral("only a restore privilege can give a folder to another user here");
}

QString closeToUser(const QString &)
{
    return QStringLiteral("the folder's access rights are not what a test can take from its own user here");
}

struct HeldOpen::Hold {
    HANDLE file = INVALID_HANDLE_VALUE;
};

// Sharing is checked for each open handle, not for each process, so this handle also stops the
// test's own program: opening the file to write or delete it fails with a sharing violation until
// the destructor closes it.
HeldOpen::HeldOpen(const QString &path) : m_hold(std::make_unique<Hold>())
{
    // As an editor of another program holds its document: others may read it, no more.
    m_hold->file = CreateFileW(wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hold->file == INVALID_HANDLE_VALUE)
        m_whyNot = QStringLiteral("could not open the file: error %1").arg(GetLastError());
}

HeldOpen::~HeldOpen()
{
    if (m_hold->file != INVALID_HANDLE_VALUE)
        CloseHandle(m_hold->file);
}

struct WriteLimit::Limit {
};

WriteLimit::WriteLimit(long long)
    : m_whyNot(QStringLiteral("the system has no limit on the size of the files that a process writes"))
{
}

// Defaulted here and not in the header, because unique_ptr needs the complete Limit to destroy it.
WriteLimit::~WriteLimit() = default;

QString folderNameAsMade(const QString &name)
{
    // The folder is made inside a fresh, empty one, so the single entry listed there is the name
    // as the system stored it: "a." comes back as "a". If it cannot be made or listed, the name is
    // returned unchanged.
    const QTemporaryDir probe;
    if (!CreateDirectoryW(wide(probe.filePath(name)).c_str(), nullptr))
        return name;
    return QDir(probe.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0, name);
}
