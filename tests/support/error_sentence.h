// The sentences of typed errors, for compact test expectations.
#pragma once

#include <functional>
#include <string>

#include "import/import_error.h"

namespace tallyvane::testing {

// The sentence of the `Error` that `run` throws, or "(no error)".
template <class Error>
std::string errorSentence(const std::function<void()>& run) {
    try {
        run();
    } catch (const Error& error) {
        return error.what();
    }
    return "(no error)";
}

inline std::string importSentence(const std::function<void()>& run) { return errorSentence<ImportError>(run); }

// What `picture` makes, or "error: " + the sentence of the ImportError it throws.
inline std::string pictureOrError(const std::function<std::string()>& picture) {
    std::string made;
    const std::string sentence = importSentence([&] { made = picture(); });
    return sentence == "(no error)" ? made : "error: " + sentence;
}

}  // namespace tallyvane::testing
