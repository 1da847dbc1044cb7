#include "game/logic/convention_block.h"

#include "platform/ascii.h"

namespace zarna {
const ConventionOption* ConventionOptionAt(size_t byte) {
    if (byte < 1 || byte > kConventionOptionCount) return nullptr;
    return &kConventionOptions[byte - 1];
}

const ConventionOption* FindConventionOption(std::string_view control) {
    for (const ConventionOption& option : kConventionOptions)
        if (EqualsIgnoringAsciiCase(option.Control, control)) return &option;
    return nullptr;
}

std::optional<size_t> FirstInvalidConventionByte(const ConventionBlock& block) {
    if (block.SystemCode() >= kSystemCount) return 0;
    for (const ConventionOption& option : kConventionOptions)
        if (block.Bytes[option.Byte] >= option.ValueCount) return option.Byte;
    return std::nullopt;
}

std::string DescribeInvalidConventionBlock(const ConventionBlock& block) {
    std::optional<size_t> byte = FirstInvalidConventionByte(block);
    if (!byte) return {};
    const int value = block.Bytes[*byte];
    if (*byte == 0) return "kod systemu " + std::to_string(value) + " spoza zakresu 0..9";
    const ConventionOption& option = *ConventionOptionAt(*byte);
    return "opcja " + std::to_string(*byte) + " (" + std::string(option.Control) + ") ma wartość " +
           std::to_string(value) + " spoza zakresu 0.." + std::to_string(option.ValueCount - 1);
}

}  // namespace zarna
