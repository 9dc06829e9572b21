#include "common/application.h"
#include "shell/deliveryservices.h"
#include "shell/startwindow.h"

int main(int argc, char *argv[])
{
    return runApplication(argc, argv, []() -> std::unique_ptr<QWidget> {
        auto start = std::make_unique<frmStart>(deliveryServices());
        if (!start->Form_Load())
            return nullptr;
        start->show();
        return start;
    });
}
