// Values of positions met at the start of a trick, kept for the rest of one root search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lewomat {

// What is known of a position's value: lower <= value <= upper; both equal when it is exact.
struct ValueBounds {
    int32_t lower;
    int32_t upper;
    uint8_t bestCard;  // the card that set the value or cut the search, or kNoCard
};

class TranspositionTable {
  public:
    static constexpr uint8_t kNoCard = 0xFF;

    // Empties the table; the memory is taken on the first call and kept.
    void StartSearch();
    // The bounds stored for `key` in this search, or nullptr.
    const ValueBounds* Find(uint64_t key) const;
    // Narrows what is known of `key`; `work` (tricks still to search below it) decides what is replaced.
    void Store(uint64_t key, int work, int32_t lower, int32_t upper, uint8_t bestCard);

  private:
    struct Entry {
        uint64_t key;
        uint32_t search;
        uint8_t work;
        ValueBounds bounds;
    };
    static constexpr int kIndexBits = 16;

    size_t BucketOf(uint64_t key) const;

    std::vector<Entry> entries_;
    uint32_t search_ = 0;
};

}  // namespace lewomat
