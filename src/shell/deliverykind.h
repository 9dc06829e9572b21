#pragma once
// The delivery-kind window: the user chooses the ordering agency and the delivery kind of
// the root just chosen. The choice is recorded in the deliverable services, the root is
// written to the settings file, the main frame opens, and then the root gets its index
// file and DTD where they are missing and the index file is read once, so that its read
// errors and a read-only warning show over the frame at once.

#include <QDialog>
#include <QPointer>

#include <functional>

class DeliveryServices;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class frmMain : public QDialog
{
    Q_OBJECT
public:
    /// Opens the main frame with the menu of the chosen kind (and hides the start window);
    /// gives the frame, over which the set-up's messages then show.
    using FrameOpener = std::function<QWidget *()>;

    frmMain(DeliveryServices &services, FrameOpener openFrame, QWidget *parent = nullptr);

    /// Loads the window: captions, the settings-file test, the settings, the folder tables
    /// and the kind buttons. False when the settings file is missing (after its message):
    /// the program is then to end.
    bool Form_Load();

    /// Records the root and closes the window; for 0 and 1 asks for the main frame.
    void noticeClosed(int inPressedButton, const QString &inPath);

    /// Enables the kind buttons; in start modes 1 and 2 only those whose index file is in the root.
    void setGyoumuTesselButton();

    /// The buttons by delivery kind (0 建築設計業務等, 1 営繕工事) and the agency options.
    QPushButton *kindButton(int kind) const { return m_cmdButton[kind]; }
    QPushButton *backButton() const { return m_cmdCancel; }
    QRadioButton *agencyOption(int index) const { return m_OptHachu[index]; }
    /// The explanation shown: 0 for the agency's own projects, 1 for the others.
    int shownExplanation() const;

protected:
    /// Enter presses the button that has the focus, and no other: on an agency option it
    /// chooses no kind.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OptHachu_Click(int index);
    void cmdButton_Click(int index);
    /// Copies the index DTD and writes an empty index file where they are missing.
    void setUpIndexFile(int kind);

    DeliveryServices &m_services;
    FrameOpener m_openFrame;
    QPointer<QWidget> m_frame; ///< the frame opened by the last choice
    QRadioButton *m_OptHachu[2]{};
    QStackedWidget *m_explanations;
    QPushButton *m_cmdButton[2]{};
    QPushButton *m_cmdCancel;
};
