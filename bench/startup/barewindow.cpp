// The reference of the start-up row: an empty Qt window, shown as the program shows its
// start window, and nothing else.

#include "shownreport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    reportWhenShown(window);
    return QApplication::exec();
}
