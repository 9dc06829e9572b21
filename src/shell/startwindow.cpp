#include "shell/startwindow.h"

#include "common/globals.h"
#include "common/product.h"
#include "controls/backcolor.h"
#include "controls/errortrap.h"
#include "controls/messagebox.h"
#include "platform/instancelock.h"
#include "shell/deliverykind.h"
#include "shell/deliveryservices.h"
#include "shell/icons.h"
#include "shell/mainframe.h"
#include "shell/selfolder.h"
#include "shell/startup.h"
#include "shell/waitcursor.h"
#include "shell/windowsizes.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

/// The back colour of the four buttons (&HFCDAFC).
const QColor kButtonColor(0xFC, 0xDA, 0xFC);

/// The characters that a new folder name may not hold.
const QString kBadChars = QStringLiteral("/:,;*?\"<>|");

QPushButton *makeStartButton(ShellIcon picture, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setIcon(shellIcon(picture));
    const int side = button->fontMetrics().height() * 2;
    button->setIconSize(QSize(side, side));
    controls::setButtonColor(*button, kButtonColor);
    button->setMinimumHeight(button->fontMetrics().height() * 3);
    button->setMinimumWidth(button->fontMetrics().averageCharWidth() * 28);
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    button->setFont(font);
    return button;
}

} // namespace

frmStart::frmStart(DeliveryServices &services, QWidget *parent) : QDialog(parent), m_services(services)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(makeTitleLabel(QStringLiteral("電子成果品"), 1.8, frame));
    frameLayout->addWidget(makeTitleLabel(QStringLiteral("Quenlatシステム Ver3.0"), 1.4, frame));
    frameLayout->addSpacing(fontMetrics().height());
    const ShellIcon kPictures[] = {ShellIcon::New, ShellIcon::Edit, ShellIcon::Inspect};
    for (int mode = 0; mode < 3; ++mode) {
        m_cmdButtonS[mode] = makeStartButton(kPictures[mode], frame);
        frameLayout->addWidget(m_cmdButtonS[mode]);
        connect(m_cmdButtonS[mode], &QPushButton::clicked, this, [this, mode] {
            controls::trapErrors(QStringLiteral("エラー:frmStart/cmdButtonS_Click"),
                                 [&] { cmdButtonS_Click(mode); });
        });
    }
    frameLayout->addSpacing(fontMetrics().height() / 2);
    m_cmdExit = makeStartButton(ShellIcon::Exit, frame);
    frameLayout->addWidget(m_cmdExit);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmStart::~frmStart()
{
    delete m_frame;
}

frmSelFolder *frmStart::folderDialog() const
{
    return m_folderDialog;
}

frmMain *frmStart::kindWindow() const
{
    return m_kindWindow;
}

frmMdi *frmStart::mainFrame() const
{
    return m_frame;
}

bool frmStart::Form_Load()
{
    return controls::trapErrors(QStringLiteral("エラー:frmStart/Form_Load"), true, [this] {
        m_lock = std::make_unique<platform::InstanceLock>(product::kTitle);
        if (m_lock->state() == platform::InstanceLock::State::Busy) {
            controls::messageBox(product::kSystemWords + QStringLiteral("システムは既に起動しています"),
                                 controls::Buttons::Ok, controls::Icon::None, product::kTitle);
            return false;
        }
        setWindowTitle(windowCaption(2));
        const QString captions[] = {QStringLiteral("新規作成"), QStringLiteral("編　  集"),
                                    QStringLiteral("検　　査")};
        for (int mode = 0; mode < 3; ++mode)
            m_cmdButtonS[mode]->setText(captions[mode]);
        m_cmdExit->setText(QStringLiteral("終　　了"));
        fitCaption(*this);
        fitToScreen(*this, sizeHint());
        if (!checkSettingsFile())
            return false;
        controls::trapErrors(QStringLiteral("エラー:frmStart/ReadIniFile"), [] { readIniFile(); });
        g_strBadChars = kBadChars;
        m_cmdButtonS[0]->setFocus();
        return true;
    });
}

void frmStart::cmdButtonS_Click(int index)
{
    WaitCursor wait(this);
    g_nStartMode = index;
    frmSelFolder dialog(this);
    m_folderDialog = &dialog;
    connect(&dialog, &frmSelFolder::noticeClosed, this, &frmStart::noticeClosed);
    dialog.exec();
}

void frmStart::noticeClosed(int inPressedButton, const QString & /*inPath: the root is in g_strRootFolder*/)
{
    controls::trapErrors(QStringLiteral("エラー:frmStart/noticeClosed"), [&] {
        if (m_folderDialog)
            m_folderDialog->done(QDialog::Accepted);
        if (inPressedButton == 2) {
            // The road was left in the folder dialog: no root is chosen.
            m_services.setRootFolder(QString());
            return;
        }
        if (inPressedButton != 0 && inPressedButton != 1)
            return;
        frmMain window(
            m_services, [this] { return openMainFrame(); }, this);
        m_kindWindow = &window;
        if (!window.Form_Load()) {
            endProgram(1);
            return;
        }
        window.exec();
    });
}

QWidget *frmStart::openMainFrame()
{
    auto *frame = new frmMdi(m_services);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    connect(frame, &frmMdi::unloaded, this, &frmStart::MDIForm_Unload);
    m_frame = frame;
    // The editors need the whole screen of a small laptop; the frame's own size, centred,
    // is what it takes when the user restores it.
    frame->showMaximized();
    frame->raise();
    frame->activateWindow();
    hide();
    return frame;
}

void frmStart::MDIForm_Unload()
{
    controls::trapErrors(QStringLiteral("エラー:frmMdi/MDIForm_Unload"), [this] {
        for (QDialog *dialog :
             {static_cast<QDialog *>(m_folderDialog.data()), static_cast<QDialog *>(m_kindWindow.data())}) {
            if (dialog)
                dialog->done(QDialog::Rejected);
        }
        show();
        raise();
        activateWindow();
    });
}

void frmStart::closeEvent(QCloseEvent *event)
{
    const bool leave = controls::trapErrors(QStringLiteral("エラー:frmStart/Form_Unload"), false, [this] {
        const int answer = controls::messageBox(
            product::kSystemWords + QStringLiteral("システムを終了します。\nよろしいですか？"),
            controls::Buttons::YesNo, controls::Icon::Question, QStringLiteral("終了確認"), 0, this);
        if (answer != controls::AnswerYes)
            return false;
        delete m_frame;
        return true;
    });
    event->setAccepted(leave);
}

void frmStart::reject()
{
    close();
}
