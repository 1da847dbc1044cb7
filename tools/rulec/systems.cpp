#include "tools/rulec/systems.h"

#include "tools/rulec/source_lines.h"

namespace zarna::rulec {

std::optional<uint8_t> FindSystem(std::string_view key) {
    for (const SystemName& system : kSystems)
        if (EqualsIgnoringAsciiCase(system.Key, key)) return system.Code;
    return std::nullopt;
}

}  // namespace zarna::rulec
