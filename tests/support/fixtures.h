#pragma once
// Test support: what a test lays out with the system's own calls (links, attributes,
// access rights, a file that another program holds open), one back end per system.
// Each function that a system cannot serve gives the reason, for the test to skip with.

#include <QString>

#include <memory>

/// Sets the permission bits of a path; where the system has a read-only attribute instead,
/// a mode without any write bit sets it and any other clears it.
void setMode(const QString &path, unsigned mode);

/// Marks an entry hidden as the system marks it (a name with a leading dot needs nothing).
void makeHidden(const QString &path);

enum class LinkKind { Symbolic, Junction };

/// Makes a link at `link` to `target` (a junction only to a folder); returns why not when
/// the system cannot make one here, empty on success.
QString makeLink(const QString &target, const QString &link, LinkKind kind = LinkKind::Symbolic);

/// Makes a link or skips the test with the reason why the system cannot.
#define REQUIRE_LINK(target, link, ...)                                                                      \
    do {                                                                                                     \
        const QString whyNoLink = makeLink(target, link __VA_OPT__(, ) __VA_ARGS__);                         \
        if (!whyNoLink.isEmpty())                                                                            \
            QSKIP(qPrintable(whyNoLink));                                                                    \
    } while (false)

/// True when the test runs with every right on every file (the superuser, an administrator).
bool runsPrivileged();

/// The permissions of an entry as one text, to compare before and after a change.
QString permissionsOf(const QString &path);

/// Gives an entry permissions that differ from those of a new file: rights for the user
/// alone (and, where the system has it, the hidden attribute).
void restrictPermissions(const QString &path);

/// Opens a folder to every user.
void openToEveryone(const QString &path);

/// True when the folder is open to the user who runs the test alone.
bool isPrivateToUser(const QString &path);

/// Makes a folder below `scratch` private to the user as the system does; returns why the
/// system cannot keep a folder private, empty when it can.
QString whyNoPrivateFolder(const QString &scratch);

/// A folder of another user below `scratch` or elsewhere; empty, with the reason in whyNot,
/// where the test cannot have one.
QString foreignFolder(const QString &scratch, QString &whyNot);

/// Gives a folder of the test to another user; returns why not where the test may not.
QString giveAway(const QString &folder);

/// Takes every right on a folder away from the user; returns why not where the system
/// does not enforce that.
QString closeToUser(const QString &path);

/// A file held open by another program, which refuses others to write or remove it, for
/// the lifetime of the object.
class HeldOpen
{
public:
    explicit HeldOpen(const QString &path);
    ~HeldOpen();
    HeldOpen(const HeldOpen &) = delete;
    HeldOpen &operator=(const HeldOpen &) = delete;
    /// Why the system lets others write the file anyway; empty when it is held.
    QString whyNotHeld() const { return m_whyNot; }

private:
    struct Hold;
    std::unique_ptr<Hold> m_hold;
    QString m_whyNot;
};

/// Makes every write beyond a few bytes fail as on a full disk, for its lifetime.
class WriteLimit
{
public:
    explicit WriteLimit(long long bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;
    /// Why the system has no such limit; empty when it is in force.
    QString whyNotLimited() const { return m_whyNot; }

private:
    struct Limit;
    std::unique_ptr<Limit> m_limit;
    QString m_whyNot;
};

/// The name under which the system's own call makes a folder asked for by this name:
/// Windows drops the blanks and dots that end a name, other systems keep it whole.
QString folderNameAsMade(const QString &name);
