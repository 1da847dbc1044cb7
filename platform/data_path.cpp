#include "platform/data_path.h"

#include <system_error>
#include <vector>

#include "platform/ascii.h"
#include "platform/folders.h"

namespace zarna {
namespace {

std::vector<std::string_view> SplitNames(std::string_view path) {
    std::vector<std::string_view> names;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\' || path[i] == '/') {
            if (i > start) names.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return names;
}

// The entry of `folder` whose name equals `name` ignoring case; the exact name wins.
std::filesystem::path FindEntry(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path exact = folder / std::string(name);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return exact;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string entry = it->path().filename().string();
        if (EqualsIgnoringAsciiCase(entry, name)) return it->path();
    }
    return exact;
}

}  // namespace

std::filesystem::path ResolvePath(const std::filesystem::path& base, std::string_view relative) {
    std::filesystem::path result = base;
    for (std::string_view name : SplitNames(relative)) {
        if (name == "." || name == "..") continue;  // a data path never leaves its base
        result = FindEntry(result, name);
    }
    return result;
}

std::filesystem::path DataPath(std::string_view relative) { return ResolvePath(ProgramFolder(), relative); }

}  // namespace zarna
