#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/pathparts.h"
#include "platform/windows/errors_windows.h"

#include <aclapi.h>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <windows.h>

namespace platform {

using windows::systemError;
using windows::throwLastError;

namespace {

const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

/// A handle of the system that closes itself.
class Handle
{
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(Handle &&other) noexcept : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    Handle &operator=(Handle &&) = delete;
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    /// Closes the handle; false (last error set) when the system reports a failure.
    bool close()
    {
        const HANDLE handle = std::exchange(m_handle, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || handle == nullptr || CloseHandle(handle);
    }

private:
    HANDLE m_handle;
};

struct FindCloser {
    void operator()(HANDLE handle) const { FindClose(handle); }
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

/// Opens an entry; with reparse points opened themselves unless followLinks.
Handle openEntry(const QString &path, DWORD access, bool followLinks, DWORD share = kShareAll)
{
    DWORD flags = FILE_FLAG_BACKUP_SEMANTICS; // which folders need
    if (!followLinks)
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    return Handle(CreateFileW(wide(path), access, share, nullptr, OPEN_EXISTING, flags, nullptr));
}

/// A link is any reparse point that stands for another name: a symbolic link or a
/// junction. Other reparse points (cloud placeholders, deduplicated files) are what they
/// hold. A reparse point without a tag (which some systems give for a link that they do
/// not describe) is taken for a link too, so that nothing goes through it.
bool isLinkTag(DWORD attributes, DWORD tag)
{
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && (tag == 0 || IsReparseTagNameSurrogate(tag));
}

EntryKind kindOf(DWORD attributes, DWORD tag)
{
    if (isLinkTag(attributes, tag))
        return EntryKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return EntryKind::Other;
    return EntryKind::File;
}

EntryKind kindOf(const WIN32_FIND_DATAW &data)
{
    // For a reparse point the listing gives its tag in dwReserved0.
    return kindOf(data.dwFileAttributes, data.dwReserved0);
}

qint64 sizeOf(const WIN32_FIND_DATAW &data)
{
    return qint64(quint64(data.nFileSizeHigh) << 32 | data.nFileSizeLow);
}

bool isDots(const wchar_t *name)
{
    return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

bool hasWildcard(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

/// What the system's search finds for an entry itself (a link not followed): its
/// attributes, tag, size and name as the disk spells it. Empty when nothing is there.
std::optional<WIN32_FIND_DATAW> findEntryData(const QString &path)
{
    const PathParts parts = splitPath(path);
    if (parts.names.isEmpty() || hasWildcard(parts.names.last()))
        return std::nullopt;
    WIN32_FIND_DATAW data{};
    const HANDLE found = FindFirstFileExW(wide(withoutFinalSeparator(path)), FindExInfoBasic, &data,
                                          FindExSearchNameMatch, nullptr, 0);
    if (found == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(found);
    return data;
}

/// The attributes and reparse tag of an open entry.
FILE_ATTRIBUTE_TAG_INFO tagInfo(HANDLE handle)
{
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info))
        throwLastError(kErrPathNotFound);
    return info;
}

/// The kind of the entry at a path, a drive's root included.
EntryKind kindAt(const QString &path)
{
    if (splitPath(path).names.isEmpty()) {
        const DWORD attributes = GetFileAttributesW(wide(path));
        return attributes == INVALID_FILE_ATTRIBUTES ? EntryKind::Missing : kindOf(attributes, 0);
    }
    const auto data = findEntryData(path);
    return data ? kindOf(*data) : EntryKind::Missing;
}

/// Calls visit(entry) for every entry of a folder but "." and "..", in the disk's order.
void forEachEntry(const QString &folder, const std::function<void(const WIN32_FIND_DATAW &)> &visit)
{
    const QString pattern = joinPath(folder, QStringLiteral("*"));
    WIN32_FIND_DATAW data{};
    const HANDLE first = FindFirstFileExW(wide(pattern), FindExInfoBasic, &data, FindExSearchNameMatch,
                                          nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        // The root of an empty drive has not even "." and "..".
        if (err == ERROR_FILE_NOT_FOUND && kindAt(folder) == EntryKind::Folder)
            return;
        throw systemError(err, kErrPathNotFound);
    }
    const std::unique_ptr<void, FindCloser> search(first);
    do {
        if (!isDots(data.cFileName))
            visit(data);
    } while (FindNextFileW(first, &data));
    if (GetLastError() != ERROR_NO_MORE_FILES)
        throwLastError(kErrPathNotFound);
}

QString nameOf(const WIN32_FIND_DATAW &data)
{
    return QString::fromWCharArray(data.cFileName);
}

qint64 sizeBelow(const QString &folder)
{
    qint64 total = 0;
    forEachEntry(folder, [&](const WIN32_FIND_DATAW &data) {
        const EntryKind kind = kindOf(data);
        if (kind == EntryKind::File)
            total += sizeOf(data);
        else if (kind == EntryKind::Folder)
            total += sizeBelow(joinPath(folder, nameOf(data)));
    });
    return total;
}

/// Removes one entry: a file, an empty folder or a link itself, its read-only attribute
/// cleared first. The entry is opened once, so that what is looked at is what goes: a
/// link that the system opened through, rather than as itself, is refused.
void removeEntry(const QString &path, bool isLink)
{
    const Handle entry = openEntry(path, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, false);
    if (!entry.valid())
        throwLastError(kErrPathNotFound);
    const FILE_ATTRIBUTE_TAG_INFO tag = tagInfo(entry.get());
    if (isLink != isLinkTag(tag.FileAttributes, tag.ReparseTag))
        throw Error(QStringLiteral("リンクを削除できません。"), kErrPathAccess);
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(entry.get(), FileBasicInfo, &basic, sizeof basic))
        throwLastError();
    if (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) {
        basic.FileAttributes &= ~DWORD(FILE_ATTRIBUTE_READONLY);
        if (basic.FileAttributes == 0)
            basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        if (!SetFileInformationByHandle(entry.get(), FileBasicInfo, &basic, sizeof basic))
            throwLastError();
    }
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!SetFileInformationByHandle(entry.get(), FileDispositionInfo, &disposition, sizeof disposition))
        throwLastError();
}

void removeBelow(const QString &folder)
{
    forEachEntry(folder, [&](const WIN32_FIND_DATAW &data) {
        const QString path = joinPath(folder, nameOf(data));
        const EntryKind kind = kindOf(data);
        if (kind == EntryKind::Folder)
            removeBelow(path);
        removeEntry(path, kind == EntryKind::Link);
    });
}

/// The security identifiers of the user who runs the program: the user and the owner
/// that the system gives the user's new objects (for an administrator, often the
/// administrators' group).
struct UserSids {
    std::vector<char> user;
    std::vector<char> owner;
};

std::vector<char> tokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS kind)
{
    DWORD size = 0;
    GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<char> buffer(size);
    if (size == 0 || !GetTokenInformation(token, kind, buffer.data(), size, &size))
        throwLastError(kErrPermission);
    return buffer;
}

UserSids currentUser()
{
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw))
        throwLastError(kErrPermission);
    const Handle token(raw);
    UserSids sids;
    sids.user = tokenInformation(token.get(), TokenUser);
    sids.owner = tokenInformation(token.get(), TokenOwner);
    return sids;
}

