#include "engine/lewomat_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tests/engine_fixtures.h"
#include "engine/tests/plain_search.h"

namespace lewomat {
namespace {

using testing::Card;
using testing::Describe;
using testing::LoadPosition;
using testing::RandomPosition;

// Every engine reads its weights from a folder of its own.
class EngineTest : public ::testing::Test {
  protected:
    Engine MakeEngine() const { return Engine(WeightsFile(), std::chrono::milliseconds(0)); }
    std::filesystem::path WeightsFile() const { return folder_.Path() / "params.txt"; }
    void WriteWeights(const std::string& text) const { folder_.Write("params.txt", text); }

    testing::ScratchFolder folder_;
};

int32_t Move(const char* card) { return EncodeMove(Card(card)); }

int32_t BestMove(Engine& engine) {
    int32_t move = -1;
    engine.FindBestMove(3, &move);
    return move;
}

TEST_F(EngineTest, AHandHoldsAtMostThirteenCards) {
    Engine engine = MakeEngine();
    engine.CreateGame();
    for (int rank = 0; rank < 13; ++rank) engine.GiveCard(1, 2, rank);
    engine.GiveCard(1, 3, 12);
    const EngineHand& hand = engine.Game()->Hands[1];
    EXPECT_EQ(hand.Count, 13);
    EXPECT_EQ(hand.Cards[12], Card("HA"));
    EXPECT_EQ(hand.Cards[13], kEmptySlot);
}

TEST_F(EngineTest, FindBestMoveLeavesThePositionAsItWasAndAnswersAlike) {
    Engine engine = MakeEngine();
    zarna::Random random(21);
    for (int i = 0; i < 30; ++i) {
        const EngineGame position = RandomPosition(random, 1 + random.NextInt(8), random.NextInt(4), i % 2);
        LoadPosition(engine, position, i % 4);
        const EngineGame before = *engine.Game();
        const int32_t first = BestMove(engine);
        EXPECT_EQ(*engine.Game(), before) << Describe(position);
        EXPECT_EQ(BestMove(engine), first) << Describe(position);
        int32_t total = -1, done = -1;
        engine.GetProgress(&total, &done);
        EXPECT_EQ(total, 0);
    }
}

// In positions where another depth would choose another card.
TEST_F(EngineTest, FindBestMoveSearchesAsDeepAsTheHandSizeSays) {
    Engine engine = MakeEngine();
    zarna::Random random(5);
    CardSearch search;
    SearchSignals signals;
    for (int cards : {8, 7, 6, 5, 4}) {
        const int depth = SearchDepth(cards);
        int telling = 0;
        for (int i = 0; i < 400 && telling < 3; ++i) {
            EngineGame position = RandomPosition(random, cards, random.NextInt(4), true);
            const int other = depth == 13 ? 3 : 5 - depth;  // 2 and 3 swap, 13 becomes 3
            const int slot = search.SearchRoot(position, depth, EvalParams{}, 0, signals).slot;
            if (search.SearchRoot(position, other, EvalParams{}, 0, signals).slot == slot) continue;
            ++telling;
            LoadPosition(engine, position, 0);
            const EngineHand& hand = position.Hands[PlayerToMove(position)];
            EXPECT_EQ(BestMove(engine), EncodeMove(hand.Cards[slot]))
                << cards << " cards: " << Describe(position);
        }
        EXPECT_EQ(telling, 3) << "positions where the depth matters, " << cards << " cards";
    }
}

TEST_F(EngineTest, WeightsAreReadAtEverySearchAndKeptWhenTheFileGoes) {
    Engine engine = MakeEngine();
    // W leads the king of spades and N holds one spade: no search, yet the weights are read.
    EngineGame position = testing::Hands("Q.AK2..", "5.43.2.", "2.65.3.", ".87.4.");
    position.Leader = 3;
    position.CardsOnTable = 1;
    position.Table[3] = Card("SK");
    LoadPosition(engine, position, 0);
    WriteWeights("a 1 b 2 TrickWeight 3");
    EXPECT_EQ(BestMove(engine), Move("SQ"));
    EXPECT_FALSE(engine.LastAnswer().searched);
    EvalParams expected;
    expected.Weights[0] = 1;
    expected.Weights[1] = 2;
    expected.Weights[2] = 3;
    EXPECT_EQ(engine.Params(), expected);
    std::filesystem::remove(WeightsFile());
    BestMove(engine);
    EXPECT_EQ(engine.Params(), expected);
}

// With trumps worth nothing to the side on lead and the opponents' small cards precious, a position where
// the weights change the card.
TEST_F(EngineTest, TheWeightsReadChangeTheChoice) {
    Engine engine = MakeEngine();
    EvalParams odd;
    odd.Weights = {0, 0, -200, 50, 0, 0, 0, 3, -40, 7, 25, 9};
    zarna::Random random(8);
    CardSearch search;
    SearchSignals signals;
    for (int i = 0; i < 200; ++i) {
        const EngineGame position = RandomPosition(random, 4, random.NextInt(4), true);
        const int usual = search.SearchRoot(position, 13, EvalParams{}, 0, signals).slot;
        const int slot = search.SearchRoot(position, 13, odd, 0, signals).slot;
        if (slot == usual) continue;
        LoadPosition(engine, position, 0);
        const EngineHand& hand = position.Hands[PlayerToMove(position)];
        EXPECT_EQ(BestMove(engine), EncodeMove(hand.Cards[usual]));
        WriteWeights("a 0 b 0 c -200 d 50 e 0 f 0 g 0 h 3 i -40 j 7 k 25 l 9");
        EXPECT_EQ(BestMove(engine), EncodeMove(hand.Cards[slot])) << Describe(position);
        return;
    }
    FAIL() << "no position where the weights matter";
}

TEST_F(EngineTest, DeclarerKeepsItsSeatAcrossCreateGame) {
    Engine engine = MakeEngine();
    zarna::Random random(4);
    CardSearch search;
    SearchSignals signals;
    for (int i = 0; i < 400; ++i) {
        const EngineGame position = RandomPosition(random, 8, random.NextInt(4), true);
        if (position.Trump == kNoTrump) continue;
        const int root = PlayerToMove(position);
        const int asDefender = search.SearchRoot(position, 2, EvalParams{}, root + 1, signals).slot;
        const int asDeclarer = search.SearchRoot(position, 2, EvalParams{}, root, signals).slot;
        if (asDefender == asDeclarer) continue;
        LoadPosition(engine, position, root + 1);
        engine.SetContractPlayer(root);
        LoadPosition(engine, position, std::nullopt);  // a new question that does not set the declarer
        EXPECT_EQ(BestMove(engine), EncodeMove(position.Hands[root].Cards[asDeclarer]));
        return;
    }
    FAIL() << "no position where the declarer matters";
}

TEST_F(EngineTest, PlayOutWaitsForTenCards) {
    Engine engine = MakeEngine();
    zarna::Random random(6);
    int32_t moves[53];
    int32_t tricks = -1;
    EngineGame eleven = RandomPosition(random, 11, 1, false);
    LoadPosition(engine, eleven, 0);
    const EngineGame before = *engine.Game();
    std::fill(std::begin(moves), std::end(moves), -7);
    engine.HowMuchWillWeTake(&tricks, moves);
    EXPECT_EQ(tricks, 0);
    EXPECT_TRUE(std::all_of(std::begin(moves), std::end(moves), [](int32_t m) { return m == -7; }));
    EXPECT_EQ(*engine.Game(), before);
    EXPECT_EQ(BestMove(engine), BestMove(engine));  // still playable

    const EngineGame ten = RandomPosition(random, 10, 0, false);
    LoadPosition(engine, ten, 0);
    engine.HowMuchWillWeTake(&tricks, moves);
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(moves[i] % 256 < 4 && moves[i] / 256 < 13 && moves[i] >= 0) << i << ": " << moves[i];
    }
    EXPECT_EQ(moves[40], -7);
    EXPECT_GE(tricks, 0);
    EXPECT_LE(tricks, 10);
    EXPECT_EQ(engine.Game()->Hands[0].Count, 0);
}

// Replays the moves: each belongs to the player to move, follows suit when it can, and each trick is led
// by the winner of the one before; the tricks counted are those the side to move took.
TEST_F(EngineTest, PlayOutMovesFollowThePlayAndMatchThePlainSearch) {
    Engine engine = MakeEngine();
    zarna::Random random(9);
    for (int i = 0; i < 24; ++i) {
        const EngineGame position = RandomPosition(random, 1 + random.NextInt(6), i % 4, i % 3 == 0);
        const int32_t declarer = random.NextInt(4);
        LoadPosition(engine, position, declarer);
        int32_t moves[53] = {};
        int32_t tricks = -1;
        engine.HowMuchWillWeTake(&tricks, moves);

        EngineGame replay = position;
        const int side = PlayerToMove(replay);
        int played = 0;
        for (;;) {
            const EngineHand& hand = replay.Hands[PlayerToMove(replay)];
            const int slot =
                static_cast<int>(std::find_if(hand.Cards.begin(), hand.Cards.begin() + hand.Count,
                                              [&](EngineCard c) { return EncodeMove(c) == moves[played]; }) -
                                 hand.Cards.begin());
            ASSERT_LT(slot, hand.Count) << "move " << played << ": " << Describe(position);
            if (replay.CardsOnTable > 0) {
                const int led = replay.Table[replay.Leader].Suit;
                const bool canFollow = std::any_of(hand.Cards.begin(), hand.Cards.begin() + hand.Count,
                                                   [led](EngineCard c) { return c.Suit == led; });
                EXPECT_TRUE(!canFollow || hand.Cards[slot].Suit == led) << Describe(position);
            }
            ++played;
            const PlayResult result = PlayEngineCard(replay, slot);
            if (result != kTrickOpen) CloseTrick(replay);
            if (result == kDealOver) break;
        }
        EXPECT_EQ(tricks, replay.Hands[side].Tricks + replay.Hands[(side + 2) % 4].Tricks)
            << Describe(position);

        EngineGame plainGame = position;
        int32_t plainMoves[53] = {};
        EXPECT_EQ(plain::PlayOut(plainGame, EvalParams{}, declarer, plainMoves), tricks)
            << Describe(position);
        EXPECT_TRUE(std::equal(moves, moves + played, plainMoves)) << Describe(position);
    }
}

TEST_F(EngineTest, InconsistentPositionsStayInsideTheTablesAndEnd) {
    struct Case {
        const char* what;
        void (*build)(Engine&);
    } cases[] = {
        {"players outside 0..3",
         [](Engine& e) {
             e.GiveCard(-1, 0, 0);
             e.GiveCard(4, 0, 1);
             e.GiveCard(0, 3, 12);
             e.PutCardOnTable(9, 1, 1);
             e.SetBeginner(-7);
         }},
        {"cards outside the deck",
         [](Engine& e) {
             for (int seat = 0; seat < 4; ++seat) e.GiveCard(seat, 9, 40);
             e.GiveCard(0, 0, 0);
         }},
        {"a card held twice",
         [](Engine& e) {
             for (int seat = 0; seat < 4; ++seat) e.GiveCard(seat, 2, 5);
         }},
        {"the player to move holds nothing",
         [](Engine& e) {
             e.GiveCard(1, 0, 3);
             e.SetBeginner(0);
         }},
        {"turn beyond the trick",
         [](Engine& e) {
             for (int seat = 0; seat < 4; ++seat) e.GiveCard(seat, seat, 2);
             e.SetTurn(3000000);
             e.SetBeginner(2147483647);
         }},
        {"uneven hands",
         [](Engine& e) {
             for (int rank = 0; rank < 5; ++rank) e.GiveCard(1, 0, rank);
             e.GiveCard(2, 1, 0);
             e.GiveCard(3, 2, 0);
             e.SetBeginner(1);
         }},
    };
    for (const Case& c : cases) {
        Engine engine = MakeEngine();
        engine.FindBestMove(3, nullptr);  // no game yet
        engine.CreateGame();
        engine.SetTrumphColor(-3);
        c.build(engine);
        int32_t move = -99;
        engine.FindBestMove(3, &move);
        const EngineHand& hand = engine.Game()->Hands[PlayerToMove(*engine.Game())];
        const bool ownCard = std::any_of(hand.Cards.begin(), hand.Cards.begin() + hand.Count,
                                         [move](EngineCard card) { return EncodeMove(card) == move; });
        EXPECT_TRUE(ownCard || (hand.Count == 0 && move == -99)) << c.what;
        int32_t tricks = -1;
        int32_t moves[53];
        engine.HowMuchWillWeTake(&tricks, moves);
        EXPECT_GE(tricks, 0) << c.what;
        EXPECT_LE(tricks, 13) << c.what;
    }
}

}  // namespace
}  // namespace lewomat
