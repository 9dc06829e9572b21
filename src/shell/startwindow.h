#pragma once
// The start window: the first window of the program and the one it comes back to. Its
// loading refuses a second instance and a missing settings file; its three buttons start
// the road of each start mode (folder dialog, delivery-kind window, main frame), and
// 終　　了 or its close box ends the program after a question.

#include <QDialog>
#include <QPointer>

#include <memory>

class DeliveryServices;
class QPushButton;
class frmMain;
class frmMdi;
class frmSelFolder;

namespace platform {
class InstanceLock;
}

class frmStart : public QDialog
{
    Q_OBJECT
public:
    explicit frmStart(DeliveryServices &services, QWidget *parent = nullptr);
    ~frmStart() override;

    /// Loads the window; false when the program is to end at once (another instance runs,
    /// or the settings file is missing), after the message.
    bool Form_Load();

    /// The folder dialog has a root (0 made, 1 taken) or was left (2): closes it and, with a
    /// root, shows the delivery-kind window until it closes.
    void noticeClosed(int inPressedButton, const QString &inPath);

    /// The start buttons by start mode (0 新規作成, 1 編集, 2 検査) and 終　　了.
    QPushButton *startButton(int mode) const { return m_cmdButtonS[mode]; }
    QPushButton *exitButton() const { return m_cmdExit; }
    /// The windows of the road that are open now; nullptr for those that are not.
    frmSelFolder *folderDialog() const;
    frmMain *kindWindow() const;
    frmMdi *mainFrame() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    /// Escape asks the exit question as the close box does.
    void reject() override;

private:
    void cmdButtonS_Click(int index);
    QWidget *openMainFrame();
    void MDIForm_Unload();

    DeliveryServices &m_services;
    std::unique_ptr<platform::InstanceLock> m_lock;
    QPushButton *m_cmdButtonS[3]{};
    QPushButton *m_cmdExit;
    QPointer<frmSelFolder> m_folderDialog;
    QPointer<frmMain> m_kindWindow;
    QPointer<frmMdi> m_frame;
};
