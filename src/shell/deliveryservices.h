#pragma once
// The deliverable as a whole, for the road and for the editors: the root folder and the
// delivery kind chosen, the tests for a management file with its DTD, the subfolders, the
// DTD copies, the empty management files, the pre-read of a file and the temporary display
// file. It outlives the delivery-kind window, which sets it: its values stay readable until
// the next road replaces them.
//
// The services show no messages of their own, but for the error box of the display file
// and the messages of the model readers and writers that they call. No copy, save or new
// folder goes through a symbolic link that leads out of the root.

#include "editor/shell.h"

#include <QString>

class DeliveryServices : public editor::Deliverable
{
public:
    /// The delivery kind chosen (0 design services, 1 construction works); 0 before any choice.
    int pressedButton() const override { return m_pressedButton; }
    /// The deliverable's root, ending with the separator; "" after the folder dialog was left.
    QString rootFolder() const override { return m_rootFolder; }
    void setPressedButton(int kind) { m_pressedButton = kind; }
    void setRootFolder(const QString &root) { m_rootFolder = root; }

    /// Writes a management file without records for the current delivery kind below
    /// strPath (the root): mKind 0 the index file, 1 the document file (for construction
    /// works the kind in g_nConstDocKind), 2 the drawing file. A file of that name is
    /// replaced; its folder must exist. False when the write failed (after the writer's
    /// save-failure message); a code without a file writes nothing and gives true; a
    /// document kind outside 0 to 8 throws the subscript error.
    bool fncCreateXML(const QString &strPath, int mKind) override;
    /// Copies a file over the target; false on any failure, without a message.
    bool fncCopyFile(const QString &strSrcFile, const QString &strDestFile) override;
    /// Copies the DTD of the subfolder strKind (REPORT ... DRAWINGF, case included) from the
    /// program's DTD folder into strDir + strKind; false on any failure, true for another name.
    bool fncCopyDTDFile(const QString &strDir, const QString &strKind) override;
    /// True when the management file and the DTD of the subfolder strKind both lie in
    /// strDir + strKind, and for another name; false otherwise and on any failure.
    bool fncChkDTDFile(const QString &strDir, const QString &strKind) override;
    /// True when the management file of the code (0 index, 1 document, 2 drawing) and its DTD
    /// both lie below g_strRootFolder; always false for 1 in construction works.
    bool fncChkcmdOk2(int nIndex) override;
    /// Creates delivery subfolders of the kind's table (nKind 0 design, 1 construction): with
    /// idx -1 every entry below the root strDir; otherwise the folder strDir and the ORG
    /// folder of entry idx. False, creating nothing, when every entry of the table exists
    /// at strDir already; false at the first failure, what was made staying.
    bool fncMkUnderDir(const QString &strDir, int nKind, int idx) override;
    /// The path of the temporary display file "temporary.xml" in the private folder
    /// "tovraectemp" of the temporary folder. It first makes that folder (when isAtDisplay
    /// is true) and copies the 13 DTDs into it; a failure shows the error box and still gives
    /// the path. A folder that is a link or another user's is refused so.
    QString SetTMPXMLDirectory(bool isAtDisplay) override;

    /// Reads a whole management file below the root with a fresh model, so that its read
    /// errors show now: xmlKind 1 INDEX_C.XML, 2 REPORT.XML, 3 DRAWING.XML, 4 INDEX_D.XML,
    /// 5 the construction document file of kind iFileNo, 6 DRAWINGF.XML. False when the file
    /// could not be read (after the reader's messages); a file read whole that is read-only
    /// gets "読み取り専用ファイルです。". g_bInChkXmlAll is true while it reads.
    bool ChkXmlAll(int xmlKind, int iFileNo) const;

    /// The program's DTD folder, ending with the separator.
    static QString dtdFolder();

private:
    /// True for a target in the root that a link on its way leads out of the root.
    bool leadsOutOfRoot(const QString &target) const;
    void makeFolderInRoot(const QString &folder) const;

    int m_pressedButton = 0;
    QString m_rootFolder;
};

/// The program's one set of deliverable services.
DeliveryServices &deliveryServices();
