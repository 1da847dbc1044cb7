// Whole-file reading and writing; a write replaces the old file only once the new one is complete.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zarna {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Writes the bytes to a temporary file beside `file`, flushes it to the disk and renames it over `file`.
// On any failure the old file stays as it was, the temporary file is removed and `error` (when given)
// says what failed.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error = nullptr);

}  // namespace zarna
