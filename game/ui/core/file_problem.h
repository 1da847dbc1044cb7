// What is wrong with a damaged settings file, as the user is told.
#pragma once

#include <string>

namespace zarna {

struct FileProblem {
    int Text = 0;   // index of a message text describing the problem, %1 standing for Where
    int Where = 0;  // the line (text files) or byte offset (binary files) where it was found
    bool operator==(const FileProblem&) const = default;
};

// The problem in the current language.
std::string DescribeProblem(const FileProblem& problem);

}  // namespace zarna
