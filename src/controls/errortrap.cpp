/*
 * Maps a caught exception to the program's error type and shows an error in a stop box.
 */
#include "controls/errortrap.h"

#include "controls/messagebox.h"

namespace controls {

platform::Error errorOf(std::exception_ptr error)
{
    try {
        // Rethrowing recovers the type inside the exception_ptr; the last handler takes whatever
        // the others leave.
        std::rethrow_exception(std::move(error));
    } catch (const platform::Error &e) {
        return e;
    } catch (const std::bad_alloc &) {
        return platform::Error(QStringLiteral("メモリが不足しています。"), 7);
    } catch (...) {
        return platform::Error(QStringLiteral("内部エラーが発生しました。"), 51);
    }
}

void showErrorBox(const QString &title, const platform::Error &error)
{
    messageBox(error.boxText(), Buttons::Ok, Icon::Stop, title);
}

} // namespace controls
