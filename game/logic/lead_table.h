// The lead table "ws.rd": 4 blocks of 32 records of 26 bytes, one record per pattern of ace, king, queen,
// jack and ten held in a suit, giving by column (the number of smaller cards held) the card to lead, the
// value of the suit as a lead and a bonus that the contract outlook scales.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zarna {

inline constexpr int kLeadBlockCount = 4;  // suit contracts, no trump, six level, seven level
inline constexpr int kLeadRowCount = 32;
inline constexpr int kLeadColumnCount = 7;

// Card codes: the lowest card; the top of the small cards (the lowest with at most one small card, the
// second-highest with four or more); 8..12 the ten up to the ace.
inline constexpr uint8_t kLeadLowest = 0;
inline constexpr uint8_t kLeadTopSmall = 7;
inline constexpr uint8_t kLeadTen = 8;
inline constexpr uint8_t kLeadAce = 12;
inline constexpr uint8_t kLeadMaxValue = 127;
inline constexpr int kLeadBonusOffset = 5;  // bonuses are stored as bonus + 5

struct LeadRuleRecord {
    static constexpr size_t kSize = 26;

    std::array<uint8_t, 5> Pattern{};  // ace, king, queen, jack, ten: 1 when held
    std::array<uint8_t, kLeadColumnCount> CardCode{};
    std::array<uint8_t, kLeadColumnCount> Value{};
    std::array<uint8_t, kLeadColumnCount> Bonus{};

    std::array<uint8_t, kSize> Encode() const;
    static LeadRuleRecord Decode(std::span<const uint8_t, kSize> bytes);
    bool operator==(const LeadRuleRecord&) const = default;
};

// A pattern as a number: ace 16, king 8, queen 4, jack 2, ten 1.
int PatternIndex(const std::array<uint8_t, 5>& pattern);

class LeadTable {
public:
    static constexpr size_t kFileSize = kLeadBlockCount * kLeadRowCount * LeadRuleRecord::kSize;  // 3,328

    // Checks the bytes as the game reads them and applies the game's adjustment on loading (the column 1
    // value of record 28 of the slam blocks reads as 0). A file shorter than 3,328 bytes, a pattern byte
    // other than 0 or 1, a block without every pattern, a card code other than 0 and 7..12 or a value
    // above 127 throws DataFileError naming the record; bytes beyond the table are not read.
    static LeadTable Parse(std::span<const uint8_t> bytes, const std::filesystem::path& file);
    // A missing or unreadable file throws DataFileError too.
    static LeadTable Load(const std::filesystem::path& file);

    // Block 0..3, row 0..31 in file order.
    const LeadRuleRecord& Record(int block, int row) const { return records_[block][row]; }
    // The first row of the block with that pattern.
    int RowOf(int block, int patternIndex) const { return rows_[block][patternIndex]; }

private:
    std::array<std::array<LeadRuleRecord, kLeadRowCount>, kLeadBlockCount> records_{};
    std::array<std::array<uint8_t, kLeadRowCount>, kLeadBlockCount> rows_{};
};

}  // namespace zarna
