#include "game/ui/core/format_template.h"

namespace zarna {

std::string FormatTemplate(std::string_view pattern, std::string_view first, std::string_view second,
                           std::string_view third, std::string_view fourth) {
    const std::string_view texts[] = {first, second, third, fourth};
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '4') {
            result += texts[pattern[i + 1] - '1'];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace zarna
