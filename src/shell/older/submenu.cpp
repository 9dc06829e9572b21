/*
 * Shows the management files of the delivery kind that pressedButton() gives and opens or deletes
 * each of them. A file button looks up its row in kFileButtons, makes missing files where the
 * rules allow, has the file pre-read and then runs a modal editor. A button without a row opens
 * frmReportMenu instead. The button states come from fncChkcmdOk2 and are renewed after an editor,
 * the report menu or a deletion.
 */
#include "shell/older/submenu.h"

#include "common/deliverytables.h"
#include "common/fileroutines.h"
#include "common/globals.h"
#include "controls/backcolor.h"
#include "controls/colorvalue.h"
#include "controls/errortrap.h"
#include "controls/label.h"
#include "editor/shellmenukeys.h"
#include "shell/deliveryservices.h"
#include "shell/older/filepair.h"
#include "shell/older/modaleditor.h"
#include "shell/older/olderlook.h"
#include "shell/older/reportmenu.h"
#include "shell/waitcursor.h"
#include "shell/windowsizes.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// These values index the frames, both button arrays and the frame texts, and they are also passed
// to fncChkcmdOk2 and fncCreateXML. Renumbering them therefore affects all of these together.
enum MgmtFile { kIndexFile = 0, kDocumentFile = 1, kDrawingFile = 2 };
/// The files that the pre-read reads, by its code.
enum XmlKind { kIndexC = 1, kReport = 2, kDrawing = 3, kIndexD = 4, kDrawingF = 6 };

/// The texts of a delivery kind: caption, title and the three frames by file code.
struct KindTexts {
    const char16_t *caption;
    const char16_t *title;
    // Ordered by MgmtFile: index, documents, drawings.
    const char16_t *frames[3];
};
// Row 0 serves design services and row 1 construction works; Form_Load picks the row by that
// position.
const KindTexts kKindTexts[] = {
    {u"建築設計業務－ファイル選択", u"建築設計業務", {u"業務管理", u"資料管理", u"図面管理"}},
    {u"営繕工事－ファイル選択", u"営繕工事", {u"工事管理", u"工事関係資料", u"図面管理"}},
};

/// When a missing file of a button is made.
enum class MakeWhen {
    NewRootOrNotInspecting, ///< in a root made with フォルダ作成, or in 新規作成 and 編集; else
                            ///< the file is read as it is
    OldRootOrNewMode,       ///< in a root that existed, or in 新規作成; else the command ends,
                            ///< as it does when the DTD cannot be copied
};

/// A file button of a delivery kind: the file's folder ("" the root), when a missing one is
/// made, the pre-read code and the editor's menu key.
struct FileButton {
    int deliveryKind = 0;
    int code = 0;
    // Must not stay null in a table row, since placeOf reads its first character.
    const char16_t *folder = nullptr;
    MakeWhen makeWhen{};
    int xmlKind = 0;
    QStringView key;
};
// Construction works have no row for kDocumentFile. That gap is what sends the button to the
// report menu, so adding a row would bypass that menu.
const FileButton kFileButtons[] = {
    {kDesignServices, kIndexFile, u"", MakeWhen::NewRootOrNotInspecting, kIndexD, menukeys::kIndex},
    {kDesignServices, kDocumentFile, u"REPORT", MakeWhen::OldRootOrNewMode, kReport, menukeys::kDesignReport},
    {kDesignServices, kDrawingFile, u"DRAWING", MakeWhen::NewRootOrNotInspecting, kDrawing,
     menukeys::kDesignDrawing},
    {kConstructionWorks, kIndexFile, u"", MakeWhen::NewRootOrNotInspecting, kIndexC, menukeys::kIndex},
    {kConstructionWorks, kDrawingFile, u"DRAWINGF", MakeWhen::NewRootOrNotInspecting, kDrawingF,
     menukeys::kAsBuiltDrawing},
};

const FileButton *fileButtonOf(int deliveryKind, int code)
{
    // Delivery kind and file code together identify a row, and the table holds each pair once.
    for (const FileButton &button : kFileButtons) {
        if (button.deliveryKind == deliveryKind && button.code == code)
            return &button;
    }
    return nullptr; // the construction documents: their own menu
}

