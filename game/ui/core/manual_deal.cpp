#include "game/ui/core/manual_deal.h"

#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

constexpr size_t kCardsPerHand = 13;
constexpr size_t kCardStep = 3;  // two characters and the separator

std::optional<uint8_t> RankOf(char c) {
    if (c >= '2' && c <= '9') return static_cast<uint8_t>(c - '2');
    switch (c) {
        case '0':
            return 8;
        case 'W':
        case 'w':
            return 9;
        case 'D':
        case 'd':
            return 10;
        case 'K':
        case 'k':
            return 11;
        case 'A':
        case 'a':
            return 12;
        default:
            return std::nullopt;
    }
}

std::optional<uint8_t> SuitOf(char c) {
    switch (c) {
        case 'c':
        case 'C':
            return kClubs;
        case 'd':
        case 'D':
            return kDiamonds;
        case 'h':
        case 'H':
            return kHearts;
        case 's':
        case 'S':
            return kSpades;
        default:
            return std::nullopt;
    }
}

std::string CardName(uint8_t suit, uint8_t rank) { return RankNames()[rank] + " " + StrainNames()[suit]; }

std::string WrongHand(SeatIndex seat, const TypedHand& hand, std::string_view text) {
    std::string problem = Utf8ToCp1250("Blad w rozkladzie kart gracza ") + SeatLetters()[seat] + "\n";
    if (hand.BadCharacterAt != 0) {
        return problem + FormatTemplate(MessageText(msg::kDealBadCharacter),
                                        std::string(1, text[hand.BadCharacterAt - 1]),
                                        std::to_string(hand.BadCharacterAt));
    }
    return problem + FormatTemplate(MessageText(msg::kDealWrongCount), std::to_string(hand.Cards.size()));
}

}  // namespace

TypedHand ReadTypedHand(std::string_view text) {
    TypedHand hand;
    for (size_t at = 0; at + 2 <= text.size(); at += kCardStep) {
        const std::optional<uint8_t> rank = RankOf(text[at]);
        if (!rank) {
            hand.BadCharacterAt = at + 1;
            break;
        }
        const std::optional<uint8_t> suit = SuitOf(text[at + 1]);
        if (!suit) {
            hand.BadCharacterAt = at + 2;
            break;
        }
        hand.Cards.push_back(CardEntry{*suit, *rank, 0});
    }
    return hand;
}

ManualDeal CheckManualDeal(const std::array<std::string, kSeatCount>& typed) {
    ManualDeal deal;
    std::array<std::array<int, kRankCount>, kSuitCount> counts{};
    std::array<CardList, kSeatCount> hands{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const TypedHand hand = ReadTypedHand(typed[seat]);
        if (hand.BadCharacterAt != 0 || hand.Cards.size() != kCardsPerHand) {
            deal.Problems.push_back(WrongHand(SeatIndex(seat), hand, typed[seat]));
            return deal;
        }
        for (const CardEntry& card : hand.Cards) {
            AddCard(card, hands[seat]);
            ++counts[card.Suit][card.Rank];
        }
    }
    for (uint8_t suit = 0; suit < kSuitCount; ++suit) {
        for (uint8_t rank = 0; rank < kRankCount; ++rank) {
            if (counts[suit][rank] == 0) {
                deal.Problems.push_back(Utf8ToCp1250("Brak w składzie karty ") + CardName(suit, rank));
            } else if (counts[suit][rank] > 1) {
                deal.Problems.push_back(Utf8ToCp1250("Powtórzona następująca karta ") + CardName(suit, rank));
            }
        }
    }
    if (deal.Problems.empty()) deal.Hands = hands;
    return deal;
}

}  // namespace zarna
