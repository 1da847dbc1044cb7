#include "game/logic/lead_table.h"

#include <algorithm>
#include <string>

#include "game/logic/byte_codec.h"
#include "game/logic/data_file.h"

namespace zarna {
namespace {

constexpr int kAdjustedRow = 27;  // record 28

bool IsCardCode(uint8_t code) { return code == kLeadLowest || (code >= kLeadTopSmall && code <= kLeadAce); }

}  // namespace

std::array<uint8_t, LeadRuleRecord::kSize> LeadRuleRecord::Encode() const {
    std::array<uint8_t, kSize> out{};
    auto at = std::copy(Pattern.begin(), Pattern.end(), out.begin());
    at = std::copy(CardCode.begin(), CardCode.end(), at);
    at = std::copy(Value.begin(), Value.end(), at);
    std::copy(Bonus.begin(), Bonus.end(), at);
    return out;
}

LeadRuleRecord LeadRuleRecord::Decode(std::span<const uint8_t, kSize> bytes) {
    ByteReader reader(bytes);
    LeadRuleRecord record;
    reader.Bytes(record.Pattern);
    reader.Bytes(record.CardCode);
    reader.Bytes(record.Value);
    reader.Bytes(record.Bonus);
    return record;
}

int PatternIndex(const std::array<uint8_t, 5>& pattern) {
    int index = 0;
    for (uint8_t held : pattern) index = index * 2 + (held ? 1 : 0);
    return index;
}

LeadTable LeadTable::Parse(std::span<const uint8_t> bytes, const std::filesystem::path& file) {
    if (bytes.size() < kFileSize)
        throw DataFileError(file, "plik ma " + std::to_string(bytes.size()) + " bajtów zamiast " +
                                      std::to_string(kFileSize));
    LeadTable table;
    for (int block = 0; block < kLeadBlockCount; ++block) {
        std::array<bool, kLeadRowCount> seen{};
        for (int row = 0; row < kLeadRowCount; ++row) {
            const int number = block * kLeadRowCount + row + 1;
            auto fail = [&](const std::string& problem) {
                throw DataFileError(file, problem, DataFileError::Place::Record, number);
            };
            const auto raw = bytes.subspan((number - 1) * LeadRuleRecord::kSize).first<LeadRuleRecord::kSize>();
            const LeadRuleRecord record = LeadRuleRecord::Decode(raw);
            for (uint8_t held : record.Pattern)
                if (held > 1) fail("bajt wzoru honorów równy " + std::to_string(held) + ", nie 0 ani 1");
            for (int column = 0; column < kLeadColumnCount; ++column) {
                if (!IsCardCode(record.CardCode[column]))
                    fail("kod karty " + std::to_string(record.CardCode[column]) + " w kolumnie " +
                         std::to_string(column));
                if (record.Value[column] > kLeadMaxValue)
                    fail("wartość " + std::to_string(record.Value[column]) + " powyżej 127 w kolumnie " +
                         std::to_string(column));
            }
            const int pattern = PatternIndex(record.Pattern);
            if (!seen[pattern]) table.rows_[block][pattern] = static_cast<uint8_t>(row);
            seen[pattern] = true;
            table.records_[block][row] = record;
        }
        for (int pattern = 0; pattern < kLeadRowCount; ++pattern)
            if (!seen[pattern])
                throw DataFileError(file, "blok " + std::to_string(block + 1) + " nie ma wzoru honorów nr " +
                                              std::to_string(pattern));
    }
    for (int block : {2, 3}) table.records_[block][kAdjustedRow].Value[1] = 0;
    return table;
}

LeadTable LeadTable::Load(const std::filesystem::path& file) {
    const std::string content = ReadDataFile(file);
    return Parse(std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()), file);
}

}  // namespace zarna
