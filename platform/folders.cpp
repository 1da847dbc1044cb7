#include "platform/folders.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace zarna {
namespace {

std::optional<std::filesystem::path>& ProgramFolderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path ProgramFolder() {
    if (ProgramFolderOverride()) return *ProgramFolderOverride();
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path();
    return exe.parent_path();
}

void SetProgramFolder(const std::filesystem::path& folder) { ProgramFolderOverride() = folder; }

std::filesystem::path WindowsFolder() {
    std::filesystem::path folder = FromEnvironment("ZARNA_WINDIR");
    if (folder.empty()) {
        std::filesystem::path config = FromEnvironment("XDG_CONFIG_HOME");
        if (config.empty()) {
            std::filesystem::path home = FromEnvironment("HOME");
            config = (home.empty() ? std::filesystem::current_path() : home) / ".config";
        }
        folder = config / "zarna";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

}  // namespace zarna
