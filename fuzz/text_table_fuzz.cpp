// The text tables "opisy.txt", "odzywki.txt" and "konw.txt": the first byte picks the table's limits,
// the rest is the file.
#include "fuzz/fuzz_support.h"
#include "game/logic/data_file.h"
#include "game/logic/text_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    if (size == 0) return 0;
    constexpr TextTableLimits kLimits[] = {kDescriptionTableSpec, kCallTextTableLimits,
                                           kConventionNameTableSpec};
    const TextTableLimits limits = kLimits[data[0] % 3];
    const std::string_view content = fuzz::AsText(data + 1, size - 1);
    try {
        const TextTable table = ParseTextTable(content, limits, "tabela.txt");
        for (int index = limits.MinIndex - 2; index <= limits.MaxIndex + 2; ++index) {
            fuzz::Require(table[index].size() <= limits.MaxLength, "texts are cut to the table's length");
            if (index < limits.MinIndex || index > limits.MaxIndex) {
                fuzz::Require(table[index].empty(), "an index outside the table reads as empty");
            }
        }
    } catch (const DataFileError& error) {
        fuzz::Require(!error.Problem().empty(), "a refusal says why");
        fuzz::Require(error.Where() == DataFileError::Place::Line && error.Number() >= 1,
                      "a refusal names its line");
    }
    return 0;
}
