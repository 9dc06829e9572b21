#include "common/application.h"
#include "shell/deliveryservices.h"
#include "shell/icons.h"
#include "shell/programeditors.h"
#include "shell/startwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    return runApplication(argc, argv, []() -> std::unique_ptr<QWidget> {
        QApplication::setWindowIcon(shellIcon(ShellIcon::Application));
        registerProgramEditors();
        auto start = std::make_unique<frmStart>(deliveryServices());
        if (!start->Form_Load())
            return nullptr;
        start->show();
        return start;
    });
}
