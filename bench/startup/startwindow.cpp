// The program's start-up, as its executable runs it, with the program folder's data
// taken from the source tree: it ends once the start window is up.

#include "shownreport.h"

#include "common/application.h"
#include "platform/environment.h"
#include "shell/programstart.h"

#include <QString>

int main(int argc, char *argv[])
{
    platform::setProgramFolder(QString::fromUtf8(VELMORA_SHIPPED_DATA_FOLDER));
    return runApplication(argc, argv, [] {
        std::unique_ptr<QWidget> window = openStartWindow();
        if (window)
            reportWhenShown(*window);
        return window;
    });
}
