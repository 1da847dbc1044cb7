// Writing a generated file only when its content changes, so that what depends on it is not redone.
#pragma once

#include <filesystem>
#include <string_view>

namespace zarna::rulec {

// False, with a message on stderr, when the file cannot be written.
bool WriteIfChanged(const std::filesystem::path& file, std::string_view content);

}  // namespace zarna::rulec