const DeliveryPlace &placeOf(const FileButton &button)
{
    // A folder text that ends at once means the index file, whose place depends on the delivery
    // kind. Any other folder is looked up and the result is dereferenced without a test, so the
    // table may only name folders that placeOfFolder knows.
    return *button.folder ? *placeOfFolder(QString::fromUtf16(button.folder))
                          : indexPlace(button.deliveryKind);
}

/// The file codes whose buttons follow the files of the delivery kind.
QList<int> filesOfKind(int deliveryKind)
{
    // The document code is left out for construction works because its button leads to a menu, not
    // to one file. Its state is therefore not tied to a single file check.
    return deliveryKind == kConstructionWorks ? QList<int>{kIndexFile, kDrawingFile}
                                              : QList<int>{kIndexFile, kDocumentFile, kDrawingFile};
}

/// Copies the DTD and writes an empty management file where they are missing, when the
/// button may make them. False when the command is to end here.
bool makeMissingFile(DeliveryServices &services, const FileButton &button)
{
    const bool strict = button.makeWhen == MakeWhen::OldRootOrNewMode;
    // The two rules part in editing and in inspection. In editing with g_nNewFolder at 1, the
    // strict button may not make files but the others may; in inspection with it at 0, it is the
    // other way round.
    const bool allowed = strict ? g_nNewFolder == 0 || g_nStartMode == kModeNew
                                : g_nNewFolder == 1 || g_nStartMode == kModeNew || g_nStartMode == kModeEdit;
    // Not being allowed ends the command for the strict button only. For the others true is
    // returned, and the caller goes on to the pre-read.
    if (!allowed)
        return !strict;
    const DeliveryPlace &place = placeOf(button);
    const QString root = g_strRootFolder;
    // The copy is tried only when the DTD is missing. A failed copy ends the command for the
    // strict button, while the others still go on to the management file.
    if (!fFileExists(place.dtdPath(root)) &&
        !services.fncCopyFile(DeliveryServices::dtdFolder() + place.dtdFile(), place.dtdPath(root)) && strict)
        return false;
    // Only where none exists: a file whose DTD alone was missing keeps its entries.
    if (!fFileExists(place.xmlPath(root)))
        return services.fncCreateXML(root, button.code);
    // Reached when the management file was already there, with its DTD present or handled above.
    return true;
}

} // namespace

