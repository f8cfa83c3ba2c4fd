#include "tests/support/environment.h"

#include <cstdlib>

namespace tallyvane::testing {

void setEnvironmentVariable(const char* name, const char* value) { ::_putenv_s(name, value); }

void clearEnvironmentVariable(const char* name) {
    ::_putenv_s(name, "");  // an empty value removes the variable
}

}  // namespace tallyvane::testing
