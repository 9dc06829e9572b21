#pragma once
// The program's error for a failed system call of the Windows back end.

#include "platform/error.h"

namespace platform::windows {

/// The error for a GetLastError() code. A missing file or folder on the way becomes
/// whenMissing: "file not found" for a file that was to be opened, "path not found" where
/// a folder was expected.
Error systemError(unsigned long code, ErrorNumber whenMissing = kErrFileNotFound);

/// Throws systemError(GetLastError(), whenMissing).
[[noreturn]] void throwLastError(ErrorNumber whenMissing = kErrFileNotFound);

} // namespace platform::windows
