// Setting and clearing environment variables in tests. C++ has no call for it: POSIX has
// setenv (environment.cpp), Windows _putenv_s (environment_windows.cpp).
#pragma once

namespace tallyvane::testing {

void setEnvironmentVariable(const char* name, const char* value);
void clearEnvironmentVariable(const char* name);

}  // namespace tallyvane::testing
