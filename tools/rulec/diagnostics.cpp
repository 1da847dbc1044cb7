#include "tools/rulec/diagnostics.h"

namespace zarna::rulec {

void Diagnostics::Error(const std::filesystem::path& file, int line, std::string message) {
    errors_.push_back({file, line, std::move(message)});
}

void Diagnostics::Print(std::ostream& out) const {
    for (const Diagnostic& error : errors_)
        out << error.File.string() << ":" << error.Line << ": error: " << error.Message << "\n";
}

}  // namespace zarna::rulec
