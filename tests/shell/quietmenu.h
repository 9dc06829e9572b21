#pragma once
// Test support: a menu for editors and dialogs opened without a real one; it takes the
// editors' answers and does nothing.

#include "editor/shell.h"

struct QuietMenu : editor::MenuCallbacks {
    void setCancle(int) override {}
    void SetAllNodesBold() override {}
    void mGamenOpen(int, const QString &) override {}
    QString menuTag() const override { return {}; }
    void setMenuEnabled(bool) override {}
};
