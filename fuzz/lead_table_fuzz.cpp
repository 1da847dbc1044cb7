// The lead table "ws.rd": a table that is taken leads only cards it can name and finds every pattern.
#include "fuzz/fuzz_support.h"
#include "game/logic/data_file.h"
#include "game/logic/lead_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    try {
        const LeadTable table = LeadTable::Parse({data, size}, "ws.rd");
        fuzz::Require(size >= LeadTable::kFileSize, "a short table is refused");
        for (int block = 0; block < kLeadBlockCount; ++block) {
            for (int pattern = 0; pattern < kLeadRowCount; ++pattern) {
                const int row = table.RowOf(block, pattern);
                fuzz::Require(row >= 0 && row < kLeadRowCount, "a pattern's row is in the block");
                fuzz::Require(PatternIndex(table.Record(block, row).Pattern) == pattern,
                              "the row has the pattern");
            }
            for (int row = 0; row < kLeadRowCount; ++row) {
                const LeadRuleRecord& record = table.Record(block, row);
                for (int column = 0; column < kLeadColumnCount; ++column) {
                    const uint8_t card = record.CardCode[column];
                    fuzz::Require(card == kLeadLowest || (card >= kLeadTopSmall && card <= kLeadAce),
                                  "card codes are known");
                    fuzz::Require(record.Value[column] <= kLeadMaxValue, "values keep their limit");
                }
            }
        }
    } catch (const DataFileError& error) {
        fuzz::Require(!error.Problem().empty(), "a refusal says why");
    }
    return 0;
}
