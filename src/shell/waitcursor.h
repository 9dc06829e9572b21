#pragma once
// The hourglass over one window while a step runs.

#include <QPointer>
#include <QWidget>

/// Shows the busy pointer over the window for its lifetime, and the normal one after,
/// however the step ends.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget *window) : m_window(window)
    {
        if (m_window)
            m_window->setCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_window)
            m_window->unsetCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    QPointer<QWidget> m_window;
};