PSID userSid(const UserSids &sids)
{
    return reinterpret_cast<const TOKEN_USER *>(sids.user.data())->User.Sid;
}

PSID ownerSid(const UserSids &sids)
{
    return reinterpret_cast<const TOKEN_OWNER *>(sids.owner.data())->Owner;
}

/// An access list that grants the user alone every right, on the folder and all in it.
std::vector<char> privateAcl(PSID user)
{
    const DWORD size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(user);
    std::vector<char> buffer(size);
    auto *acl = reinterpret_cast<PACL>(buffer.data());
    if (!InitializeAcl(acl, size, ACL_REVISION) ||
        !AddAccessAllowedAceEx(acl, ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, FILE_ALL_ACCESS,
                               user))
        throwLastError(kErrPermission);
    return buffer;
}

/// Calls take(chunk) for the whole content of an open file, in order.
void readChunks(HANDLE file, const std::function<void(QByteArrayView)> &take)
{
    char buffer[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr))
            throwLastError();
        if (n == 0)
            return;
        take(QByteArrayView(buffer, n));
    }
}

void writeAll(HANDLE file, QByteArrayView content)
{
    const char *data = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 20));
        DWORD n = 0;
        if (!WriteFile(file, data, chunk, &n, nullptr))
            throwLastError();
        data += n;
        left -= n;
    }
}

