#pragma once
// Test support: acting on windows that open inside modal loops.
//
//   ModalScript script;
//   script.on<frmSelFolder>([](frmSelFolder &d) { d.okButton()->click(); });
//   script.on<frmMain>([](frmMain &w) { w.kindButton(0)->click(); });
//   script.run([&] { start.startButton(1)->click(); });   // returns when the road is back
//   QVERIFY(script.verify());
//
// Each step waits until a visible window of its type is there and then acts on it. The wait
// of the next step starts before a step acts, so that it also runs inside the modal loop that
// the act opens. A step whose window does not come in time fails the script, and the modal
// windows are closed so that the test goes on.

#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QTimer;

class ModalScript
{
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    /// Adds a step that acts on the first visible window of the type.
    template <typename Window> ModalScript &on(std::function<void(Window &)> act)
    {
        const QString name = QString::fromLatin1(Window::staticMetaObject.className());
        addStep(
            name, [act](QWidget &window) { act(static_cast<Window &>(window)); },
            [](QWidget *w) { return qobject_cast<Window *>(w) != nullptr; });
        return *this;
    }

    /// Starts the steps, runs begin (which may block in modal loops) and waits for the steps
    /// that are left.
    void run(const std::function<void()> &begin);

    /// True when every step has acted; reports the first step that did not otherwise.
    bool verify();

private:
    struct Step;
    void addStep(const QString &name, std::function<void(QWidget &)> act,
                 std::function<bool(QWidget *)> matches);
    void arm(int index);

    QList<std::shared_ptr<Step>> m_steps;
    int m_done = 0;
    QString m_failure;
};
