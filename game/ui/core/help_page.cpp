#include "game/ui/core/help_page.h"

#include "platform/ascii.h"
#include "platform/data_path.h"

namespace zarna {
namespace {

bool IsHtmlName(std::string_view name) {
    for (std::string_view ending : {".html", ".htm"}) {
        if (name.size() > ending.size() && EqualsIgnoringAsciiCase(name.substr(name.size() - ending.size()), ending))
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::filesystem::path> HelpPagePath(const std::filesystem::path& programFolder, std::string_view name) {
    // The file system reads a name only up to a zero byte: "skrypt.sh\0.html" would open the script.
    if (name.find('\0') != std::string_view::npos || !IsHtmlName(name)) return std::nullopt;
    std::filesystem::path page = ResolvePath(programFolder, name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error)) return std::nullopt;
    return page;
}

}  // namespace zarna
