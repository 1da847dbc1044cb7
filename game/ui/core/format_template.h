// Fills the placeholders %1 to %4 of a message text.
#pragma once

#include <string>
#include <string_view>

namespace zarna {

// "%1".."%4" become the first to fourth text; a "%" followed by anything else, or standing last, is kept.
std::string FormatTemplate(std::string_view pattern, std::string_view first, std::string_view second = {},
                           std::string_view third = {}, std::string_view fourth = {});

}  // namespace zarna
