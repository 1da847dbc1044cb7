// The help pages named in "view.cfg": HTML files of the program folder, opened by the desktop's viewer.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zarna {

// The page as a file below the program folder. Only an existing ".html" or ".htm" file counts (a name
// holding a zero byte never does), so a setting can neither start a program nor name a file outside the
// folder.
std::optional<std::filesystem::path> HelpPagePath(const std::filesystem::path& programFolder, std::string_view name);

}  // namespace zarna
