# Cross build for 32-bit Windows with mingw-w64; the tests run through Wine (scripts/wine-run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(FIBSUM_MINGW_TRIPLET i686-w64-mingw32)
# The posix thread model: with Debian's default (win32) GCC 12 has no std::mutex, which
# GoogleTest needs. The program starts no thread; winpthreads is linked in statically.
# GoogleTest's own project enables C, so a C compiler is named beside the C++ one.
set(CMAKE_C_COMPILER ${FIBSUM_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FIBSUM_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${FIBSUM_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${FIBSUM_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable carries its own C and C++ run-time, so it needs no DLL beside Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs the cross-built programs in a Wine prefix of the build tree's own.
set(FIBSUM_WINE_PREFIX "${CMAKE_BINARY_DIR}/wineprefix"
    CACHE PATH "Wine prefix in which the cross-built tests run (created on first use)")
get_filename_component(FIBSUM_SCRIPTS_DIR "${CMAKE_CURRENT_LIST_DIR}/../scripts" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${FIBSUM_SCRIPTS_DIR}/wine-run;--prefix;${FIBSUM_WINE_PREFIX}")
