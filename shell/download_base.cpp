// The download server's address, fixed when the program is built.
#include "shell/update_check.h"

#ifndef TALLYVANE_DOWNLOAD_BASE
#error "TALLYVANE_DOWNLOAD_BASE must be defined by the build"
#endif

namespace tallyvane {

std::string_view downloadBase() { return TALLYVANE_DOWNLOAD_BASE; }

}  // namespace tallyvane
