# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, in its POSIX-threads variant
# (std::thread and std::async need it):
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#         -DTALLYVANE_WINDOWS_PREFIX=<Windows builds of the libraries, see scripts/windows-deps> ...
# Headers, libraries, CMake packages and pkg-config files come from that prefix and the MinGW
# sysroot only, never from the build machine. Programs are linked statically, the compiler's
# run-time libraries included, so each .exe runs on its own. Where Wine is installed it runs
# the built programs for CTest and test discovery, in a prefix inside the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALLYVANE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLYVANE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLYVANE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLYVANE_MINGW_TRIPLET}-windres)

if(NOT TALLYVANE_WINDOWS_PREFIX AND DEFINED ENV{TALLYVANE_WINDOWS_PREFIX})
  set(TALLYVANE_WINDOWS_PREFIX "$ENV{TALLYVANE_WINDOWS_PREFIX}")
endif()
# try_compile projects read this file again and need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TALLYVANE_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${TALLYVANE_MINGW_TRIPLET} ${TALLYVANE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} "${TALLYVANE_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)

find_program(TALLYVANE_WINE wine)
if(TALLYVANE_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(TALLYVANE_WINEPREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "The Wine prefix that runs the built programs")
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${TALLYVANE_WINEPREFIX} WINEDEBUG=-all ${TALLYVANE_WINE})
endif()
