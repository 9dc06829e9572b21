#pragma once
// The main frame: the management-file menu at the left, beside it the area in which the one
// open editor stands and which grows with the frame, and a status bar with the agency
// setting, the date and the time. Closing it (also by 前画面に戻る) asks the open editor
// first; when the editor agrees, the frame goes and the start window comes back.

#include <QMainWindow>

class frmKanriMenu;
class QScrollArea;

namespace controls {
class StatusBar;
}
namespace editor {
class Deliverable;
}

class frmMdi : public QMainWindow
{
    Q_OBJECT
public:
    /// The deliverable's services, which the menu hands to the editors, must outlive the frame.
    explicit frmMdi(editor::Deliverable &deliverable, QWidget *parent = nullptr);

    frmKanriMenu *menu() const { return m_menu; }
    /// The area in which the editors open.
    QWidget *editorArea() const;
    controls::StatusBar *statusBar() const { return m_sbStatusBar; }

signals:
    /// The frame has closed (its editor agreed): the start window shows again.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Load(editor::Deliverable &deliverable);

    frmKanriMenu *m_menu = nullptr;
    QScrollArea *m_area = nullptr;
    controls::StatusBar *m_sbStatusBar = nullptr;
};
