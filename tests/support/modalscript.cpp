/*
 * Drives windows that appear while the test itself is blocked in a modal loop. The steps form a
 * chain of polling timers: run() arms the first, and a step that finds its window arms its
 * successor, counts itself in m_done and only then acts. The first timeout sets m_failure, which
 * stops the chain, ends the wait in run() and is what verify() reports.
 */
#include "support/modalscript.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kPollMs = 5;
constexpr int kWaitMs = 5000;

/// Closes the modal windows, the innermost first, so that blocked loops return.
void closeModalWindows()
{
    // Bounded, since closing one window may bring up another.
    for (int i = 0; i < 20; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        modal->close();
        // A window may refuse to close; hiding a dialog ends its loop as well.
        if (modal->isVisible())
            modal->hide();
    }
}

} // namespace

struct ModalScript::Step {
    QString name;
    std::function<void(QWidget &)> act;
    std::function<bool(QWidget *)> matches;
    QTimer timer;
    QElapsedTimer waited;
};

ModalScript::ModalScript() = default;
ModalScript::~ModalScript() = default;

void ModalScript::addStep(const QString &name, std::function<void(QWidget &)> act,
                          std::function<bool(QWidget *)> matches)
{
    auto step = std::make_shared<Step>();
    step->name = name;
    step->act = std::move(act);
    step->matches = std::move(matches);
    step->timer.setInterval(kPollMs);
    m_steps.append(step);
}

void ModalScript::arm(int index)
{
    // Past the last step, or with no steps at all, the chain simply ends.
    if (index >= m_steps.size())
        return;
    Step &step = *m_steps[index];
    step.waited.start();
    QObject::connect(&step.timer, &QTimer::timeout, &step.timer, [this, index] {
        Step &current = *m_steps[index];
        if (!m_failure.isEmpty()) {
            current.timer.stop();
            return;
        }
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible() && current.matches(window)) {
                // Stopped before the act, which may run a nested loop where this timer would fire
                // again and act twice.
                current.timer.stop();
                arm(index + 1);
                ++m_done;
                current.act(*window);
                return;
            }
        }
        if (current.waited.elapsed() > kWaitMs) {
            current.timer.stop();
            m_failure = QStringLiteral("step %1: no window %2 came").arg(index + 1).arg(current.name);
            closeModalWindows();
        }
    });
    step.timer.start();
}

void ModalScript::run(const std::function<void()> &begin)
{
    arm(0);
    begin();
    // Keeps the timers running for steps whose windows come after begin has returned.
    QTRY_VERIFY_WITH_TIMEOUT(m_done == m_steps.size() || !m_failure.isEmpty(), kWaitMs * 2);
}

bool ModalScript::verify()
{
    if (!m_failure.isEmpty()) {
        QTest::qFail(qPrintable(m_failure), __FILE__, __LINE__);
        return false;
    }
    if (m_done != m_steps.size()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 of %2 steps acted").arg(m_done).arg(m_steps.size())),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}
