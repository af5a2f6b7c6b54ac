# SPDX-FileCopyrightText: 2026 Edizioni Brenvalo <info@brenvalo.it>
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-building for 64-bit Windows with Debian's MinGW-w64 GCC. The posix
# flavour, because std::thread and std::mutex need its winpthreads.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BRENVALO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRENVALO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRENVALO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${BRENVALO_MINGW}-windres)
# Programs run on the build machine; libraries and headers come from the
# target's root, or from a Windows Qt named by CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${BRENVALO_MINGW} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
