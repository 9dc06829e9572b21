#pragma once
// The main frame: the management-file menu at the left, beside it the area in which the one
// open editor stands and which grows with the frame, and a status bar with the agency
// setting, the date and the time. Closing it asks the open editor first; when the editor
// agrees, the frame goes and the start window comes back.

#include <QMainWindow>
#include <QPointer>

class QScrollArea;
class QVBoxLayout;

namespace controls {
class StatusBar;
}

class frmMdi : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMdi(QWidget *parent = nullptr);

    /// Puts the editor into the area beside the menu, where it fills the room, and shows it.
    /// The frame owns it from then on; an editor that stood there before is closed first.
    void showEditor(QWidget *editor);
    /// The editor in the area; nullptr when none.
    QWidget *editor() const { return m_editor; }
    /// The menu at the left.
    QWidget *menu() const { return m_menu; }
    controls::StatusBar *statusBar() const { return m_sbStatusBar; }

signals:
    /// The frame has closed (its editor agreed): the start window shows again.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Load();

    QWidget *m_menu = nullptr;
    QScrollArea *m_area = nullptr;
    QVBoxLayout *m_editorLayout = nullptr;
    QPointer<QWidget> m_editor;
    controls::StatusBar *m_sbStatusBar = nullptr;
};
