#include <gtest/gtest.h>

#include "game/logic/ohstlic.h"
#include "game/logic/tests/hands.h"
#include "game/logic/tests/rule_lists.h"
#include "game/logic/tests/test_records.h"

namespace zarna {
namespace {

using test::Auction;

const char* const kOwnSide = R"(
-> 1H  pts 12-21  h 5+ s 0-4  sys all  "5+ kierów"
-> 1C  pts 12-14  c 2-3 d 2-5 h 2-4 s 2-4  sys all  "1 trefl"
-> 1D  pts 12-21  d 4+ h 0-4 s 0-4  sys all  "4+ kara"
-> 3D  pts 0-0  c 2-3 d 7-8 h 2-3 s 2-3  sys all  "zaporowe"
-> 2NT  pts 20-21  c 2-5 d 2-5 h 2-5 s 2-5  sys all  "20-21"
-> 2NT  pts 20-21  c 6-7 d 0-3 h 0-3 s 0-3  sys all  "20-21 z treflami"
1H -> 2H  pts 6-9  h 3-5  sys all  "podniesienie"
)";

struct Reading {
    test::RuleLists lists = test::CompileRules(kOwnSide);
    HandEval eval{Hand("AKQ2", "K54", "A32", "432"), 0};
    ConventionBlock conventions;
    AuctionPairs auction;
    std::unique_ptr<AuctionReading> reading;

