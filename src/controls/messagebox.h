#pragma once
// Message boxes, the beep and the error trap.
//
// Every box of the program goes through messageBox(), so that a test can answer it
// and read its text (setMessageBoxHook). Texts are always plain text: a value that
// holds "<b>" is shown as typed. A box without a title of its own carries the
// application's display name.

#include <QString>

#include <functional>

class QWidget;

namespace controls {

enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

/// The answers, by number: callers compare the result with these.
enum Answer { AnswerOk = 1, AnswerCancel = 2, AnswerRetry = 4, AnswerYes = 6, AnswerNo = 7 };

struct MessageRequest {
    QString text;
    QString title; ///< as shown: the application title when the caller gave none
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int defaultButton = 0; ///< 0 the first button, 1 the second, 2 the third
};

/// Shows a modal box and returns the answer.
int messageBox(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
               const QString &title = {}, int defaultButton = 0, QWidget *parent = nullptr);

/// Replaces every box by a call of the hook, which returns the answer; an empty hook
/// restores the real boxes.
using MessageBoxHook = std::function<int(const MessageRequest &)>;
void setMessageBoxHook(MessageBoxHook hook);

/// One beep of the system bell; a test can count them.
void beep();
using BeepHook = std::function<void()>;
void setBeepHook(BeepHook hook);

} // namespace controls
