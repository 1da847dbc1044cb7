#include "game/ui/core/file_problem.h"

#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"

namespace zarna {

std::string DescribeProblem(const FileProblem& problem) {
    return FormatTemplate(MessageText(problem.Text), std::to_string(problem.Where));
}

}  // namespace zarna