    Reading(std::string_view calls, ConventionBlock block = test::Conventions(2))
        : conventions(block), auction(AuctionPairsOf(Auction(calls))) {
        reading = std::make_unique<AuctionReading>(auction, lists.A, lists.B, conventions, eval);
    }
    const SeatModel& Seat(int position) const { return reading->Model(position); }
};

TEST(SeatModel, ReadsWhatEachSeatHasShown) {
    using Lengths = std::array<uint8_t, 4>;
    constexpr Lengths kAny{13, 13, 13, 13};
    struct Case {
        const char* name;
        const char* auction;
        int seat;  // from the dealer
        int minPoints, maxPoints;
        Lengths minLengths, maxLengths;
        size_t alternatives;
    } cases[] = {
        {"an opening by the rules", "1H P 2H P", 0, 12, 21, {0, 0, 5, 0}, {13, 13, 13, 4}, 1},
        {"a response by the rules", "1H P 2H P", 2, 6, 9, {0, 0, 3, 0}, {13, 13, 5, 13}, 1},
        {"a pass with nothing known", "1H P 2H P", 1, 0, 11, {}, kAny, 1},
        {"an opening pass", "P", 0, 0, 11, {}, kAny, 1},
        {"a pass after showing points: a minimum", "1H P 2H P P", 0, 12, 14, {0, 0, 5, 0}, {13, 13, 13, 4}, 1},
        {"a double from nothing: balanced or strong", "1H X", 1, 12, 40, {}, kAny, 2},
        {"a new suit over an opening: five cards, some values", "1H 2C", 1, 7, 40, {5, 0, 0, 0}, kAny, 1},
        {"a jump to 4NT shows extra values", "1H P 2H P 4N", 0, 16, 21, {0, 0, 5, 0}, {13, 13, 13, 4}, 1},
        {"a rebid cannot show more cards than the opening allowed", "1C P 1H P 2C", 0, 14, 14, {3, 2, 2, 2},
         {3, 5, 4, 4}, 1},
        {"a minimum of no points stays at no points", "3D P 3H P P", 0, 0, 0, {2, 7, 2, 2}, {3, 8, 3, 3}, 1},
        {"a minimum never raises the maximum shown", "2N P 3N P P", 0, 20, 21, {2, 0, 0, 0}, {7, 5, 5, 5}, 2},
    };
    for (const Case& c : cases) {
        Reading reading(c.auction);
        const SeatModel& seat = reading.Seat(c.seat);
        EXPECT_EQ(seat.Working.Min.Points, c.minPoints) << c.name;
        EXPECT_EQ(seat.Working.Max.Points, c.maxPoints) << c.name;
        EXPECT_EQ(seat.Working.Min.Lengths, c.minLengths) << c.name;
        EXPECT_EQ(seat.Working.Max.Lengths, c.maxLengths) << c.name;
        EXPECT_EQ(seat.Alternatives.size(), c.alternatives) << c.name;
    }
}

TEST(SeatModel, RecordsTheCallsOfEachSideForTheRuleLists) {
    struct Case {
        const char* auction;
        int seat;
        const char* prefixA;
        const char* prefixB;
        bool useListA, useListB, listBAllowed;
    } cases[] = {
        // Passes before the side's first call are not recorded; the opponents' bids end list A.
        {"P 1H P 2H", 0, "", "1H 2H", false, false, false},
        {"P 1H P 2H", 1, "1H 2H", "1H 2H", true, false, false},
        {"1H P 2H P P", 0, "1H 2H P", "1H 2H", true, false, false},
        // An opponent's double keeps list A; a pass with one or two calls recorded ends list B for good.
        {"1H X", 0, "1H", "1H X", true, true, true},
        {"1H 1S", 0, "1H", "1H 1S", false, true, true},
        {"1H P", 1, "", "1H", false, false, false},
        {"1H 1S", 1, "1S", "1H 1S", false, false, true},
    };
    for (const Case& c : cases) {
        Reading reading(c.auction);
        const SeatModel& seat = reading.Seat(c.seat);
        const std::string name = std::string(c.auction) + " seat " + std::to_string(c.seat);
        EXPECT_EQ(test::CallsText(seat.PrefixA), c.prefixA) << name;
        EXPECT_EQ(test::CallsText(seat.PrefixB), c.prefixB) << name;
        EXPECT_EQ(seat.UseListA, c.useListA) << name;
        EXPECT_EQ(seat.UseListB, c.useListB) << name;
        EXPECT_EQ(seat.ListBAllowed, c.listBAllowed) << name;
    }
}

TEST(SeatModel, NotesAsksAndTheirAnswers) {
    const ConventionBlock blackwood = test::Conventions(2, {{kAceAskOption, 1}});
    {
        // 4NT asks for aces; the answer 5D shows one and reaches the asker.
        Reading reading("1H P 2H P 4N", blackwood);
        EXPECT_TRUE(reading.Seat(2).AceAskPending);
        Reading answered("1H P 2H P 4N P 5D", blackwood);
        EXPECT_FALSE(answered.Seat(2).AceAskPending);
        EXPECT_TRUE(answered.Seat(2).AceAnswered);
        EXPECT_EQ(answered.Seat(2).Working.AcesShown, 1);
        EXPECT_EQ(answered.Seat(0).AceAnswer, kDiamonds);
    }
    {
        // 4NT after the same seat's 3NT is no ask.
        Reading reading("3N P 4C P 4N", blackwood);
        EXPECT_TRUE(reading.Seat(0).BidThreeNT);
        EXPECT_FALSE(reading.Seat(2).AceAskPending);
    }
    {
        // A bid of the opponents' suit asks partner for a stopper; 3NT shows one.
        Reading asked("1H 2C P P 3C");
        EXPECT_EQ(asked.Seat(0).SuitStatus[kClubs], kOpponentsSuit);
        EXPECT_EQ(asked.Seat(2).StopperAskSuit, kClubs);
        Reading answered("1H 2C P P 3C P 3N");
        EXPECT_EQ(answered.Seat(2).StopperAskSuit, kNoAsk);
        EXPECT_EQ(answered.Seat(2).Working.Controls[kClubs], HandRange::kControlShown);
    }
}

TEST(SeatModel, AStopperAskAnsweredInASuitDeniesTheStopperAndIsReadOnce) {
    // Two openings of 1H alike in points; the partner's 3C asks for a stopper in the opponents' clubs.
    const test::RuleLists lists =
        test::CompileRules("-> 1H pts 12-17 h 5+ s 0-3 sys all\n-> 1H pts 12-17 h 5+ s 4-5 sys all");
    const HandEval eval(Hand("AKQ2", "K54", "A32", "432"), 0);
    const ConventionBlock block = test::Conventions(2);
    const AuctionReading asked(AuctionPairsOf(Auction("1H 2C 3C P")), lists.A, lists.B, block, eval);
    ASSERT_EQ(asked.Model(0).StopperAskSuit, kClubs);
    ASSERT_EQ(asked.Model(0).Alternatives.size(), 2u);
    // 3H rebids the hearts: one card more than shown, a minimum, and no stopper in clubs.
    const AuctionReading answered(AuctionPairsOf(Auction("1H 2C 3C P 3H")), lists.A, lists.B, block, eval);
    const SeatModel& opener = answered.Model(0);
    EXPECT_EQ(opener.Working.Min.Lengths[kHearts], 6);
    EXPECT_EQ(opener.Working.Min.Points, 12);
    EXPECT_EQ(opener.Working.Max.Points, 14);
    EXPECT_EQ(opener.Working.Controls[kClubs], HandRange::kControlDenied);
    EXPECT_EQ(opener.StopperAskSuit, kNoAsk);
}

TEST(SeatModel, ReadsCueBidsAndNegativeDoubles) {
    {
        // Hearts agreed by 1H and 3H: 4C shows a control, and 4S after it denies one in diamonds.
        const ConventionBlock cueBids = test::Conventions(2, {{kCueBidOption, 1}});
        Reading reading("1H P 3H P 4C P 4S", cueBids);
        EXPECT_EQ(reading.Seat(0).Working.Controls[kClubs], HandRange::kControlShown);
        EXPECT_TRUE(reading.Seat(0).CueBidding);
        EXPECT_EQ(reading.Seat(2).Working.Controls[kSpades], HandRange::kControlShown);
        EXPECT_EQ(reading.Seat(2).Working.Controls[kDiamonds], HandRange::kControlDenied);
        // Without the convention the same calls show nothing of controls.
        Reading natural("1H P 3H P 4C P 4S");
        EXPECT_EQ(natural.Seat(0).Working.Controls[kClubs], 0);
        EXPECT_FALSE(natural.Seat(0).CueBidding);
    }
    {
        // After 1D 1S a negative double shows the unbid major; without the convention it shows spades.
        Reading negative("1D 1S X", test::Conventions(2, {{kNegativeDoubleOption, 1}}));
        EXPECT_EQ(negative.Seat(2).Working.Min.Lengths[kHearts], 4);
        EXPECT_EQ(negative.Seat(2).Working.Min.Lengths[kSpades], 0);
        EXPECT_EQ(negative.Seat(2).Working.Min.Points, 7);
        Reading penalty("1D 1S X");
        EXPECT_EQ(penalty.Seat(2).Working.Min.Lengths[kHearts], 0);
        EXPECT_EQ(penalty.Seat(2).Working.Min.Lengths[kSpades], 4);
    }
}

TEST(SeatModel, KeyCardAnswersCountTheTrumpKing) {
    // The asker holds one ace; the answerer has shown 15 or more points and four hearts.
    const test::RuleLists lists = test::CompileRules("-> 1H pts 12-21 h 5+ sys all\n1H -> 3H pts 15-18 h 4+ sys all");
    const HandEval asker(Hand("K32", "AKQ32", "K32", "32"), 0);
    const AuctionPairs auction = AuctionPairsOf(Auction("1H P 3H P 4N P 5D"));
    struct Case {
        uint8_t variant;
        int shown;  // 5D: one key card, or four of five with the trump king
    } cases[] = {{2, 1}, {3, 1}, {4, 4}, {5, 4}};
    for (const Case& c : cases) {
        const ConventionBlock block = test::Conventions(2, {{kAceAskOption, c.variant}});
        const AuctionReading reading(auction, lists.A, lists.B, block, asker);
        EXPECT_EQ(reading.Model(2).Working.AcesShown, c.shown) << "variant " << int(c.variant);
    }
}

TEST(SeatModel, TheAgreedFitAndTheOwnSuitComeFromBothHandsOfTheSide) {
    Reading reading("1H P 2H P 3H");
    const SeatModel& opener = reading.Seat(0);
    EXPECT_EQ(opener.SuitStatus[kHearts], kAgreedFitSuit);  // 5 + 3 hearts shown
    EXPECT_TRUE(opener.AnyAgreedFit());
    EXPECT_EQ(opener.SuitStatus[kSpades], kUnbidSuit);
    EXPECT_EQ(opener.Working.Max.Points, 14);  // raising the agreed suit again is a minimum
}

}  // namespace
}  // namespace zarna
