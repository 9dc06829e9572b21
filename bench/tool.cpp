/*
 * Console helpers for programs without a window: arguments in, lines and message box texts out.
 */
#include "tool.h"

#include "controls/messagebox.h"

#include <cstdio>

void print(const QString &text)
{
    std::fputs(qUtf8Printable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void printMessageBoxes()
{
    // Returning an answer from the hook lets the calling code go on without a user.
    controls::setMessageBoxHook([](const controls::MessageRequest &box) {
        std::fputs(qUtf8Printable(box.title + QStringLiteral(": ") + box.text + QLatin1Char('\n')), stderr);
        return int(controls::AnswerOk);
    });
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}
