# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain (the -posix
# variant: its threads are what std::thread and Qt need). Qt's build tools come from
# the host's Qt of the same version. The libraries built for Windows are found under
# VELMORA_MINGW_PREFIX (a cache variable or the environment variable of that name).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
# What runs the built executables, the tests among them; a cache setting, so that a test
# run can put a runner of its own around Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine CACHE STRING "Runs a Windows executable on this system")

if(NOT VELMORA_MINGW_PREFIX AND DEFINED ENV{VELMORA_MINGW_PREFIX})
  set(VELMORA_MINGW_PREFIX $ENV{VELMORA_MINGW_PREFIX})
endif()
# try_compile projects read this file again: hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_MINGW_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${VELMORA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
