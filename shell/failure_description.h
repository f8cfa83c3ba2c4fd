// What a failure says about itself, for messages that end with the failure's description.
#pragma once

#include <exception>
#include <string>

namespace tallyvane {

// what() of a standard exception; "unknown error" for anything else.
[[nodiscard]] std::string describeFailure(const std::exception_ptr& error);

}  // namespace tallyvane
