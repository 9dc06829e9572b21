/*
 * Shows a modal QMessageBox and turns the clicked button into an Answer number, or hands the whole
 * request to a hook that answers in its place. The hooks live in static variables that
 * messageBox() and beep() read on each call, so a hook stays in force until another one, or an
 * empty one, replaces it. The order of the buttons in buttonsOf() carries meaning: it decides
 * which one the default number picks, which one Escape presses and which answer is given when none
 * was clicked.
 */
#include "controls/messagebox.h"

#include "controls/titlebar.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace controls {

namespace {

MessageBoxHook &boxHook()
{
    // Built on the first call, so a hook can be set even while other static objects are still
    // being set up.
    static MessageBoxHook hook;
    return hook;
}

BeepHook &beepHook()
{
    static BeepHook hook;
    return hook;
}

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonDef {
    QMessageBox::StandardButton button;
    int answer;
};

// The list is never empty: a value without a case of its own gives the single OK button.
// messageBox() relies on that when it takes the last entry.
QList<ButtonDef> buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, AnswerOk}, {QMessageBox::Cancel, AnswerCancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}};
    case Buttons::YesNoCancel:
        return {
            {QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}, {QMessageBox::Cancel, AnswerCancel}};
    case Buttons::RetryCancel:
        return {{QMessageBox::Retry, AnswerRetry}, {QMessageBox::Cancel, AnswerCancel}};
    case Buttons::Ok:
        break;
    }
    return {{QMessageBox::Ok, AnswerOk}};
}

} // namespace

int messageBox(const QString &text, Buttons buttons, Icon icon, const QString &title, int defaultButton,
               QWidget *parent)
{
    MessageRequest request{text, title.isEmpty() ? QGuiApplication::applicationDisplayName() : title, icon,
                           buttons, defaultButton};
    // Asked before any widget exists; the hook gets the default button's number as the caller gave
    // it, not yet bounded.
    if (boxHook())
        return boxHook()(request);

    QMessageBox box(toQt(icon), request.title, text, QMessageBox::NoButton,
                    parent ? parent : QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // At least as wide as its title bar needs, below everything else: the box measures its
    // title in a lighter font than the window manager draws it in, and a short text would
    // leave "エラー:" and a long handler's name cut.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        // The layout adds its margins around the spacer, so they come off first: a title bar of
        // 300 with margins of 10 on both sides needs a spacer of 280.
        grid->addItem(new QSpacerItem(titleBarWidth(box) - margins.left() - margins.right(), 0),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    const auto defs = buttonsOf(buttons);
    for (const auto &def : defs)
        box.addButton(def.button);
    // A number past the end picks the last button: 2 with Yes and No gives 1, the No button.
    const int defaultIndex = qBound(0, defaultButton, int(defs.size()) - 1);
    box.setDefaultButton(defs[defaultIndex].button);
    // Escape answers like the last button (No, Cancel), or OK when it is the only one.
    box.setEscapeButton(defs.back().button);
    box.exec();
    for (const auto &def : defs) {
        if (box.clickedButton() == box.button(def.button))
            return def.answer;
    }
    // Reached when the box was closed without a click on one of its buttons; the answer is then
    // the same as for Escape.
    return defs.back().answer;
}

void setMessageBoxHook(MessageBoxHook hook)
{
    boxHook() = std::move(hook);
}

void beep()
{
    if (beepHook())
        beepHook()();
    else
        QApplication::beep();
}

void setBeepHook(BeepHook hook)
{
    beepHook() = std::move(hook);
}

} // namespace controls
