// The failure of an analysis whose chosen inputs cannot be compared.
#pragma once

#include <stdexcept>
#include <string>

namespace tallyvane {

class AnalysisError : public std::runtime_error {
public:
    explicit AnalysisError(const std::string& sentence) : std::runtime_error(sentence) {}
    [[nodiscard]] std::string message() const { return what(); }
};

}  // namespace tallyvane
