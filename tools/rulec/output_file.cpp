#include "tools/rulec/output_file.h"

#include <iostream>
#include <string>

#include "platform/file_io.h"

namespace zarna::rulec {

bool WriteIfChanged(const std::filesystem::path& file, std::string_view content) {
    if (ReadWholeFile(file) == content) return true;
    std::string error;
    if (WriteFileAtomically(file, content, &error)) return true;
    std::cerr << file.string() << ": error: cannot write: " << error << "\n";
    return false;
}

}  // namespace zarna::rulec
