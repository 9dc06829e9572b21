#pragma once
// The shell as the editors see it: the menu that made them, the deliverable's services,
// the result window, the code-list picker and the program's pictures.

#include "editor/shell.h"

/// The editor::Shell that the menu hands to the editors it makes.
class EditorShell : public editor::Shell
{
public:
    explicit EditorShell(editor::MenuCallbacks &menu) : m_menu(menu) {}

    /// The services given by the frame; an editor that asks for them before they were
    /// given gets error 91 (object not set).
    void setDeliverable(editor::Deliverable *deliverable) { m_deliverable = deliverable; }

    editor::Deliverable &deliverable() override;
    editor::MenuCallbacks &menu() override { return m_menu; }
    void showCheckResult(QWidget *parent) override;
    void showListSelect(QWidget *parent, editor::IndexInputs &target) override;
    QIcon exitPicture() override;

private:
    editor::MenuCallbacks &m_menu;
    editor::Deliverable *m_deliverable = nullptr;
};
