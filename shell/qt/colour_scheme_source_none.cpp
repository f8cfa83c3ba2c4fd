/*
 * Supplies a source with no preference to give; it inherits a settled() that is true from the
 * start, so nobody has to wait for an answer.
 */
#include "shell/qt/colour_scheme_source.h"

namespace tallyvane {
namespace {

class NoColourScheme final : public ColourSchemeSource {
public:
    [[nodiscard]] ColourSchemePreference preference() const override { return ColourSchemePreference::none; }
};

}  // namespace

std::unique_ptr<ColourSchemeSource> platformColourSchemeSource() { return std::make_unique<NoColourScheme>(); }

}  // namespace tallyvane
