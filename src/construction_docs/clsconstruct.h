#pragma once
// The one model of the nine construction document files (PLAN.XML to OTHRS.XML): the
// documents (資料情報) of one document folder, each with its original files, the
// contractor's remark and its 予備 entries. The current kind chooses the root element,
// the DTD, the file and the folder; content and format are the same for all nine.

#include "construction_docs/filekinds.h"
#include "editor/list/documentlayout.h"
#include "editor/list/listfile.h"

class clsConstruct : public DocumentFile
{
public:
    clsConstruct();

    /// Makes the kind current (any value is kept; the documents stay as they are).
    void fileKind(int inFileKind) { m_kind = inFileKind; }
    /// The same, as the empty-file service calls it before it writes.
    void saveXmlKind(int xKind) { m_kind = xKind; }

    // The current kind's row; a kind outside 0 to 8 throws error 9.
    bool existOrg() const { return fileKindDef(m_kind).existOrg; }
    QString dtdName() const { return QString::fromUtf16(fileKindDef(m_kind).dtdName); }
    QString xmlName() const { return QString::fromUtf16(fileKindDef(m_kind).xmlName); }
    QString folderName() const { return QString::fromUtf16(fileKindDef(m_kind).folderName); }
    QString rootName() const { return QString::fromUtf16(fileKindDef(m_kind).rootName); }

    /// Reads the file at the full path under the current kind's root element. False after
    /// the reader's load or root message or the limit message, and without a message of
    /// its own on any other fault (an invalid kind among them).
    bool readXml(const QString &inFileName);
    /// Writes the whole model to the full path under the current kind's root and DTD.
    /// True when all of it was written; false after the save-failure message (also for
    /// an invalid kind), the old file then left as it was.
    bool saveXml(const QString &inFileName) const;
    /// Writes the model once for every kind, into the kind's folder under the root
    /// folder (which is not created); true when all nine were written. The current kind
    /// stays.
    bool saveAllXml(const QString &inRootFolder);
    /// The file's content as saveXml writes it; an invalid kind throws error 9.
    QByteArray xmlBytes() const;

    /// The size the editor gives its original-file grid (see ListModel::risingOriginalBound).
    int getMaxOriginal() const { return m_list.risingOriginalBound(); }
    int getMaxReserved() const { return m_list.risingReserveBound(); }

private:
    int m_kind = kPlan;
};
