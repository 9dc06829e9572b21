#include "shell/deliverykind.h"

#include "common/deliverytables.h"
#include "common/fileroutines.h"
#include "common/globals.h"
#include "common/programfolder.h"
#include "common/settings.h"
#include "controls/errortrap.h"
#include "platform/files.h"
#include "shell/deliveryservices.h"
#include "shell/startup.h"
#include "shell/waitcursor.h"
#include "shell/windowsizes.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

/// One explanation of an agency option, three lines in reading order.
QLabel *explanation(const QString &richText, QWidget *parent)
{
    auto *label = new QLabel(richText, parent);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

/// True when a file or folder of the name stands in the folder.
bool entryExists(const QString &path)
{
    const platform::EntryKind kind = platform::entryKind(path);
    return kind == platform::EntryKind::File || kind == platform::EntryKind::Folder;
}

} // namespace

frmMain::frmMain(DeliveryServices &services, FrameOpener openFrame, QWidget *parent)
    : QDialog(parent), m_services(services), m_openFrame(std::move(openFrame))
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *agency = new QGroupBox(QStringLiteral("発注機関"), frame);
    m_OptHachu[0] = new QRadioButton(QStringLiteral("Solvane官庁営繕事業"), agency);
    m_OptHachu[1] = new QRadioButton(QStringLiteral("Solvane官庁営繕事業以外"), agency);
    m_explanations = new QStackedWidget(agency);
    m_explanations->addWidget(explanation(QStringLiteral("文字数制限がある場合<b>全ての項目</b>について、<br>"
                                                         "営繕工事電子納品要領に従いチェック<br>"
                                                         "検査を行い、電子納品を作成します。"),
                                          m_explanations));
    m_explanations->addWidget(
        explanation(QStringLiteral("文字数制限がある場合<b>一部の項目について除外</b>し、<br>"
                                   "一部営繕工事電子納品要領(案)に従い<br>"
                                   "電子納品を作成します。"),
                    m_explanations));
    m_cmdButton[1] = new QPushButton(frame);
    m_cmdButton[0] = new QPushButton(frame);
    m_cmdCancel = new QPushButton(frame);

    auto *agencyLayout = new QVBoxLayout(agency);
    agencyLayout->addWidget(m_OptHachu[0]);
    agencyLayout->addWidget(m_OptHachu[1]);
    agencyLayout->addSpacing(fontMetrics().height() / 2);
    agencyLayout->addWidget(m_explanations);
    agencyLayout->addStretch();

    auto *kinds = new QVBoxLayout;
    for (QPushButton *button : {m_cmdButton[1], m_cmdButton[0]}) {
        button->setMinimumHeight(fontMetrics().height() * 3);
        kinds->addWidget(button);
    }
    kinds->addStretch();
    kinds->addWidget(m_cmdCancel);

    auto *choices = new QHBoxLayout;
    choices->addWidget(agency, 1);
    choices->addLayout(kinds);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(makeTitleLabel(QStringLiteral("電子成果品"), 1.6, frame));
    frameLayout->addWidget(makeTitleLabel(QStringLiteral("Quenlatシステム Ver3.0"), 1.3, frame));
    frameLayout->addSpacing(fontMetrics().height());
    frameLayout->addLayout(choices);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (int index : {0, 1}) {
        connect(m_OptHachu[index], &QRadioButton::clicked, this, [this, index] {
            controls::trapErrors(QStringLiteral("エラー:frmMain/OptHachu_Click"),
                                 [&] { OptHachu_Click(index); });
        });
        connect(m_cmdButton[index], &QPushButton::clicked, this, [this, index] {
            controls::trapErrors(QStringLiteral("エラー:cmdButton_Click"), [&] { cmdButton_Click(index); });
        });
    }
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmMain::reject);
    for (QPushButton *button : {m_cmdButton[1], m_cmdButton[0], m_cmdCancel})
        button->setAutoDefault(false);
}

void frmMain::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmMain::Form_Load()
{
    return controls::trapErrors(QStringLiteral("エラー:frmMain/Form_Load"), true, [this] {
        setWindowTitle(windowCaption(1));
        m_cmdButton[0]->setText(QStringLiteral("建築設計業務等"));
        m_cmdButton[1]->setText(QStringLiteral("営繕工事"));
        m_cmdCancel->setText(QStringLiteral("戻る"));
        evenButtons({m_cmdButton[1], m_cmdButton[0], m_cmdCancel});
        if (!checkSettingsFile())
            return false;
        controls::trapErrors(QStringLiteral("エラー:frmMain/ReadIniFile"), [] { readIniFile(); });
        fillFolderTables();
        m_OptHachu[0]->setChecked(true);
        OptHachu_Click(0);
        setGyoumuTesselButton();
        fitToScreen(*this, sizeHint());
        return true;
    });
}

void frmMain::setGyoumuTesselButton()
{
    controls::trapErrors(QStringLiteral("エラー:frmMain/setGyoumuTesselButton"), [this] {
        for (QPushButton *button : m_cmdButton)
            button->setEnabled(true);
        if (g_nStartMode == kModeEdit || g_nStartMode == kModeInspect) {
            for (int kind : {kDesignServices, kConstructionWorks})
                m_cmdButton[kind]->setEnabled(entryExists(g_strRootFolder + indexPlace(kind).xmlFile()));
        }
        for (QPushButton *button : {m_cmdButton[1], m_cmdButton[0], m_cmdCancel}) {
            if (button->isEnabled()) {
                button->setFocus();
                break;
            }
        }
    });
}

int frmMain::shownExplanation() const
{
    return m_explanations->currentIndex();
}

void frmMain::OptHachu_Click(int index)
{
    m_explanations->setCurrentIndex(index);
}

void frmMain::cmdButton_Click(int index)
{
    m_services.setPressedButton(index);
    {
        WaitCursor wait(this);
        g_strAgencyFlag = m_OptHachu[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
        g_nDeliveryKind = index;
        g_strLastOpen = g_strRootFolder;
        fPutIniString(QStringLiteral("Path"), QStringLiteral("LastOpen"), g_strLastOpen, settingsFilePath());
        noticeClosed(1, g_strRootFolder);
    }
    WaitCursor wait(m_frame);
    setUpIndexFile(index);
    m_services.ChkXmlAll(index == kConstructionWorks ? 1 : 4, 0);
}

void frmMain::noticeClosed(int inPressedButton, const QString &inPath)
{
    controls::trapErrors(QStringLiteral("エラー:frmMain/noticeClosed"), [&] {
        m_services.setRootFolder(inPath);
        done(QDialog::Accepted);
        m_frame = (inPressedButton == 0 || inPressedButton == 1) && m_openFrame ? m_openFrame() : nullptr;
    });
}

void frmMain::setUpIndexFile(int kind)
{
    if (m_services.fncChkcmdOk2(0))
        return;
    const DeliveryPlace &place = indexPlace(kind);
    if (!fFileExists(place.dtdPath(g_strRootFolder)))
        m_services.fncCopyFile(DeliveryServices::dtdFolder() + place.dtdFile(),
                               place.dtdPath(g_strRootFolder));
    if (!fFileExists(place.xmlPath(g_strRootFolder)))
        m_services.fncCreateXML(g_strRootFolder, 0);
}
