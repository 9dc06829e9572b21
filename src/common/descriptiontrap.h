#pragma once
// The plainer error box of a few services: the error's description alone, an OK button
// and no icon, under the service's title.

#include "controls/errortrap.h"
#include "controls/messagebox.h"

#include <QString>

#include <exception>
#include <utility>

/// Runs body; on an exception shows the error's description under the title.
template <typename Body> void trapWithDescription(const QString &title, Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        controls::messageBox(controls::errorOf(std::current_exception()).description(), controls::Buttons::Ok,
                             controls::Icon::None, title);
    }
}
