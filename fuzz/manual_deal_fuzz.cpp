// A deal typed in by hand: four texts split from the input at its zero bytes. A deal that is taken
// gives each seat 13 cards and deals the deck once.
#include "fuzz/fuzz_support.h"
#include "game/ui/core/manual_deal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    std::array<std::string, kSeatCount> typed;
    int seat = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && seat + 1 < kSeatCount) {
            ++seat;
        } else {
            typed[seat].push_back(static_cast<char>(data[i]));
        }
    }
    for (const std::string& text : typed) {
        const TypedHand hand = ReadTypedHand(text);
        fuzz::Require(hand.BadCharacterAt <= text.size(), "a bad character lies in the text");
        for (const CardEntry& card : hand.Cards) fuzz::Require(IsValidCard(card), "cards read are cards");
    }
    const ManualDeal deal = CheckManualDeal(typed);
    fuzz::Require(deal.Hands.has_value() != !deal.Problems.empty(), "either hands or problems");
    if (!deal.Hands) return 0;
    std::array<bool, 52> seen{};
    for (const CardList& hand : *deal.Hands) {
        fuzz::Require(hand.Count == 13, "each hand holds 13 cards");
        for (const CardEntry& card : hand.Entries()) {
            fuzz::Require(IsValidCard(card), "each card is a card");
            const int index = card.Suit * 13 + card.Rank;
            fuzz::Require(!seen[index], "each card once");
            seen[index] = true;
        }
    }
    return 0;
}
