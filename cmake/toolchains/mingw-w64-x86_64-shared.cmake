# The MinGW-w64 cross compiler of mingw-w64-x86_64.cmake for programs that use DLLs: Qt's own
# build (scripts/windows-qt) and the desktop program built against it. Programs link the
# compiler's run-time libraries as DLLs, as Qt's DLLs do, so that one C++ run-time serves all.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64-shared.cmake \
#         -DTALLYVANE_WINDOWS_PREFIX=<scripts/windows-deps' prefix> \
#         -DTALLYVANE_WINDOWS_QT_PREFIX=<scripts/windows-qt's prefix> ...
# Nothing built with it runs under Wine at build time.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT "")
unset(CMAKE_CROSSCOMPILING_EMULATOR)

if(NOT TALLYVANE_WINDOWS_QT_PREFIX AND DEFINED ENV{TALLYVANE_WINDOWS_QT_PREFIX})
  set(TALLYVANE_WINDOWS_QT_PREFIX "$ENV{TALLYVANE_WINDOWS_QT_PREFIX}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TALLYVANE_WINDOWS_QT_PREFIX)
if(TALLYVANE_WINDOWS_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TALLYVANE_WINDOWS_QT_PREFIX})
endif()
