// The program folder (where the executable and its data live) and the stand-in for the Windows directory
// (where the per-user settings live).
#pragma once

#include <filesystem>

namespace zarna {

// The folder of the running executable, unless a test has set another.
std::filesystem::path ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);

// $ZARNA_WINDIR, else $XDG_CONFIG_HOME/zarna, else ~/.config/zarna; created when missing.
std::filesystem::path WindowsFolder();

}  // namespace zarna