Handle openForReading(const QString &path)
{
    // Others may go on writing the file; only its removal is refused meanwhile.
    Handle file(CreateFileW(wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        throwLastError();
    return file;
}

/// Removes the temporary files of the folder whose writers are gone: a writer shares its
/// file with nobody, so a file that can be deleted has none. Never fails: what cannot be
/// removed stays for a later save.
void removeAbandonedTemporaries(const QString &folder)
{
    WIN32_FIND_DATAW data{};
    const QString pattern = joinPath(folder, QStringLiteral(".vm*.tmp"));
    const HANDLE search = FindFirstFileExW(wide(pattern), FindExInfoBasic, &data, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(data.cFileName);
        if ((data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
            isTemporaryName(name))
            DeleteFileW(wide(joinPath(folder, name)));
    } while (FindNextFileW(search, &data));
    FindClose(search);
}

/// A new file in the target's folder that no other writer can have opened, shared with
/// nobody for as long as it is open.
Handle createPrivateFile(const QString &folder, QString &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = joinPath(folder, newTemporaryName());
        Handle file(CreateFileW(wide(name),
                                GENERIC_WRITE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | WRITE_DAC, 0,
                                nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.valid())
            return file;
        if (GetLastError() != ERROR_FILE_EXISTS)
            throwLastError(kErrPathNotFound);
    }
    throw errorNumbered(kErrPathAccess);
}

/// Gives the new file what the old one had that a user or another program may rely on:
/// its attributes, its creation time and its access rights (inherited ones come anew
/// from the folder, which is the same) where the volume keeps them.
void takeOver(const QString &old, const WIN32_FIND_DATAW &oldData, HANDLE file)
{
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic))
        throwLastError();
    basic.CreationTime.LowPart = oldData.ftCreationTime.dwLowDateTime;
    basic.CreationTime.HighPart = LONG(oldData.ftCreationTime.dwHighDateTime);
    basic.FileAttributes =
        (oldData.dwFileAttributes & kKept) ? oldData.dwFileAttributes & kKept : FILE_ATTRIBUTE_NORMAL;
    if (!SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic))
        throwLastError();

    // A volume that keeps no access rights (FAT, exFAT, some shares) has none to take over.
    DWORD volumeFlags = 0;
    if (GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &volumeFlags, nullptr, 0) &&
        (volumeFlags & FILE_PERSISTENT_ACLS) == 0)
        return;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD got = GetNamedSecurityInfoW(wide(old), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                            nullptr, &dacl, nullptr, &descriptor);
    if (got != ERROR_SUCCESS)
        throw systemError(got);
    const std::unique_ptr<void, decltype(&LocalFree)> freeDescriptor(descriptor, &LocalFree);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION | ((control & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                                                   : UNPROTECTED_DACL_SECURITY_INFORMATION);
    const DWORD set = SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
    if (set != ERROR_SUCCESS)
        throw systemError(set);
}

/// Throws when another program holds the file open so that it cannot be replaced.
void requireNotHeld(const QString &path)
{
    const Handle probe = openEntry(path, DELETE, false);
    if (!probe.valid())
        throwLastError();
}

