#include "common/application.h"
#include "shell/programstart.h"

int main(int argc, char *argv[])
{
    return runApplication(argc, argv, openStartWindow);
}
