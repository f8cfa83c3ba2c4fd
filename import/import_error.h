// The one failure of the table readers: carries the finished sentence the user reads.
#pragma once

#include <stdexcept>
#include <string>

namespace tallyvane {

class ImportError : public std::runtime_error {
public:
    explicit ImportError(const std::string& sentence) : std::runtime_error(sentence) {}
    [[nodiscard]] std::string message() const { return what(); }
};

}  // namespace tallyvane
