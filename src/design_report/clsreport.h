#pragma once
// The model of REPORT.XML, the document file of a design-services deliverable: its
// documents (資料情報), each with its original files, the contractor's remark and its
// 予備 entries. It reads and writes the whole file and keeps its lists in step with the
// editor's grids.

#include "editor/list/documentlayout.h"
#include "editor/list/listfile.h"

class clsReport : public DocumentFile
{
public:
    clsReport();

    /// Reads the file at the full path. False after the reader's load or root message or
    /// the limit message, and without a message of its own on any other fault.
    bool readXml(const QString &inFileName);
    /// Writes the whole model to the full path. True when all of it was written; false
    /// after the save-failure message, the old file then left as it was.
    bool saveXml(const QString &inFileName) const;
    /// The file's content as saveXml writes it.
    QByteArray xmlBytes() const;

    /// The largest number of original files that a document holds.
    int getMaxOriginal() const { return m_list.largestOriginalCount(); }
    /// The largest number of 予備 entries that a document holds.
    int getMaxReserved() const { return m_list.largestReserveCount(); }
};