/// Writes a new file beside the target with write(file), flushes it and moves it over the
/// target, write-through; a replaced file's attributes and access rights go over to it
/// first. On any failure removes the new file again and throws.
void replaceWith(const QString &path, const std::function<void(HANDLE)> &write)
{
    const QString target = writeTarget(path);
    const auto old = findEntryData(target);
    if (old) {
        const EntryKind kind = kindOf(*old);
        if (kind == EntryKind::Link)
            throw Error(QStringLiteral("シンボリックリンクには保存できません。"), kErrPathAccess);
        if (kind != EntryKind::File)
            throw errorNumbered(kErrPathAccess);
        if (old->dwFileAttributes & FILE_ATTRIBUTE_READONLY)
            throw Error(QStringLiteral("読み取り専用ファイルには保存できません。"), kErrPathAccess);
        requireNotHeld(target);
    }

    const QString folder = parentOf(target);
    removeAbandonedTemporaries(folder);
    QString tempName;
    Handle file = createPrivateFile(folder, tempName);
    try {
        write(file.get());
        if (!FlushFileBuffers(file.get()))
            throwLastError();
        if (old)
            takeOver(target, *old, file.get());
        if (!file.close())
            throwLastError();
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (old ? MOVEFILE_REPLACE_EXISTING : 0);
        if (!MoveFileExW(wide(tempName), wide(target), flags))
            throwLastError(kErrPathNotFound);
    } catch (...) {
        file.close();
        DeleteFileW(wide(tempName));
        throw;
    }
}

} // namespace

QChar separator()
{
    return u'\\';
}

bool existsLiterally(const QString &path)
{
    // The system finds a name in any spelling: each part must be spelled as on the disk.
    const PathParts parts = splitPath(path);
    if (parts.names.isEmpty())
        return kindAt(path) != EntryKind::Missing;
    QString current = parts.root;
    for (const QString &name : parts.names) {
        current = joinPath(current, name);
        if (name == u"." || name == u"..")
            continue;
        const auto data = findEntryData(current);
        if (!data || nameOf(*data) != name)
            return false;
    }
    return true;
}

QString entryNamed(const QString &folder, const QString &name)
{
    if (name == u"." || name == u"..")
        return {};
    const auto data = findEntryData(joinPath(folder, name));
    return data ? nameOf(*data) : QString();
}

EntryKind entryKind(const QString &path)
{
    return kindAt(path);
}

bool isNormalFile(const QString &path)
{
    const auto data = findEntryData(path);
    return data && kindOf(*data) == EntryKind::File &&
           (data->dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

bool isFolder(const QString &path)
{
    return kindAt(path) == EntryKind::Folder;
}

bool isHidden(const QString &path)
{
    const auto data = findEntryData(path);
    return data && (data->dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
}

std::optional<bool> readOnlyAttribute(const QString &path)
{
    const Handle entry = openEntry(path, FILE_READ_ATTRIBUTES, true);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!entry.valid() || !GetFileInformationByHandle(entry.get(), &info))
        return std::nullopt;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

QStringList listFolder(const QString &folder, ListFilter filter)
{
    QStringList names;
    forEachEntry(folder, [&](const WIN32_FIND_DATAW &data) {
        const EntryKind kind = kindOf(data);
        const bool wanted = filter == ListFilter::All ||
                            kind == (filter == ListFilter::Files ? EntryKind::File : EntryKind::Folder);
        if (wanted)
            names.append(nameOf(data));
    });
    return names;
}

qint64 folderSize(const QString &folder)
{
    // The folder itself may be reached through a link; nothing below it is.
    return sizeBelow(folder);
}

void removeFile(const QString &path)
{
    const auto data = findEntryData(withoutFinalSeparator(path));
    if (!data)
        throw errorNumbered(kErrFileNotFound);
    const EntryKind kind = kindOf(*data);
    if (kind != EntryKind::File && kind != EntryKind::Link)
        throw errorNumbered(kErrFileNotFound); // a folder is no file
    removeEntry(withoutFinalSeparator(path), kind == EntryKind::Link);
}

void deleteTree(const QString &folder)
{
    const QString path = withoutFinalSeparator(folder);
    if (splitPath(path).names.isEmpty())
        throw errorNumbered(kErrPermission);
    const auto data = findEntryData(path);
    if (!data)
        throw errorNumbered(kErrPathNotFound);
    const EntryKind kind = kindOf(*data);
    if (kind == EntryKind::Folder)
        removeBelow(path);
    else if (kind != EntryKind::Link)
        throw errorNumbered(kErrPathNotFound);
    removeEntry(path, kind == EntryKind::Link);
}

QString makeFolder(const QString &folder)
{
    QString path = newFolderPath(folder);
    if (!CreateDirectoryW(wide(path), nullptr)) {
        if (GetLastError() == ERROR_ALREADY_EXISTS)
            throw errorNumbered(kErrPathAccess);
        throwLastError(kErrPathNotFound);
    }
    // The system made the folder under the name as it reads the path, without what may
    // not end a name; the full path that it gives is that name.
    std::vector<wchar_t> buffer(path.size() + 1);
    for (;;) {
        const DWORD n = GetFullPathNameW(wide(path), DWORD(buffer.size()), buffer.data(), nullptr);
        if (n == 0)
            return path;
        if (n < buffer.size())
            return QString::fromWCharArray(buffer.data(), n);
        buffer.resize(n);
    }
}

void makePrivateFolder(const QString &folder)
{
    const QString path = newFolderPath(folder);
    const UserSids sids = currentUser();
    std::vector<char> acl = privateAcl(userSid(sids));
    SECURITY_DESCRIPTOR descriptor{};
    if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, reinterpret_cast<PACL>(acl.data()), FALSE) ||
        !SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED) ||
        !SetSecurityDescriptorOwner(&descriptor, userSid(sids), FALSE))
        throwLastError(kErrPermission);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
    if (!CreateDirectoryW(wide(path), &attributes)) {
        if (GetLastError() == ERROR_ALREADY_EXISTS)
            throw errorNumbered(kErrPathAccess);
        throwLastError(kErrPathNotFound);
    }
}

