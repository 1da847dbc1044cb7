#include "game/logic/rubber_scoring.h"

#include <gtest/gtest.h>

#include "game/logic/tests/test_records.h"

namespace zarna {
namespace {

using test::Cards;

DealRecord Deal(uint8_t level, Strain strain, bool declarerNS, uint8_t tricks, bool doubled = false,
                bool redoubled = false) {
    DealRecord deal;
    deal.ContractLevel = level;
    deal.ContractStrain = strain;
    deal.DeclarerNS = declarerNS;
    deal.DummySeat = declarerNS ? kNorth : kEast;
    deal.DeclarerTricks = tricks;
    deal.Doubled = doubled || redoubled;
    deal.Redoubled = redoubled;
    return deal;
}

constexpr bool kNS = true;
constexpr bool kWE = false;

// The game a side has won before, which makes it vulnerable.
DealRecord GameFor(bool ns) { return Deal(4, kSpades, ns, 10); }

// A vulnerable declarer that makes a game also wins the rubber 2:0.
struct ScoreCase {
    const char* name;
    DealRecord deal;
    bool vulnerable;
    int32_t below;
    ScoreColumn declaring;
    ScoreColumn defending;
};

TEST(ScoreHistory, ScoresOneDealByTheTable) {
    //                                     over  pen  dbl  rub  ss    gs    4h  5h
    const ScoreCase cases[] = {
        {"part score", Deal(2, kDiamonds, kNS, 8), false, 40, {}, {}},
        {"4S with an overtrick", Deal(4, kSpades, kNS, 11), false, 120, {30}, {}},
        {"3NT doubled made", Deal(3, kNoTrump, kNS, 9, true), false, 200, {0, 0, 50}, {}},
        {"2S doubled, one over", Deal(2, kSpades, kWE, 9, true), false, 120, {100, 0, 50}, {}},
        {"2S doubled, one over, vulnerable",
         Deal(2, kSpades, kWE, 9, true),
         true,
         120,
         {200, 0, 50, 700},
         {}},
        {"1C redoubled, two over, vulnerable",
         Deal(1, kClubs, kNS, 9, false, true),
         true,
         80,
         {800, 0, 50},
         {}},
        {"2H down one", Deal(2, kHearts, kNS, 7), false, 0, {}, {0, 50}},
        {"2H down two, vulnerable", Deal(2, kHearts, kWE, 6), true, 0, {}, {0, 200}},
        {"4H doubled down three", Deal(4, kHearts, kNS, 7, true), false, 0, {}, {0, 500}},
        {"4H doubled down three, vulnerable", Deal(4, kHearts, kWE, 7, true), true, 0, {}, {0, 800}},
        {"4H redoubled down three", Deal(4, kHearts, kNS, 7, false, true), false, 0, {}, {0, 1000}},
        {"4H redoubled down one, vulnerable", Deal(4, kHearts, kNS, 9, false, true), true, 0, {}, {0, 400}},
        {"6C made", Deal(6, kClubs, kWE, 12), false, 120, {0, 0, 0, 0, 500}, {}},
        {"6NT with thirteen, vulnerable", Deal(6, kNoTrump, kNS, 13), true, 190, {30, 0, 0, 700, 750}, {}},
        {"7S made", Deal(7, kSpades, kNS, 13), false, 210, {0, 0, 0, 0, 0, 1000}, {}},
        {"7NT made, vulnerable", Deal(7, kNoTrump, kWE, 13), true, 220, {0, 0, 0, 700, 0, 1500}, {}},
        {"6S down one", Deal(6, kSpades, kNS, 11), false, 0, {}, {0, 50}},
        {"1NT made", Deal(1, kNoTrump, kWE, 7), false, 40, {}, {}},
        {"2NT doubled made", Deal(2, kNoTrump, kNS, 8, true), false, 140, {0, 0, 50}, {}},
        {"1NT redoubled made", Deal(1, kNoTrump, kWE, 7, false, true), false, 160, {0, 0, 50}, {}},
        {"5D doubled, two over, vulnerable",
         Deal(5, kDiamonds, kNS, 13, true),
         true,
         200,
         {400, 0, 50, 700},
         {}},
        {"1S redoubled, one over", Deal(1, kSpades, kNS, 8, false, true), false, 120, {200, 0, 50}, {}},
        // Not vulnerable, every doubled undertrick after the first costs 200.
        {"3NT doubled down four", Deal(3, kNoTrump, kWE, 5, true), false, 0, {}, {0, 700}},
        {"3NT doubled down two, vulnerable", Deal(3, kNoTrump, kWE, 7, true), true, 0, {}, {0, 500}},
        {"2C redoubled down one", Deal(2, kClubs, kNS, 7, false, true), false, 0, {}, {0, 200}},
        {"7NT redoubled, no trick, vulnerable",
         Deal(7, kNoTrump, kNS, 0, false, true),
         true,
         0,
         {},
         {0, 7600}},
        {"6H doubled made, vulnerable", Deal(6, kHearts, kWE, 12, true), true, 360, {0, 0, 50, 700, 750}, {}},
        {"7S down one: no slam", Deal(7, kSpades, kWE, 12), false, 0, {}, {0, 50}},
        {"5C made: no slam", Deal(5, kClubs, kNS, 12), false, 100, {20}, {}},
    };
    for (const ScoreCase& c : cases) {
        const bool ns = c.deal.DeclarerNS;
        DealHistory history;
        if (c.vulnerable) history.push_back(GameFor(ns));
        history.push_back(c.deal);
        ScoreHistory(history);

        const DealRecord& deal = history.back();
        EXPECT_EQ(ns ? deal.BelowNS : deal.BelowWE, c.below) << c.name;
        EXPECT_EQ(ns ? deal.BelowWE : deal.BelowNS, 0) << c.name;
        EXPECT_EQ(ns ? deal.ScoreNS : deal.ScoreWE, c.declaring) << c.name;
        EXPECT_EQ(ns ? deal.ScoreWE : deal.ScoreNS, c.defending) << c.name;
    }
}

TEST(ScoreHistory, PartScoresAddUpToAGameAcrossTheOpponentsPartScore) {
    DealHistory history = {
        Deal(2, kHearts, kNS, 8),  // N-S 60
        Deal(2, kClubs, kWE, 8),   // W-E 40
        Deal(2, kClubs, kNS, 8),   // N-S 40 more: game, both totals back to 0
        Deal(2, kSpades, kWE, 8),  // W-E 60: no game, W-E's earlier 40 is gone
        Deal(1, kClubs, kWE, 6),   // W-E down one, not vulnerable
        Deal(1, kClubs, kNS, 6),   // N-S down one, vulnerable
    };
    ScoreHistory(history);
    EXPECT_EQ(history[4].ScoreNS[kUndertricks], 50);
    EXPECT_EQ(history[5].ScoreWE[kUndertricks], 100);
    for (const DealRecord& deal : history) {
        EXPECT_EQ(deal.ScoreNS[kRubberBonus], 0);
        EXPECT_EQ(deal.ScoreWE[kRubberBonus], 0);
    }
}

// A rubber worked through deal by deal: a part score lost to the opponents' game, overtricks that do not
// count towards a game, a part score carried across deals of the other side, and a rubber won 2:1.
TEST(ScoreHistory, ScoresAWholeRubberDealByDeal) {
    struct Step {
        const char* name;
        DealRecord deal;
        int32_t belowNS, belowWE;
        ScoreColumn ns, we;
    };
    //                                                           over  pen  dbl  rub  ss
    const Step steps[] = {
        {"N-S 2H made", Deal(2, kHearts, kNS, 8), 60, 0, {}, {}},
        {"W-E 3NT made: game", Deal(3, kNoTrump, kWE, 9), 0, 100, {}, {}},
        {"N-S 2S with two over: 60 towards the next game", Deal(2, kSpades, kNS, 10), 60, 0, {60}, {}},
        {"W-E 4S doubled down two, vulnerable", Deal(4, kSpades, kWE, 8, true), 0, 0, {0, 500}, {}},
        {"N-S 2C made: game with the 60 carried", Deal(2, kClubs, kNS, 8), 40, 0, {}, {}},
        {"W-E 1NT down one, vulnerable", Deal(1, kNoTrump, kWE, 6), 0, 0, {0, 100}, {}},
        {"N-S 6S with an overtrick, vulnerable: the rubber",
         Deal(6, kSpades, kNS, 13),
         180,
         0,
         {30, 0, 0, 500, 750},
         {}},
    };
    DealHistory history;
    for (const Step& step : steps) history.push_back(step.deal);
    ScoreHistory(history);
    for (size_t i = 0; i < history.size(); ++i) {
        EXPECT_EQ(history[i].BelowNS, steps[i].belowNS) << steps[i].name;
        EXPECT_EQ(history[i].BelowWE, steps[i].belowWE) << steps[i].name;
        EXPECT_EQ(history[i].ScoreNS, steps[i].ns) << steps[i].name;
        EXPECT_EQ(history[i].ScoreWE, steps[i].we) << steps[i].name;
    }
}

TEST(ScoreHistory, TheRubberBonusIsSevenHundredAtTwoNilAndFiveHundredAtTwoOne) {
    DealHistory twoNil = {GameFor(kNS), Deal(1, kClubs, kWE, 7), GameFor(kNS), Deal(1, kClubs, kWE, 7)};
    ScoreHistory(twoNil);
    EXPECT_EQ(twoNil[1].ScoreNS[kRubberBonus], 0);
    EXPECT_EQ(twoNil[2].ScoreNS[kRubberBonus], 700);
    EXPECT_EQ(twoNil[3].ScoreNS[kRubberBonus], 700);  // every record after the second game
    EXPECT_EQ(twoNil[2].ScoreWE[kRubberBonus], 0);

    DealHistory twoOne = {GameFor(kWE), GameFor(kNS), GameFor(kWE)};
    ScoreHistory(twoOne);
    EXPECT_EQ(twoOne[2].ScoreWE[kRubberBonus], 500);
    EXPECT_EQ(twoOne[2].ScoreNS[kRubberBonus], 0);
}

TEST(ScoreHistory, HonoursAreCountedInEachSeatsPlayedCards) {
    DealRecord fiveTop = Deal(4, kHearts, kNS, 7);  // down three: honours still count
    fiveTop.PlayedCards[kSouth] = Cards("AH KH QH JH 10H 2C");
    DealRecord defenderFour = Deal(4, kHearts, kNS, 10);
    defenderFour.PlayedCards[kEast] = Cards("KH QH JH 10H AS");
    DealRecord fourAces = Deal(3, kNoTrump, kWE, 9);
    fourAces.PlayedCards[kWest] = Cards("AC AD AH AS");
    DealRecord acesInASuit = Deal(4, kSpades, kNS, 10);
    acesInASuit.PlayedCards[kNorth] = Cards("AC AD AH 2S");
    DealRecord splitHonours = Deal(4, kSpades, kNS, 10);
    splitHonours.PlayedCards[kSouth] = Cards("AS KS QS");
    splitHonours.PlayedCards[kNorth] = Cards("JS 10S");
    DealRecord fourAcesInASuit = Deal(4, kHearts, kWE, 10);
    fourAcesInASuit.PlayedCards[kEast] = Cards("AC AD AH AS KH");
    DealRecord fourWithPartnerFifth = Deal(2, kDiamonds, kWE, 8);
    fourWithPartnerFifth.PlayedCards[kWest] = Cards("AD QD JD 10D");
    fourWithPartnerFifth.PlayedCards[kEast] = Cards("KD");

    DealHistory history = {fiveTop,         defenderFour,        fourAces, acesInASuit, splitHonours,
                           fourAcesInASuit, fourWithPartnerFifth};
    ScoreHistory(history);
    EXPECT_EQ(history[0].ScoreNS[kFiveHonours], 150);
    EXPECT_EQ(history[0].ScoreNS[kFourHonours], 0);
    EXPECT_EQ(history[1].ScoreWE[kFourHonours], 100);
    EXPECT_EQ(history[1].ScoreNS[kFourHonours], 0);
    EXPECT_EQ(history[2].ScoreWE[kFiveHonours], 150);
    for (int i : {3, 4}) {
        EXPECT_EQ(history[i].ScoreNS[kFourHonours] + history[i].ScoreNS[kFiveHonours], 0) << i;
    }
    EXPECT_EQ(history[5].ScoreWE[kFourHonours] + history[5].ScoreWE[kFiveHonours], 0);
    EXPECT_EQ(history[6].ScoreWE[kFourHonours], 100);
    EXPECT_EQ(history[6].ScoreWE[kFiveHonours], 0);
}

TEST(ScoreHistory, WritesTheContractTextOfTheDeclaringSideAndScoresAgainFromScratch) {
    DealHistory history = {Deal(4, kSpades, kNS, 8), Deal(3, kNoTrump, kWE, 9)};
    history[0].ScoreWE[kOvertricks] = 999;  // left over from an earlier scoring
    history[0].ContractTextWE = "stale";
    ScoreHistory(history);
    EXPECT_EQ(history[0].ContractTextNS, "4 Pik");
    EXPECT_EQ(history[0].ContractTextWE, "");
    EXPECT_EQ(history[0].ScoreWE[kOvertricks], 0);
    EXPECT_EQ(history[0].ScoreWE[kUndertricks], 100);
    EXPECT_EQ(history[1].ContractTextWE, "3 NT");

    const DealHistory once = history;
    ScoreHistory(history);
    EXPECT_EQ(history, once);

    const StrainNameTable longNames = {"Trefl", "Karo", "Kier", "Pik", "bez atutu"};
    ScoreHistory(history, longNames);
    EXPECT_EQ(history[1].ContractTextWE, "3 bez atut");  // cut to 10 characters
}

}  // namespace
}  // namespace zarna
