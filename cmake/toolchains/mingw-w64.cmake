# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers.
# The posix thread model, because the win32 one has no std::thread, std::mutex or
# std::condition_variable; its programs need libwinpthread-1.dll beside them.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSALY_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TESSALY_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TESSALY_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${TESSALY_MINGW_TARGET}-windres)

# Libraries, headers and packages come from the target's root only; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TESSALY_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
