#include "tools/rulec/output_file.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>

namespace zarna::rulec {

bool WriteIfChanged(const std::filesystem::path& file, std::string_view content) {
    {
        std::ifstream in(file, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), {}) == content) return true;
    }
    const std::filesystem::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out) {
            std::cerr << temporary.string() << ": error: cannot write\n";
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::cerr << file.string() << ": error: " << error.message() << "\n";
        return false;
    }
    return true;
}

}  // namespace zarna::rulec
