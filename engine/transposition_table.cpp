#include "engine/transposition_table.h"

#include <algorithm>

namespace lewomat {

void TranspositionTable::StartSearch() {
    if (entries_.empty()) entries_.assign(size_t{1} << kIndexBits, Entry{});
    if (++search_ == 0) {  // after 2^32 searches the old stamps would come back
        std::fill(entries_.begin(), entries_.end(), Entry{});
        search_ = 1;
    }
}

// Two neighbouring entries form a bucket.
size_t TranspositionTable::BucketOf(uint64_t key) const {
    const uint64_t mixed = key * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(mixed >> (64 - kIndexBits)) & ~size_t{1};
}

const ValueBounds* TranspositionTable::Find(uint64_t key) const {
    const size_t bucket = BucketOf(key);
    for (size_t i = bucket; i < bucket + 2; ++i) {
        const Entry& entry = entries_[i];
        if (entry.search == search_ && entry.key == key) return &entry.bounds;
    }
    return nullptr;
}

void TranspositionTable::Store(uint64_t key, int work, int32_t lower, int32_t upper, uint8_t bestCard) {
    const size_t bucket = BucketOf(key);
    Entry* target = nullptr;
    for (size_t i = bucket; i < bucket + 2; ++i) {
        Entry& entry = entries_[i];
        if (entry.search == search_ && entry.key == key) {
            // Both are true of the same value: keep the narrower of each.
            entry.bounds.lower = std::max(entry.bounds.lower, lower);
            entry.bounds.upper = std::min(entry.bounds.upper, upper);
            entry.bounds.bestCard = bestCard;
            return;
        }
        if (entry.search != search_) {
            if (!target || target->search == search_) target = &entry;
        } else if (!target || (target->search == search_ && entry.work < target->work)) {
            target = &entry;
        }
    }
    // A stale entry goes first, else the one that cost less to find.
    *target = Entry{key, search_, static_cast<uint8_t>(work), ValueBounds{lower, upper, bestCard}};
}

}  // namespace lewomat
