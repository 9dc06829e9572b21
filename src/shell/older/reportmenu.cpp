/*
 * Offers nine document kinds as radio buttons, each with a delete button, and opens the chosen
 * kind in a modal editor. One kind number, 0 to 8, ties the parts together: it indexes the option
 * texts, both button arrays, the grid rows and the menu keys, so their orders must agree.
 * Form_Load sets the starting state from g_nStartMode. Outside inspection the delete buttons also
 * record which kinds have their files, and cmdMakeFile_Click relies on that record, so it is
 * renewed after editing and deleting.
 */
#include "shell/older/reportmenu.h"

#include "common/deliverytables.h"
#include "common/globals.h"
#include "controls/errortrap.h"
#include "editor/shellmenukeys.h"
#include "shell/deliveryservices.h"
#include "shell/older/filepair.h"
#include "shell/older/modaleditor.h"
#include "shell/older/olderlook.h"
#include "shell/waitcursor.h"
#include "shell/windowsizes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

/// The options by construction document kind.
const char16_t *const kKindOptions[] = {
    u"施工計画書管理ファイル",     u"工程表管理ファイル",           u"打合せ簿管理ファイル",
    u"機材関係資料管理ファイル",   u"施工関係資料管理ファイル",     u"検査関係資料管理ファイル",
    u"発生材関係資料管理ファイル", u"保全に関する資料管理ファイル", u"その他資料管理ファイル",
};

/// The pre-read code of a construction document file.
constexpr int kConstDocXml = 5;

} // namespace

frmReportMenu::frmReportMenu(DeliveryServices &services, QWidget *parent)
    : QDialog(parent, kFixedDialogFlags), m_services(services)
{
    setWindowTitle(QStringLiteral("営繕工事－工事関係資料ファイル選択"));
    auto *Frame1 = new QGroupBox(QStringLiteral("工事関係資料管理項目"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *options = new QButtonGroup(this);
    auto *rows = new QGridLayout(Frame1);
    for (int kind = 0; kind < kKinds; ++kind) {
        Option1[kind] = new QRadioButton(QString::fromUtf16(kKindOptions[kind]), Frame1);
        Option1[kind]->setObjectName(QStringLiteral("Option1(%1)").arg(kind));
        options->addButton(Option1[kind], kind);
        CmdDelRep[kind] = new QPushButton(QStringLiteral("削除"), Frame1);
        CmdDelRep[kind]->setObjectName(QStringLiteral("CmdDelRep(%1)").arg(kind));
        // A hidden 削除 keeps its place, so that the rows stay where they are.
        QSizePolicy keepPlace = CmdDelRep[kind]->sizePolicy();
        keepPlace.setRetainSizeWhenHidden(true);
        CmdDelRep[kind]->setSizePolicy(keepPlace);
        rows->addWidget(Option1[kind], kind, 0);
        rows->addWidget(CmdDelRep[kind], kind, 1);
        // The kind is captured by value, because the loop variable no longer exists when a click
        // arrives.
        connect(CmdDelRep[kind], &QPushButton::clicked, this, [this, kind] { CmdDelRep_Click(kind); });
    }
    cmdMakeFile = new QPushButton(this);
    cmdMakeFile->setObjectName(QStringLiteral("cmdMakeFile"));
    cmdRet = new QPushButton(QStringLiteral("前画面に戻る"), this);
    cmdRet->setObjectName(QStringLiteral("cmdRet"));
    connect(cmdMakeFile, &QPushButton::clicked, this, [this] {
        controls::trapErrors(QStringLiteral("エラー:frmReportMenu/cmdMakeFile_Click"),
                             [this] { cmdMakeFile_Click(); });
    });
    connect(cmdRet, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdMakeFile);
    buttons->addStretch();
    buttons->addWidget(cmdRet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Push buttons in a QDialog are auto-default, so Enter could press one of them, even a 削除.
    // Turning that off leaves them to a deliberate click or key press on the button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);

    fitCaption(*this);
    // Loading comes last because it sets texts and states on buttons that must all exist by then.
    controls::trapErrors(QStringLiteral("エラー:frmReportMenu/Form_Load"), [this] { Form_Load(); });
}

bool frmReportMenu::MakeFileChk(int kind) const
{
    return m_services.fncChkDTDFile(g_strRootFolder, constDocPlace(kind).folderName());
}

void frmReportMenu::Form_Load()
{
    // Outside inspection each kind may be chosen, whether or not its files are there, and kind 0
    // starts checked.
    if (g_nStartMode != kModeInspect) {
        Option1[0]->setChecked(true);
        cmdMakeFile->setText(QStringLiteral("ファイル作成"));
        showDeleteButtons();
        return;
    }
    cmdMakeFile->setText(QStringLiteral("チェック"));
    // This flag lets only the first kind found be checked and then decides whether the command
    // button works. If only kinds 2 and 5 have their files, options 2 and 5 are enabled and 2 is
    // checked; if none has, no option is checked and the command button is disabled.
    bool any = false;
    for (int kind = 0; kind < kKinds; ++kind) {
        CmdDelRep[kind]->setVisible(false);
        const bool there = MakeFileChk(kind);
        Option1[kind]->setEnabled(there);
        if (there && !any)
            Option1[kind]->setChecked(true);
        any = any || there;
    }
    cmdMakeFile->setEnabled(any);
}

int frmReportMenu::chosenKind() const
{
    // The result is the index of the first checked option. The -1 occurs in inspection when no
    // kind has its files.
    for (int kind = 0; kind < kKinds; ++kind) {
        if (Option1[kind]->isChecked())
            return kind;
    }
    return -1;
}

void frmReportMenu::cmdMakeFile_Click()
{
    WaitCursor wait(this);
    const int kind = chosenKind();
    if (kind < 0)
        return;
    // Outside inspection, a delete button that is not hidden means that the files were there at
    // the last refresh, so they are pre-read, and a failed pre-read stops the command before the
    // editor opens. isHidden() tells the button's own state, whereas isVisible() would also depend
    // on the dialog being shown.
    if (!CmdDelRep[kind]->isHidden() && !m_services.ChkXmlAll(kConstDocXml, kind))
        return;
    // The document editor takes its kind from the menu key.
    ModalEditor editor(*this, m_services);
    editor.run(kConstructionWorks, menukeys::kConstDocKeys[kind].toString());
    // The editor may have made or deleted the files, so the buttons are set again. In inspection
    // this is skipped, since it would bring back the delete buttons that Form_Load hid.
    if (g_nStartMode != kModeInspect)
        showDeleteButtons();
}

void frmReportMenu::CmdDelRep_Click(int kind)
{
    deleteFilePair(g_strRootFolder, constDocPlace(kind));
    // deleteFilePair reports no result, so the disk is asked again whether the user agreed,
    // cancelled or was refused.
    showDeleteButtons();
}

void frmReportMenu::showDeleteButtons()
{
    for (int kind = 0; kind < kKinds; ++kind)
        CmdDelRep[kind]->setVisible(MakeFileChk(kind));
}
