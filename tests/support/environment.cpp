/*
 * Passes 1 as setenv's overwrite argument, so a value already set is replaced.
 */
#include "tests/support/environment.h"

#include <cstdlib>

namespace tallyvane::testing {

void setEnvironmentVariable(const char* name, const char* value) { ::setenv(name, value, 1); }

void clearEnvironmentVariable(const char* name) { ::unsetenv(name); }

}  // namespace tallyvane::testing
