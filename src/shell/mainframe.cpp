/*
 * Joins the menu on the left to a scrolling area on the right and lets the open editor decide
 * whether the window may close. The menu gets the area's inner widget and the deliverable before
 * its back request is wired to close(), so that request takes the same path through closeEvent as
 * the close box. The unloaded signal goes out only after the menu has agreed.
 */
#include "shell/mainframe.h"

#include "common/globals.h"
#include "controls/errortrap.h"
#include "controls/statusbar.h"
#include "shell/kanrimenu.h"
#include "shell/startup.h"
#include "shell/windowsizes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScrollArea>

// The members start as null, so a load that breaks off early leaves null pointers behind;
// editorArea() tests m_area for that reason.
frmMdi::frmMdi(editor::Deliverable &deliverable, QWidget *parent) : QMainWindow(parent)
{
    controls::trapErrors(QStringLiteral("エラー:frmMdi/MDIForm_Load"), [&] { MDIForm_Load(deliverable); });
}

QWidget *frmMdi::editorArea() const
{
    return m_area ? m_area->widget() : nullptr;
}

void frmMdi::MDIForm_Load(editor::Deliverable &deliverable)
{
    setWindowTitle(windowCaption(1));

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The editors are laid out for a large screen: on a small one, or at a large scale, the
    // area scrolls instead of cutting them.
    m_area = new QScrollArea(central);
    // The inner widget grows with the viewport, and scroll bars appear once its minimum size no
    // longer fits.
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    auto *room = new QWidget(m_area);
    room->setBackgroundRole(QPalette::Window);
    room->setAutoFillBackground(true);
    m_area->setWidget(room);

    m_menu = new frmKanriMenu(central);
    m_menu->setEditorArea(room);
    m_menu->setDeliverable(&deliverable);
    connect(m_menu, &frmKanriMenu::backRequested, this, &QWidget::close);
    layout->addWidget(m_menu);
    layout->addWidget(m_area, 1);
    setCentralWidget(central);

    m_sbStatusBar = new controls::StatusBar(this);
    // toInt() gives 0 for an empty or non-numeric flag, so such a flag selects the same text as
    // "0".
    const bool otherAgency = g_strAgencyFlag.toInt() != 0;
    m_sbStatusBar->addPanel(controls::StatusBar::Panel::Text,
                            otherAgency ? QStringLiteral("発注機関-Solvane官庁営繕事業以外")
                                        : QStringLiteral("発注機関-Solvane官庁営繕事業"),
                            true);
    m_sbStatusBar->addPanel(controls::StatusBar::Panel::Date);
    m_sbStatusBar->addPanel(controls::StatusBar::Panel::Time);
    setStatusBar(m_sbStatusBar);

    fitToScreen(*this, QSize(1280, 900));
    m_menu->setFocus();
}

void frmMdi::closeEvent(QCloseEvent *event)
{
    const bool closed = controls::trapErrors(QStringLiteral("エラー:frmMdi/MDIForm_Unload"), false,
                                             [this] { return m_menu->closeEditor(); });
    // A refused close must be ignored explicitly, or Qt would hide the window although its editor
    // is still open.
    if (!closed) {
        event->ignore();
        return;
    }
    emit unloaded();
    event->accept();
}
