// The import entry: refuses empty and oversized input and picks the reader for a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "import/table.h"

namespace tallyvane {

inline constexpr std::size_t kDefaultFileSizeLimit = 15728640;  // 15 MiB: the built-in samples
inline constexpr std::size_t kPickedFileSizeLimit = 20971520;   // 20 MiB: files the user picks

// "The file is larger than 20 MB." for the 20 MiB limit: the refusal of a file by its size.
[[nodiscard]] std::string fileTooLargeSentence(std::size_t sizeLimit);

// A Table from a file's bytes, or an ImportError with the user's sentence.
[[nodiscard]] Table readTableFile(std::string_view bytes, const std::string& fileName,
                                  std::size_t sizeLimit = kDefaultFileSizeLimit);
// The same from bytes that the Table may keep: delimited text is then read without a copy.
[[nodiscard]] Table readTableFile(const SharedBytes& bytes, const std::string& fileName,
                                  std::size_t sizeLimit = kDefaultFileSizeLimit);

}  // namespace tallyvane
