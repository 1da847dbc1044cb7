#include "engine/card_search.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/tests/engine_fixtures.h"

namespace lewomat {
namespace {

using testing::Card;
using testing::Hands;

// Puts `played` on the table from `leader` on; the cards must not be in the hands.
EngineGame WithTrick(EngineGame game, int32_t trump, int leader, std::initializer_list<const char*> played) {
    game.Trump = trump;
    game.Leader = leader;
    game.CardsOnTable = static_cast<int32_t>(played.size());
    int seat = leader;
    for (const char* card : played) {
        game.Table[seat] = Card(card);
        seat = (seat + 1) % 4;
    }
    return game;
}

struct Searched {
    EngineCard card;
    RootAnswer answer;
};

Searched Search(const EngineGame& game, int depth, const EvalParams& params = {}, int32_t declarer = 0) {
    CardSearch search;
    SearchSignals signals;
    const RootAnswer answer = search.SearchRoot(game, depth, params, declarer, signals);
    EXPECT_EQ(signals.ProgressTotal, 0);
    return {answer.slot >= 0 ? game.Hands[PlayerToMove(game)].Cards[answer.slot] : kEmptySlot, answer};
}

// N leads; spades and hearts are N's, the lowest hearts and spades hold no trick for E and W.
// Ace of spades, one trick deep: S discards the five of clubs and keeps the ace of hearts, N on lead can
// reach it with the two of hearts; S's strength 4 + 52, E's and W's -9 - 12, 10 * (1 + 1 - 13), one trick:
// 125. Two of hearts: S wins with the ace, N's ace of spades is a sure winner S cannot reach (-199), E and
// W keep their diamonds: 52 + 16 - 9 - 12 - 110 + 200 - 199 = -62. To the end both take two tricks:
// 10 * (0 + 2 - 13) + 400 = 290 each, and the lower card wins the tie.
TEST(SearchRoot, PositionCheckedByHand) {
    const EngineGame game = WithTrick(Hands("A.2..", "3..4.", ".A..5", "4..5."), kNoTrump, 0, {});
    const Searched oneTrick = Search(game, 1);
    EXPECT_EQ(oneTrick.card, Card("SA"));
    EXPECT_EQ(oneTrick.answer.value, 125);
    const Searched toTheEnd = Search(game, 13);
    EXPECT_EQ(toTheEnd.card, Card("H2"));
    EXPECT_EQ(toTheEnd.answer.value, 290);
}

// S leads the ace of hearts, one trick deep, and W and N, void, discard. N keeps its spades: S's strength
// 4 * (12 + 11) = 92, N's 4 * (13 + 12) = 100, E's and W's cards -15 - 9, 10 * (2 + 1 - 13), one trick,
// and -199 for N's sure spades, which S on lead cannot reach: 69. Charged per winner they would cost 398.
TEST(SearchRoot, WinnersOutOfReachCostOnceHoweverMany) {
    const EngineGame game = WithTrick(Hands("AK...2", ".32.4.", ".AKQ..", "..32.3"), kNoTrump, 2, {});
    const Searched result = Search(game, 1, {}, 2);
    EXPECT_EQ(result.card, Card("HA"));
    EXPECT_EQ(result.answer.value, 69);
}

TEST(SearchRoot, OneCandidateOrTheLowestCardRuleDecidesWithoutSearch) {
    struct Case {
        const char* what;
        EngineGame game;
        const char* card;  // or nullptr when the search decides
    } cases[] = {
        {"a single card of the suit led",
         WithTrick(Hands("Q.AK2..", "5.43.2.", "2.65.3.", ".87.4."), kNoTrump, 3, {"SK"}), "SQ"},
        {"following, nothing beats the king",
         WithTrick(Hands("Q52.A..", "743.2..", "986.3..", "A.54.."), kNoTrump, 3, {"SK"}), "S2"},
        {"following a trick already ruffed",
         WithTrick(Hands("AQ.3..", "J8...", "T5...", "K7.9.."), 2, 1, {"S4", "H2"}), "S7"},
        {"the partner's ten can be beaten",
         WithTrick(Hands("87...", "9..K.", "K3.2..", "A6.5.."), kNoTrump, 0, {"ST", "S2"}), nullptr},
        {"void in the suit led", WithTrick(Hands("..AK.", "..QJ.", ".K2..", ".A.."), kNoTrump, 3, {"SA"}),
         nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(IsSearchable(c.game)) << c.what;
        const Searched result = Search(c.game, 2);
        EXPECT_EQ(result.answer.searched, c.card == nullptr) << c.what;
        if (c.card) {
            EXPECT_EQ(result.card, Card(c.card)) << c.what;
            EXPECT_EQ(result.answer.nodes, 0u) << c.what;
        }
    }
}

// Every line takes every trick, so all values are equal and only touching cards and ranks decide.
TEST(SearchRoot, TouchingCardsAndTheLowerRankOnEqualValues) {
    struct Case {
        EngineGame game;
        const char* card;
    } cases[] = {
        {Hands("AKQ...", "...432", "..432.", ".432.."), "SA"},  // king and queen never searched
        {Hands("KJ...", "..32.", "...32", "..54."), "SJ"},      // no queen: both searched
        {Hands("5.3..", "..32.", "...32", "..54."), "H3"},      // ranks, not suits
        {Hands("3.5..", "..32.", "...32", "..54."), "S3"},
    };
    for (const Case& c : cases) {
        EngineGame game = c.game;
        game.Trump = kNoTrump;
        EXPECT_EQ(Search(game, 13).card, Card(c.card)) << testing::Describe(game);
    }
}

TEST(SearchDepth, ByTheCardsHeld) {
    const int expected[14] = {13, 13, 13, 13, 13, 13, 3, 3, 2, 2, 2, 2, 2, 2};
    for (int cards = 0; cards <= 13; ++cards) EXPECT_EQ(SearchDepth(cards), expected[cards]) << cards;
}

TEST(SearchRoot, WeightsThatEnterNoComputationChangeNothing) {
    zarna::Random random(11);
    EvalParams changed;
    for (int i : {0, 1, 4, 5, 6}) changed.Weights[i] = 1000 + i;
    for (int i = 0; i < 40; ++i) {
        const EngineGame game =
            testing::RandomPosition(random, 2 + random.NextInt(6), random.NextInt(4), i % 2);
        const Searched usual = Search(game, 2);
        const Searched other = Search(game, 2, changed);
        EXPECT_EQ(usual.card, other.card) << testing::Describe(game);
        EXPECT_EQ(usual.answer.value, other.answer.value) << testing::Describe(game);
    }
}

// Thirteen cards searched to the end of the deal would run for hours.
EngineGame EndlessSearch() {
    zarna::Random random(3);
    return testing::RandomPosition(random, 13, 0, false);
}

TEST(SearchRoot, StopFlagEndsTheSearchWithTheBestCardSoFar) {
    const EngineGame game = EndlessSearch();
    CardSearch search;
    SearchSignals signals;
    RootAnswer answer;
    std::thread searching([&] { answer = search.SearchRoot(game, 13, EvalParams{}, 0, signals); });
    while (signals.ProgressTotal == 0) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    signals.StopFlag = true;
    searching.join();
    EXPECT_TRUE(answer.stopped);
    EXPECT_GE(answer.slot, 0);
    EXPECT_LT(answer.slot, game.Hands[0].Count);
    EXPECT_GT(signals.ProgressTotal, 0);  // a stopped search keeps its progress

    signals.StopFlag = true;  // already set: no candidate is searched
    answer = search.SearchRoot(game, 2, EvalParams{}, 0, signals);
    EXPECT_TRUE(answer.stopped);
    EXPECT_EQ(signals.ProgressDone, 0);
    EXPECT_GE(answer.slot, 0);
}

TEST(SearchRoot, TimeBudgetStopsTheSearch) {
    const EngineGame game = EndlessSearch();
    CardSearch search;
    search.SetBudget(std::chrono::milliseconds(50));
    SearchSignals signals;
    const RootAnswer answer = search.SearchRoot(game, 13, EvalParams{}, 0, signals);
    EXPECT_TRUE(answer.stopped);
    EXPECT_TRUE(signals.StopFlag);
    EXPECT_GE(answer.slot, 0);
}

}  // namespace
}  // namespace lewomat
