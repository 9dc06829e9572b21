#pragma once
// The program's error for a failed system call of the POSIX back end.

#include "platform/error.h"

namespace platform::posix {

/// The error for an errno value. ENOENT becomes whenMissing: "file not found" for a file
/// that was to be opened, "path not found" where a folder was expected.
Error errnoError(int err, ErrorNumber whenMissing = kErrFileNotFound);

/// Throws errnoError(errno, whenMissing).
[[noreturn]] void throwErrno(ErrorNumber whenMissing = kErrFileNotFound);

} // namespace platform::posix
