#pragma once
// Where the files of a deliverable lie: the subfolders of each delivery kind, and for each
// place the management file and the DTD that it names. The shell, the editors and the
// dialogs all take these facts from here.

#include <QString>
#include <QStringList>

/// One place of a deliverable: its folder below the root (empty for the root itself), its
/// management file and the DTD that lies beside it.
struct DeliveryPlace {
    const char16_t *folder;
    const char16_t *xmlName;
    const char16_t *dtdName;

    QString folderName() const { return QString::fromUtf16(folder); }
    QString xmlFile() const { return QString::fromUtf16(xmlName); }
    QString dtdFile() const { return QString::fromUtf16(dtdName); }
    /// The management file's and the DTD's paths below a root that ends with the separator.
    QString xmlPath(const QString &root) const { return root + relative(xmlFile()); }
    QString dtdPath(const QString &root) const { return root + relative(dtdFile()); }

private:
    QString relative(const QString &name) const;
};

/// The root of a delivery kind (0 design services, 1 construction works).
const DeliveryPlace &indexPlace(int deliveryKind);
/// The folder of a construction document kind (0 PLAN to 8 OTHRS); throws the subscript
/// error for any other kind.
const DeliveryPlace &constDocPlace(int constDocKind);
/// The place of a subfolder of that exact name (case included); nullptr for any other name.
const DeliveryPlace *placeOfFolder(const QString &folder);

/// The 13 DTD names that a deliverable may hold, each once, in the order in which they are
/// copied beside the display file.
const QStringList &knownDtdNames();

/// The subfolder tables: each subfolder followed by its ORG subfolder, written with the
/// system's separator. Design services: REPORT, DRAWING; construction works: PLAN,
/// SCHEDULE, MEET, MATERIAL, PROCESS, INSPECT, SALVAGE, DRAWINGF, MAINT, OTHRS.
QStringList designFolders();
QStringList constFolders();
/// Fills g_strDesignFolders and g_strConstFolders.
void fillFolderTables();
/// The entry of a construction document kind's folder in constFolders() (its ORG folder is
/// the next one); throws the subscript error for a kind outside 0 to 8.
int constFolderIndex(int constDocKind);
