#include "game/logic/ozakreka.h"

#include <algorithm>

namespace zarna {
namespace {

// Narrows [low, high] by [otherLow, otherHigh]; an empty result becomes [low, low] and reports false.
bool NarrowBounds(uint8_t& low, uint8_t& high, uint8_t otherLow, uint8_t otherHigh) {
    low = std::max(low, otherLow);
    high = std::min(high, otherHigh);
    if (high >= low) return true;
    high = low;
    return false;
}

bool IsFilled(const HandCard& card) { return card != kNoRequiredCard; }

}  // namespace

void HandRange::LoadFromRecord(const BidRuleRecord& record) {
    int priority = 1000;
    Min.Points = record.MinPoints;
    Max.Points = record.MaxPoints;
    priority -= std::min(Max.Points - Min.Points, 10);
    for (size_t suit = 0; suit < 4; ++suit) {
        Min.Lengths[suit] = record.MinLengths[suit];
        Max.Lengths[suit] = record.MaxLengths[suit];
        priority -= 10 - Min.Lengths[suit];
        if (Max.Lengths[suit] <= 3) priority += 1;
        if (Max.Lengths[suit] < 2) priority += 20;
    }
    RequiredCards = record.RequiredCards;
    Priority = static_cast<uint16_t>(std::clamp(priority, 0, 65535));
}

bool HandRange::Intersect(const HandRange& other) {
    bool consistent = NarrowBounds(Min.Points, Max.Points, other.Min.Points, other.Max.Points);
    for (size_t suit = 0; suit < 4; ++suit) {
        consistent &= NarrowBounds(Min.Lengths[suit], Max.Lengths[suit], other.Min.Lengths[suit],
                                   other.Max.Lengths[suit]);
        if (other.Controls[suit] != 0) Controls[suit] = other.Controls[suit];
    }
    size_t slot = 0;
    while (slot < RequiredCards.size() - 1 && IsFilled(RequiredCards[slot])) ++slot;
    for (const HandCard& card : other.RequiredCards) {
        if (slot == RequiredCards.size()) break;
        RequiredCards[slot++] = card;
    }
    AcesShown = other.AcesShown;
    KingsShown = other.KingsShown;
    return consistent;
}

void HandRange::Union(const HandRange& other) {
    Min.Points = std::min(Min.Points, other.Min.Points);
    Max.Points = std::max(Max.Points, other.Max.Points);
    for (size_t suit = 0; suit < 4; ++suit) {
        Min.Lengths[suit] = std::min(Min.Lengths[suit], other.Min.Lengths[suit]);
        Max.Lengths[suit] = std::max(Max.Lengths[suit], other.Max.Lengths[suit]);
        if (Controls[suit] != other.Controls[suit]) Controls[suit] = 0;
    }
    std::array<HandCard, 5> kept{kNoRequiredCard, kNoRequiredCard, kNoRequiredCard, kNoRequiredCard,
                                 kNoRequiredCard};
    size_t count = 0;
    for (const HandCard& card : RequiredCards) {
        if (!IsFilled(card)) continue;
        if (std::find(other.RequiredCards.begin(), other.RequiredCards.end(), card) != other.RequiredCards.end())
            kept[count++] = card;
    }
    RequiredCards = kept;
    AcesShown = other.AcesShown;
    KingsShown = other.KingsShown;
}

}  // namespace zarna
