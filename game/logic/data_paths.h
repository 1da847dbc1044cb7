// The nine data files of the game logic, found in the program folder.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace zarna {

enum class DataFile {
    BidRules,            // "odzywki.rd"
    BidRules2,           // "odzywki2.rd"
    CallTexts,           // "odzywki.txt"
    ConventionNames,     // "konw.txt"
    Descriptions,        // "opisy.txt"
    FactoryConventions,  // "orginal.rd"
    PlayerConventions,   // "gracz.rd"
    LeadTable,           // "ws.rd"
    TestLog,             // "testy.log"
};
inline constexpr size_t kDataFileCount = 9;

std::string_view DataFileName(DataFile file);

// Full paths of the data files below one folder; names match case-insensitively, as on Windows.
class DataFilePaths {
public:
    explicit DataFilePaths(const std::filesystem::path& folder);

    const std::filesystem::path& Path(DataFile file) const { return paths_[static_cast<size_t>(file)]; }

private:
    std::array<std::filesystem::path, kDataFileCount> paths_;
};

}  // namespace zarna
