#pragma once
// The one error trap. A handler runs its body through trapErrors(); an error ends the
// body, shows the standard error box (its description, "(", its number, ")", stop icon)
// under the handler's title, and the handler returns its default result. What the body
// did before the error stays done. No exception crosses the event loop.

#include "platform/error.h"

#include <QString>

#include <exception>
#include <new>
#include <utility>

namespace controls {

/// The error of any exception, for the box: platform::Error as it is, others mapped.
platform::Error errorOf(std::exception_ptr error);

/// Shows the standard error box for an error under a title.
void showErrorBox(const QString &title, const platform::Error &error);

/// Runs body; on an exception shows the error box and returns false.
template <typename Body> bool trapErrors(const QString &title, Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (...) {
        showErrorBox(title, errorOf(std::current_exception()));
        return false;
    }
}

/// Runs body and returns its result; on an exception shows the error box and returns fallback.
template <typename Result, typename Body>
Result trapErrors(const QString &title, Result fallback, Body &&body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        showErrorBox(title, errorOf(std::current_exception()));
        return fallback;
    }
}

/// Runs body and returns its result; on an exception returns fallback without a word.
template <typename Result, typename Body> Result quietly(Result fallback, Body &&body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return fallback;
    }
}

} // namespace controls
