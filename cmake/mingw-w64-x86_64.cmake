# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building the program for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread model,
# for std::thread and std::mutex):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# Libraries built for Windows (expat, GoogleTest) are looked for under RIVAMO_DEPS, by default
# build-windows/deps/prefix, and Qt for Windows under RIVAMO_QT (packaging/windows/qt-windows.sh),
# whose build tools (moc, rcc) are the Linux Qt's. Programs built here run on Linux under Wine (tests, gtest discovery).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(rivamo_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${rivamo_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${rivamo_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${rivamo_triplet}-windres)

if(NOT RIVAMO_DEPS)
  set(RIVAMO_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build-windows/deps/prefix)
endif()
get_filename_component(RIVAMO_DEPS "${RIVAMO_DEPS}" ABSOLUTE)
# The compiler checks read this file again in a project of their own.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RIVAMO_DEPS RIVAMO_QT)

# Headers and libraries only from the cross compiler's own tree and the libraries built for it,
# never the build machine's; programs (windres, makensis, wine) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${rivamo_triplet} ${RIVAMO_DEPS})
if(RIVAMO_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${RIVAMO_QT})
  set(QT_HOST_PATH /usr)
  # Debian's Linux Qt of the same version: moc, rcc and uic.
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# One rivamo.exe that needs no DLL beside it: the C++ runtime and winpthread go into it.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

# Files over 2 GiB: off_t, lseek and the stdio positions in 64 bits.
set(CMAKE_C_FLAGS_INIT "-D_FILE_OFFSET_BITS=64")
set(CMAKE_CXX_FLAGS_INIT "-D_FILE_OFFSET_BITS=64")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# Without the runtime's own debugging sections.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Test programs (and the test discovery) run under Wine.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(RIVAMO_WINE wine)
  if(RIVAMO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${RIVAMO_WINE})
  endif()
endif()
# Listed when ctest runs, so that building needs no Wine. A Wine prefix that was just made may
# take longer than the default 5 s to start a program: the tests give their listing a minute.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
