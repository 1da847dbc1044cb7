// Errors found in a source file, each with its file and line, printed as "file:line: error: text".
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace zarna::rulec {

struct Diagnostic {
    std::filesystem::path File;
    int Line = 0;
    std::string Message;
};

class Diagnostics {
public:
    void Error(const std::filesystem::path& file, int line, std::string message);
    bool Ok() const { return errors_.empty(); }
    const std::vector<Diagnostic>& Errors() const { return errors_; }
    void Print(std::ostream& out) const;

private:
    std::vector<Diagnostic> errors_;
};

}  // namespace zarna::rulec
