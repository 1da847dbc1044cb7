// Paths written the Windows way ("DANE\KARTY\k1.bmp") resolved in the program folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace zarna {

// Resolves a relative path with '\' or '/' separators below `base`, matching each name case-insensitively
// (ASCII letters). A name that matches nothing is kept as written, so the result can name a file to create.
// "." and ".." are skipped: the result always lies below `base`.
std::filesystem::path ResolvePath(const std::filesystem::path& base, std::string_view relative);

// ResolvePath below the program folder.
std::filesystem::path DataPath(std::string_view relative);

}  // namespace zarna