frmSubMenu::frmSubMenu(DeliveryServices &services, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_services(services)
{
    auto *fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName(QStringLiteral("fraMainFrame"));
    fraMainFrame->setFrameShape(QFrame::StyledPanel);
    lblTitle = new controls::Label(QString(), fraMainFrame);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    auto *frameLayout = new QVBoxLayout(fraMainFrame);
    frameLayout->addWidget(lblTitle);
    for (int code = 0; code < 3; ++code) {
        Frame1[code] = new QGroupBox(fraMainFrame);
        Frame1[code]->setObjectName(QStringLiteral("Frame1(%1)").arg(code));
        cmdButton[code] = new QPushButton(Frame1[code]);
        cmdButton[code]->setObjectName(QStringLiteral("cmdButton(%1)").arg(code));
        cmdDelButton[code] = new QPushButton(QStringLiteral("ファイル削除"), Frame1[code]);
        cmdDelButton[code]->setObjectName(QStringLiteral("cmdDelButton(%1)").arg(code));
        auto *buttons = new QHBoxLayout(Frame1[code]);
        buttons->addWidget(cmdButton[code]);
        buttons->addWidget(cmdDelButton[code]);
        frameLayout->addWidget(Frame1[code]);
        // The code is captured by value because the loop variable is gone when the click comes.
        // The inner lambda may use references, as it runs within the click.
        connect(cmdButton[code], &QPushButton::clicked, this, [this, code] {
            controls::trapErrors(QStringLiteral("エラー:frmSubMenu/cmdButton_Click"),
                                 [&] { cmdButton_Click(code); });
        });
        connect(cmdDelButton[code], &QPushButton::clicked, this, [this, code] { cmdDelButton_Click(code); });
    }
    cmdExit = new QPushButton(QStringLiteral("戻る"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    auto *exitRow = new QHBoxLayout;
    exitRow->addStretch();
    exitRow->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraMainFrame);
    layout->addLayout(exitRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Without this, Enter could press one of the dialog's buttons, among them ファイル削除.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);

    controls::trapErrors(QStringLiteral("エラー:frmSubMenu/Form_Load"), [this] { Form_Load(); });
    // Follows Form_Load because the window title is set only there.
    fitCaption(*this);
}

void frmSubMenu::Form_Load()
{
    // All delete buttons start disabled. In inspection SetDelButton returns at once, so they stay
    // that way.
    for (QPushButton *button : cmdDelButton)
        button->setEnabled(false);
    // Any kind other than construction works takes the texts of design services.
    const KindTexts &texts = kKindTexts[m_services.pressedButton() == kConstructionWorks ? 1 : 0];
    setWindowTitle(QString::fromUtf16(texts.caption));
    lblTitle->setText(QString::fromUtf16(texts.title));
    for (int code = 0; code < 3; ++code) {
        Frame1[code]->setTitle(QString::fromUtf16(texts.frames[code]));
        cmdButton[code]->setText(g_nStartMode == kModeInspect ? QStringLiteral("チェック")
                                                              : QStringLiteral("ファイル作成"));
    }
    SetDelButton();
    SetChkButton();

    const QColor green = controls::colorValue(0x80FF80);
    // The main frame is a local of the constructor, so it is found again by its object name. That
    // name must stay the same in both places, as the pointer is dereferenced without a test.
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(lblTitle),
                            findChild<QWidget *>(QStringLiteral("fraMainFrame"))})
        paintBack(*widget, green);
    for (QGroupBox *frame : Frame1)
        paintBack(*frame, green);
    // Read after paintBack, so that the palette already carries the green background and keeps it
    // when it is set again with the new text colour.
    QPalette title = lblTitle->palette();
    title.setColor(QPalette::WindowText, controls::colorValue(0xFF0000));
    lblTitle->setPalette(title);
    for (QPushButton *button : findChildren<QPushButton *>())
        controls::setButtonColor(*button, controls::colorValue(0xFFFF));
}

bool frmSubMenu::ChkXmlAll(int xmlKind, int iFileNo) const
{
    return m_services.ChkXmlAll(xmlKind, iFileNo);
}

void frmSubMenu::cmdButton_Click(int code)
{
    WaitCursor wait(this);
    const int kind = m_services.pressedButton();
    if (const FileButton *button = fileButtonOf(kind, code)) {
        // Making files comes first, since the pre-read and the editor work on them; it is skipped
        // when fncChkcmdOk2 already accepts the code. A false from the making or from the pre-read
        // ends the command before an editor opens.
        if (!m_services.fncChkcmdOk2(code) && !makeMissingFile(m_services, *button))
            return;
        if (!ChkXmlAll(button->xmlKind, 0))
            return;
        ModalEditor editor(*this, m_services);
        // Returns only when the editor has closed, so the button states set below reflect what it
        // did to the files.
        editor.run(kind, button->key.toString());
    } else {
        // Reached for the document button of construction works, whose files are opened and
        // deleted in this menu.
        frmReportMenu menu(m_services, this);
        menu.exec();
    }
    // Both are called in each mode, and each returns at once in the mode that belongs to the
    // other: delete buttons matter outside inspection, file buttons within it.
    SetDelButton();
    SetChkButton();
}

void frmSubMenu::cmdDelButton_Click(int code)
{
    // The lookup is null for the construction documents, whose delete button is hidden here, and
    // then nothing is deleted.
    if (const FileButton *button = fileButtonOf(m_services.pressedButton(), code))
        deleteFilePair(g_strRootFolder, placeOf(*button));
    SetDelButton();
}

void frmSubMenu::SetDelButton()
{
    if (g_nStartMode == kModeInspect)
        return;
    const int kind = m_services.pressedButton();
    // Construction documents are deleted one by one in the report menu, so this button is hidden
    // for them.
    cmdDelButton[kDocumentFile]->setVisible(kind != kConstructionWorks);
    // A delete button works only while its file check succeeds. For design services with only the
    // index file in place, button 0 is enabled and buttons 1 and 2 are disabled.
    for (int code : filesOfKind(kind))
        cmdDelButton[code]->setEnabled(m_services.fncChkcmdOk2(code));
}

void frmSubMenu::SetChkButton()
{
    // Outside inspection the file buttons stay enabled even for missing files, because pressing
    // one may make the file.
    if (g_nStartMode != kModeInspect)
        return;
    // In inspection a button whose file check fails is disabled. The document button of
    // construction works is not in the list and stays enabled; the report menu then disables the
    // kinds without files.
    for (int code : filesOfKind(m_services.pressedButton()))
        cmdButton[code]->setEnabled(m_services.fncChkcmdOk2(code));
}
