#pragma once
// The editor window of the nine construction document files: one table for each kind,
// the window with what only it offers (MakeFileChk), and the factory by which the menu
// makes it for the menu key of g_strMenuKey.

#include "editor/list/listeditor.h"

class QWidget;

/// The table of a document kind (0 PLAN to 8 OTHRS); any other value gives kind 0 under
/// the window's general caption.
const ListEditorKind &eReportKind(int kind);

class frmEReport : public ListEditor
{
    Q_OBJECT
public:
    /// The window of a document kind (see eReportKind); call load() once it is made.
    frmEReport(int kind, editor::Shell &shell, QWidget *parent);

    /// Whether the file and the DTD of document kind nFileNo both stand in its folder. Unless
    /// ichkflg is non-zero or the start mode is 2, a missing pair is set up first: the DTD
    /// copied, an empty file written where none is; then true only when both stand there.
    /// A kind outside 0 to 8 throws the subscript error.
    bool MakeFileChk(int nFileNo, int ichkflg);

protected:
    bool filesExist() override;
    void makeFiles() override;

private:
    int m_docKind;
};

/// Makes the window of the kind of g_strMenuKey as a child of parent; it reads the kind's
/// file at once.
QWidget *makeEReport(QWidget *parent, editor::Shell &shell);