void requirePrivateFolder(const QString &folder)
{
    // Opened as itself, never through a link, so that what is checked is what gets changed.
    const QString path = withoutFinalSeparator(folder);
    const Handle entry = openEntry(path, READ_CONTROL | WRITE_DAC | FILE_READ_ATTRIBUTES, false);
    if (!entry.valid())
        throwLastError(kErrPathNotFound);
    const FILE_ATTRIBUTE_TAG_INFO info = tagInfo(entry.get());
    if (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        throw Error(QStringLiteral("シンボリックリンクのフォルダは使用できません。"), kErrPathAccess);
    if (!(info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        throw errorNumbered(kErrPathNotFound);

    const UserSids sids = currentUser();
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD got = GetSecurityInfo(entry.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                      nullptr, nullptr, nullptr, &descriptor);
    if (got != ERROR_SUCCESS)
        throw systemError(got, kErrPathNotFound);
    const std::unique_ptr<void, decltype(&LocalFree)> freeDescriptor(descriptor, &LocalFree);
    if (!EqualSid(owner, userSid(sids)) && !EqualSid(owner, ownerSid(sids)))
        throw Error(QStringLiteral("他のユーザーのフォルダは使用できません。"), kErrPermission);

    std::vector<char> acl = privateAcl(userSid(sids));
    const DWORD set = SetSecurityInfo(entry.get(), SE_FILE_OBJECT,
                                      DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                      nullptr, nullptr, reinterpret_cast<PACL>(acl.data()), nullptr);
    if (set != ERROR_SUCCESS)
        throw systemError(set, kErrPathNotFound);
}

QString realPath(const QString &path)
{
    const Handle entry = openEntry(path, FILE_READ_ATTRIBUTES, true);
    if (!entry.valid())
        return {};
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetFinalPathNameByHandleW(entry.get(), buffer.data(), DWORD(buffer.size()),
                                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0)
            return {};
        if (n < buffer.size()) {
            QString real = QString::fromWCharArray(buffer.data(), n);
            if (real.startsWith(u"\\\\?\\UNC\\"))
                real = QStringLiteral("\\\\") + real.mid(8);
            else if (real.startsWith(u"\\\\?\\"))
                real = real.mid(4);
            return real;
        }
        buffer.resize(n + 1);
    }
}

void copyFile(const QString &source, const QString &target)
{
    const Handle in = openForReading(source);
    replaceWith(target, [&](HANDLE out) {
        readChunks(in.get(), [&](QByteArrayView chunk) { writeAll(out, chunk); });
    });
}

void replaceFile(const QString &path, QByteArrayView content)
{
    replaceWith(path, [&](HANDLE file) { writeAll(file, content); });
}

QByteArray readFile(const QString &path)
{
    const Handle file = openForReading(path);
    QByteArray content;
    readChunks(file.get(), [&](QByteArrayView chunk) { content.append(chunk); });
    return content;
}

} // namespace platform
