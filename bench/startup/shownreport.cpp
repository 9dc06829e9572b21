#include "shownreport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

void report()
{
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

/// Watches the window for its first exposure. The report waits for the event loop's next
/// turn, so that the window has handled the exposure (and painted) first.
class ExposureWatch : public QObject
{
public:
    explicit ExposureWatch(QWindow *window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Expose && !m_reported) {
            m_reported = true;
            QTimer::singleShot(0, report);
        }
        return false;
    }

private:
    QWindow *m_window;
    bool m_reported = false;
};

} // namespace

void reportWhenShown(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle) {
        std::fputs("the window was not shown\n", stderr);
        std::exit(1); // before the event loop runs, where QCoreApplication::exit does nothing
    }
    if (handle->isExposed()) {
        QTimer::singleShot(0, report);
        return;
    }
    handle->installEventFilter(new ExposureWatch(handle));
}
