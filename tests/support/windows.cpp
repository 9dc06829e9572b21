/*
 * Shows a test window and waits until it is active; qFatal ends the whole process otherwise.
 */
#include "support/windows.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the test window did not become active");
}
