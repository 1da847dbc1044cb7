#include "game/logic/data_paths.h"

#include "platform/data_path.h"

namespace zarna {
namespace {

constexpr std::array<std::string_view, kDataFileCount> kNames = {
    "odzywki.rd", "odzywki2.rd", "odzywki.txt", "konw.txt", "opisy.txt",
    "orginal.rd", "gracz.rd",    "ws.rd",       "testy.log",
};

}  // namespace

std::string_view DataFileName(DataFile file) { return kNames[static_cast<size_t>(file)]; }

DataFilePaths::DataFilePaths(const std::filesystem::path& folder) {
    for (size_t i = 0; i < kDataFileCount; ++i) paths_[i] = ResolvePath(folder, kNames[i]);
}

}  // namespace zarna
