#include "shell/programstart.h"

#include "shell/deliveryservices.h"
#include "shell/icons.h"
#include "shell/programeditors.h"
#include "shell/startwindow.h"

#include <QApplication>

std::unique_ptr<QWidget> openStartWindow()
{
    QApplication::setWindowIcon(shellIcon(ShellIcon::Application));
    registerProgramEditors();
    auto start = std::make_unique<frmStart>(deliveryServices());
    if (!start->Form_Load())
        return nullptr;
    start->show();
    return start;
}
