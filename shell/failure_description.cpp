/*
 * Rethrows a stored exception to read its text; the pointer passed in must not be null.
 */
#include "shell/failure_description.h"

namespace tallyvane {

std::string describeFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace tallyvane
