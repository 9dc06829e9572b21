#include "shell/mainframe.h"

#include "common/globals.h"
#include "controls/errortrap.h"
#include "controls/statusbar.h"
#include "controls/twips.h"
#include "shell/screenfit.h"
#include "shell/startup.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

/// The width of the menu at the left.
constexpr int kMenuTwips = 4020;

} // namespace

frmMdi::frmMdi(QWidget *parent) : QMainWindow(parent)
{
    controls::trapErrors(QStringLiteral("エラー:frmMdi/MDIForm_Load"), [this] { MDIForm_Load(); });
}

void frmMdi::MDIForm_Load()
{
    setWindowTitle(windowCaption(1));

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_menu = new QWidget(central);
    m_menu->setMinimumWidth(kMenuTwips / controls::kTwipsPerPixel);
    layout->addWidget(m_menu);

    // The editors are laid out for a large screen: on a small one, or at a large scale, the
    // area scrolls instead of cutting them.
    m_area = new QScrollArea(central);
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    auto *room = new QWidget(m_area);
    room->setBackgroundRole(QPalette::Window);
    room->setAutoFillBackground(true);
    m_editorLayout = new QVBoxLayout(room);
    m_editorLayout->setContentsMargins(0, 0, 0, 0);
    m_area->setWidget(room);
    layout->addWidget(m_area, 1);
    setCentralWidget(central);

    m_sbStatusBar = new controls::StatusBar(this);
    const bool otherAgency = g_strAgencyFlag.toInt() != 0;
    m_sbStatusBar->addPanel(controls::StatusBar::Panel::Text,
                            otherAgency ? QStringLiteral("発注機関-Solvane官庁営繕事業以外")
                                        : QStringLiteral("発注機関-Solvane官庁営繕事業"),
                            true);
    m_sbStatusBar->addPanel(controls::StatusBar::Panel::Date);
    m_sbStatusBar->addPanel(controls::StatusBar::Panel::Time);
    setStatusBar(m_sbStatusBar);

    fitToScreen(*this, QSize(1280, 900));
}

void frmMdi::showEditor(QWidget *editor)
{
    if (m_editor && m_editor != editor)
        m_editorLayout->removeWidget(m_editor);
    m_editor = editor;
    if (!editor)
        return;
    editor->setParent(m_area->widget());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    m_editorLayout->addWidget(editor);
    editor->show();
}

void frmMdi::closeEvent(QCloseEvent *event)
{
    bool closed = true;
    controls::trapErrors(QStringLiteral("エラー:frmMdi/MDIForm_Unload"), [&] {
        if (m_editor && m_editor->isVisible() && !m_editor->close())
            closed = false;
    });
    if (!closed) {
        event->ignore();
        return;
    }
    emit unloaded();
    event->accept();
}
