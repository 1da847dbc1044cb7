#include "game/ui/core/manual_deal.h"

#include <gtest/gtest.h>

#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

// A whole suit as typed, ace first: "As Ks Ds Ws 0s 9s ... 2s".
std::string Suit(char suit) {
    std::string text;
    for (char rank : std::string("AKDW098765432")) text += std::string{rank, suit, ' '};
    return text;
}

std::vector<std::string> Utf8(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const std::string& text : texts) out.push_back(Cp1250ToUtf8(text));
    return out;
}

TEST(ManualDeal, ReadsRanksAndSuitsOfEitherCase) {
    const TypedHand hand = ReadTypedHand("0s wH Dd kc a2 92");
    EXPECT_EQ(hand.BadCharacterAt, 14u);  // the "2" of "a2" is no suit
    ASSERT_EQ(hand.Cards.size(), 4u);
    EXPECT_EQ(hand.Cards[0], (CardEntry{kSpades, 8, 0}));    // ten
    EXPECT_EQ(hand.Cards[1], (CardEntry{kHearts, 9, 0}));    // jack
    EXPECT_EQ(hand.Cards[2], (CardEntry{kDiamonds, 10, 0}));  // queen
    EXPECT_EQ(hand.Cards[3], (CardEntry{kClubs, 11, 0}));    // king
}

TEST(ManualDeal, CardsStandAtEveryThirdCharacter) {
    struct Case {
        const char* text;
        size_t cards;
        size_t badAt;
    } cases[] = {
        {"AS KS", 2, 0},
        {"AS,KS;QS", 2, 7},  // separators are not read; "Q" is no rank
        {"AS KS ", 2, 0},    // a last blank is skipped
        {"AS K", 1, 0},      // one character left: reading stops
        {"AS  KS", 1, 4},    // two blanks put the blank where a rank belongs
        {"10S", 0, 1},       // the ten is "0", not "10"
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const TypedHand hand = ReadTypedHand(c.text);
        EXPECT_EQ(hand.Cards.size(), c.cards) << c.text;
        EXPECT_EQ(hand.BadCharacterAt, c.badAt) << c.text;
    }
}

TEST(ManualDeal, AWholeDeckInAnyOrderAndCaseIsAccepted) {
    std::string west = Suit('h');
    for (char& c : west) c = char(std::toupper(c));
    const ManualDeal deal = CheckManualDeal({Suit('s'), west, Suit('d'), "2c 3c 4c 5c 6c 7c 8c 9c 0c wc dc kc ac"});
    ASSERT_TRUE(deal.Hands) << (deal.Problems.empty() ? "" : Cp1250ToUtf8(deal.Problems[0]));
    EXPECT_TRUE(deal.Problems.empty());
    const auto& hands = *deal.Hands;
    EXPECT_EQ(hands[kSouth].Count, 13);
    EXPECT_EQ(hands[kSouth].Cards[0], (CardEntry{kSpades, 12, 0}));  // in the order typed
    EXPECT_EQ(hands[kWest].Cards[12], (CardEntry{kHearts, 0, 0}));
    EXPECT_EQ(hands[kEast].Cards[0], (CardEntry{kClubs, 0, 0}));
}

TEST(ManualDeal, TheFirstWrongHandIsNamedAndNothingIsKept) {
    const std::string good = Suit('s');
    const std::string twelve = good.substr(0, 36);
    const std::string tooLong(255, 'A');  // every third character read: 85 cards, never a hand overflow
    std::string many;
    while (many.size() < 252) many += "As ";
    struct Case {
        std::array<std::string, 4> typed;
        const char* problem;
    } cases[] = {
        {{good, twelve, good, good}, "Blad w rozkladzie kart gracza W\nPodano kart: 12, a potrzeba 13."},
        {{good, good, good, many}, "Blad w rozkladzie kart gracza E\nPodano kart: 84, a potrzeba 13."},
        {{"10s", good, good, good}, "Blad w rozkladzie kart gracza S\nZnak „1” na pozycji 1 nie oznacza karty."},
        {{good, good, "As Kx", twelve}, "Blad w rozkladzie kart gracza N\nZnak „x” na pozycji 5 nie oznacza karty."},
        {{good, good, good, tooLong}, "Blad w rozkladzie kart gracza E\nZnak „A” na pozycji 2 nie oznacza karty."},
    };
    for (const Case& c : cases) {
        const ManualDeal deal = CheckManualDeal(c.typed);
        EXPECT_FALSE(deal.Hands);
        EXPECT_EQ(Utf8(deal.Problems), std::vector<std::string>{c.problem});
    }
}

TEST(ManualDeal, EveryMissingAndRepeatedCardIsReportedInDeckOrder) {
    // E holds the king of hearts, which W holds too, in place of the ace of clubs.
    const std::string east = "Kh 2c 3c 4c 5c 6c 7c 8c 9c 0c wc dc kc";
    const ManualDeal deal = CheckManualDeal({Suit('s'), Suit('h'), Suit('d'), east});
    EXPECT_FALSE(deal.Hands);
    EXPECT_EQ(Utf8(deal.Problems),
              (std::vector<std::string>{"Brak w składzie karty A Trefl", "Powtórzona następująca karta K Kier"}));
}

}  // namespace
}  // namespace zarna
