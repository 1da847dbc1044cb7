// The bidder's hand-coded calls, with what each seat has shown set straight into its model: the auction
// gives the level, the last bidder and the pending asks, the injected ranges give the rest.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "game/logic/olicyt.h"
#include "game/logic/tests/hands.h"
#include "game/logic/tests/rule_lists.h"
#include "game/logic/tests/temp_folder.h"
#include "game/logic/tests/test_records.h"
#include "game/logic/text_tables.h"

namespace zarna {
namespace {

using Options = std::vector<std::pair<size_t, uint8_t>>;

uint8_t SuitOfLetter(char letter) {
    const size_t suit = std::string_view("cdhs").find(letter);
    if (suit == std::string_view::npos) throw std::invalid_argument("suit letter");
    return static_cast<uint8_t>(suit);
}

// "12-14", "5+" or "3" into a lower and an upper bound.
void ReadBounds(const std::string& text, uint8_t& min, uint8_t& max, uint8_t top) {
    const size_t dash = text.find('-');
    if (dash != std::string::npos) {
        min = static_cast<uint8_t>(std::stoi(text.substr(0, dash)));
        max = static_cast<uint8_t>(std::stoi(text.substr(dash + 1)));
    } else if (text.back() == '+') {
        min = static_cast<uint8_t>(std::stoi(text));
        max = top;
    } else {
        min = max = static_cast<uint8_t>(std::stoi(text));
    }
}

// What a seat has shown, in the words of the rule sources ("pts 12-21 h 5+ s 0-4"), and "aces 1",
// "stop c" (a control shown), "deny c" (one denied), "card KS" or "card AKS" (a required card).
HandRange Shown(std::string_view text) {
    HandRange range;
    std::istringstream words{std::string(text)};
    for (std::string word, value; words >> word >> value;) {
        if (word == "pts") {
            ReadBounds(value, range.Min.Points, range.Max.Points, 40);
        } else if (word.size() == 1 && std::string_view("cdhs").find(word[0]) != std::string_view::npos) {
            const uint8_t suit = SuitOfLetter(word[0]);
            ReadBounds(value, range.Min.Lengths[suit], range.Max.Lengths[suit], 13);
        } else if (word == "aces") {
            range.AcesShown = static_cast<uint8_t>(std::stoi(value));
        } else if (word == "stop" || word == "deny") {
            range.Controls[SuitOfLetter(value[0])] =
                word == "stop" ? HandRange::kControlShown : HandRange::kControlDenied;
        } else if (word == "card") {
            const uint8_t rank = value.size() == 3 ? kAceOrKing : value[0] == 'A' ? kAce : kKing;
            range.RequiredCards[0] =
                HandCard{rank, SuitOfLetter(static_cast<char>(std::tolower(value.back())))};
        } else {
            throw std::invalid_argument("shown range: " + word);
        }
    }
    return range;
}

struct Case {
    const char* name;
    const char* auction;  // the calls before the bidder's
    HandPairs hand;
    const char* own = "";
    const char* partner = "";
    const char* left = "";
    const char* right = "";
    Options options = {};
    const char* call = "P";
    int description = 1;
};

// Standard American with the options of the case; the others 0.
ConventionBlock Conventions(const Options& options) {
    ConventionBlock block;
    block.Bytes[0] = 2;
    for (auto [byte, value] : options) block.Bytes[byte] = value;
    return block;
}

class HandCodedCallsTest : public TempFolderTest {
protected:
    // Description n reads "#n", so a call's explanation names its number.
    void SetUp() override {
        TempFolderTest::SetUp();
        std::string descriptions;
        for (int n = 1; n <= kDescriptionTableSpec.MaxIndex; ++n) {
            const std::string number = std::to_string(n);
            descriptions += '[';
            descriptions.append(3 - number.size(), '0').append(number).append("]#").append(number).append("\r\n");
        }
        Write("opisy.txt", descriptions);
        Write("odzywki.txt", "");
        Write("konw.txt", "");
        LoadTextTables(folder_);
    }

    // A bidder for the case with no rules, the seats' shown ranges set after the reading of the auction.
    std::unique_ptr<Bidder> Prepare(const Case& c) {
        auction_ = AuctionPairsOf(test::Auction(c.auction));
        conventions_ = Conventions(c.options);
        auto bidder = std::make_unique<Bidder>(static_cast<uint8_t>(auction_.Count % 4), conventions_,
                                               auction_, c.hand, 0, none_, none_);
        bidder->Own().Working = Shown(c.own);
        bidder->Partner().Working = Shown(c.partner);
        bidder->Left().Working = Shown(c.left);
        bidder->Right().Working = Shown(c.right);
        return bidder;
    }

    void ExpectCalls(std::span<const Case> cases) {
        for (const Case& c : cases) {
            const BidRecord call = Prepare(c)->ChooseCall();
            EXPECT_EQ(test::CallsText(std::array{CallPair{call.Level, call.Strain}}), c.call) << c.name;
            EXPECT_EQ(call.Explanation, '#' + std::to_string(c.description)) << c.name;
        }
    }

    AuctionPairs auction_;
    ConventionBlock conventions_;
    const BidRuleList none_;
};

TEST_F(HandCodedCallsTest, SuitMarksCombineTheHandWithWhatTheSeatsHaveShown) {
    // The partner opened 1H, the right-hand opponent overcalled 1S.
    auto bidder = Prepare({.name = "",
                           .auction = "1H 1S",
                           .hand = Hand("Q2", "K432", "AJ32", "Q32"),
                           .own = "d 4-5",
                           .partner = "pts 12-21 h 5+ d 4-6 s 0-2",
                           .right = "pts 8-16 s 5+"});
    bidder->ComputeSuitMarks();
    const auto& m = bidder->SuitMarks;
    EXPECT_TRUE(m[kDiamonds].AgreedFit && m[kDiamonds].OwnSuit && m[kDiamonds].PartnerSuit);
    EXPECT_FALSE(m[kDiamonds].HiddenFit);  // agreed, so not hidden
    EXPECT_TRUE(m[kHearts].HiddenFit && m[kHearts].PartnerSuit && !m[kHearts].AgreedFit);
    EXPECT_TRUE(m[kSpades].TheirSuit && !m[kSpades].PossibleFit && !m[kSpades].Unbid);
    EXPECT_TRUE(m[kClubs].Unbid && m[kClubs].PossibleFit);  // 3 cards and up to 13 of the partner's
    EXPECT_TRUE(bidder->AnyAgreedFit());
    EXPECT_TRUE(bidder->AnyHiddenFit());
}

TEST_F(HandCodedCallsTest, PointSums) {
    struct Sums {
        const char* own;
        const char* partner;
        HandPairs hand;
        int extra, team, teamMaximum;
    } cases[] = {
        // 13 points, balanced: no distribution either way.
        {"", "pts 12-14", Hand("K32", "Q32", "AJ32", "K32"), 6, 25, 27},
        {"pts 10-12", "pts 12-15", Hand("K32", "Q32", "AJ32", "K32"), 3, 26, 28},  // spread 3: +1
        {"", "pts 6-11", Hand("K32", "Q32", "AJ32", "K32"), 6, 21, 24},            // spread 5: +2
        {"", "pts 6-11", Hand("K32", "Q32", "J432", "432"), 0, 14, 17},            // below 8 points: 0
        // 11 points with a void: the six-card suit counts, the void only with a fit.
        {"", "pts 10-10", Hand("AK5432", "Q5432", "32", ""), 4, 20, 20},
        {"c 5", "pts 10-10 c 3", Hand("AK5432", "Q5432", "32", ""), 4, 22, 22},
    };
    for (const Sums& c : cases) {
        auto bidder =
            Prepare({.name = "", .auction = "1H P", .hand = c.hand, .own = c.own, .partner = c.partner});
        bidder->ComputeSuitMarks();
        EXPECT_EQ(bidder->ExtraPoints(), c.extra) << c.own << " / " << c.partner;
        EXPECT_EQ(bidder->TeamPoints(), c.team) << c.own << " / " << c.partner;
        EXPECT_EQ(bidder->TeamMaximum(), c.teamMaximum) << c.own << " / " << c.partner;
    }
}

TEST_F(HandCodedCallsTest, StopStatesOfTheirSuits) {
    struct Stops {
        const char* name;
        HandPairs hand;
        const char* partner;
        int spades, worst;
    } cases[] = {
        {"not known", Hand("Q2", "K432", "AJ32", "Q32"), "pts 12-21", 0, 0},
        {"the partner has shown one", Hand("Q2", "K432", "AJ32", "Q32"), "pts 12-21 stop s", 1, 1},
        {"the partner has denied one", Hand("Q2", "K432", "AJ32", "Q32"), "pts 12-21 deny s", -1, -1},
        {"the hand's king stops it even when denied", Hand("K2", "Q432", "AJ32", "Q32"), "pts 12-21 deny s",
         1, 1},
        {"the partner's required king", Hand("Q2", "K432", "AJ32", "Q32"), "pts 12-21 card KS", 1, 1},
        {"the partner's ace or king", Hand("Q2", "K432", "AJ32", "Q32"), "pts 12-21 card AKS", 1, 1},
        {"a denial in a suit not theirs counts for nothing", Hand("Q2", "K432", "AJ32", "Q32"),
         "pts 12-21 stop s deny c", 1, 1},
    };
    for (const Stops& c : cases) {
        auto bidder = Prepare({.name = c.name,
                               .auction = "1H 1S",
                               .hand = c.hand,
                               .partner = c.partner,
                               .right = "pts 8-16 s 5+"});
        bidder->ComputeSuitMarks();
        EXPECT_EQ(bidder->StopState(kSpades, 0), c.spades) << c.name;
        EXPECT_EQ(bidder->WorstStopState(), c.worst) << c.name;
        EXPECT_EQ(bidder->StopState(kClubs, 0), 1) << c.name;
    }
    // With flag 1 the hand's own honour does not count.
    auto bidder = Prepare({.name = "",
                           .auction = "1H 1S",
                           .hand = Hand("K2", "Q432", "AJ32", "Q32"),
                           .partner = "pts 12-21 deny s",
                           .right = "pts 8-16 s 5+"});
    bidder->ComputeSuitMarks();
    EXPECT_EQ(bidder->StopState(kSpades, 1), -1);
    EXPECT_TRUE(bidder->TheirSuitsStopped());
}

TEST_F(HandCodedCallsTest, SuitBiddingOperations) {
    const HandPairs hand = Hand("K32", "Q32", "AJ32", "K32");
    {
        auto bidder = Prepare({.name = "", .auction = "1H P", .hand = hand, .partner = "pts 12-21 h 5+"});
        bidder->ComputeSuitMarks();
        EXPECT_TRUE(bidder->BidSuitCheapest(kHearts));  // the suit of the last bid goes a level up
        EXPECT_EQ(bidder->Level, 2);
        EXPECT_TRUE(bidder->BidSuitCheapest(kSpades));
        EXPECT_EQ(bidder->Level, 1);
        EXPECT_TRUE(bidder->BidLevelInFitSuit(6));  // the only fit
        EXPECT_EQ(bidder->Strain, kHearts);
        EXPECT_FALSE(bidder->BidOwnSuitAgain(9));
    }
    {
        auto bidder = Prepare({.name = "", .auction = "1H P", .hand = hand, .partner = "pts 12-21 h 4+"});
        bidder->ComputeSuitMarks();
        EXPECT_TRUE(bidder->BidLevelInFitSuit(6));  // without a fit: no trump
        EXPECT_EQ(bidder->Level, 6);
        EXPECT_EQ(bidder->Strain, kNoTrump);
    }
    {
        // Nothing goes above 7NT: a suit below the last bid's strain cannot be bid.
        auto bidder = Prepare({.name = "", .auction = "7H P", .hand = hand, .partner = "pts 12-21 h 5+"});
        bidder->ComputeSuitMarks();
        EXPECT_FALSE(bidder->BidSuitCheapest(kDiamonds));
        EXPECT_FALSE(bidder->JumpInHiddenFit());
        EXPECT_TRUE(bidder->BidSuitCheapest(kSpades));
        EXPECT_EQ(bidder->Level, 7);
    }
}

TEST_F(HandCodedCallsTest, CueBidsAndStopperAsks) {
    const Options cueBids = {{kCueBidOption, 1}, {kStopperAskOption, 1}};
    const Case cases[] = {
        // The partner raised hearts; controls in spades (ace), diamonds (king) and clubs (singleton).
        {.name = "controls in three suits: the lowest stands",
         .auction = "1H P 3H P",
         .hand = Hand("A32", "AKJ432", "AK2", "2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 10-12 h 4+",
         .options = cueBids,
         .call = "4C",
         .description = 24},
        {.name = "no cue bids without the option: game",
         .auction = "1H P 3H P",
         .hand = Hand("A32", "AKJ432", "AK2", "2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 10-12 h 4+",
         .call = "4H"},
        // The partner rebid hearts over both opponents' suits, clubs and spades; neither is stopped.
        {.name = "the higher of two unstopped suits of theirs is asked",
         .auction = "1C 1H 1S P P 2H P",
         .hand = Hand("432", "K2", "AKQ32", "Q32"),
         .own = "pts 0-11",
         .partner = "pts 9-12 h 5+",
         .left = "pts 12-21 c 4+",
         .right = "pts 6-12 s 4+",
         .options = cueBids,
         .call = "2S",
         .description = 25},
    };
    ExpectCalls(cases);

    auto bidder = Prepare({.name = "",
                           .auction = "1C 1H 1S P P 2H P",
                           .hand = Hand("432", "K2", "AKQ32", "Q32"),
                           .own = "pts 0-11",
                           .partner = "pts 9-12 h 5+",
                           .left = "pts 12-21 c 4+",
                           .right = "pts 6-12 s 4+"});
    bidder->ComputeSuitMarks();
    EXPECT_FALSE(bidder->AskStopperInTheirSuit(0));  // option 11 is off
    EXPECT_TRUE(bidder->CueBidTheirSuit());
    EXPECT_EQ(test::CallsText(std::array{CallPair{bidder->Level, bidder->Strain}}), "2S");
}

TEST_F(HandCodedCallsTest, OpeningsWithoutARule) {
    const Case cases[] = {
        {.name = "12 points pass", .auction = "", .hand = Hand("AQ2", "K32", "Q32", "J432")},
        {.name = "a balanced hand opens its four-card suit",
         .auction = "",
         .hand = Hand("AQ32", "K32", "Q32", "Q32"),
         .call = "1S"},
        {.name = "five-five in the majors opens 1H",
         .auction = "P P",
         .hand = Hand("AKJ32", "AQ432", "32", "2"),
         .call = "1H"},
        {.name = "a five-card suit before a four-card one",
         .auction = "P",
         .hand = Hand("AK32", "2", "Q32", "KJ432"),
         .call = "1C"},
        {.name = "shortness counts against the opening without a fit",
         .auction = "",
         .hand = Hand("AKJ32", "Q5432", "Q", "32")},
    };
    ExpectCalls(cases);
}

TEST_F(HandCodedCallsTest, CallsAfterAOneLevelBid) {
    const Case cases[] = {
        // Block A: the partner opened 1H.
        {.name = "a weak hand passes the partner's opening",
         .auction = "1H P",
         .hand = Hand("432", "32", "Q5432", "J32"),
         .partner = "pts 12-21 h 5+"},
        {.name = "three hearts raise the partner's five",
         .auction = "1H P",
         .hand = Hand("K32", "Q32", "Q5432", "32"),
         .partner = "pts 12-21 h 5+ s 0-4",
         .call = "2H"},
        {.name = "four spades are shown at the one level",
         .auction = "1H P",
         .hand = Hand("K432", "2", "Q5432", "K32"),
         .partner = "pts 12-21 h 5+ s 0-4",
         .call = "1S"},
        {.name = "no suit to show: 1NT",
         .auction = "1H P",
         .hand = Hand("K32", "2", "Q5432", "K432"),
         .partner = "pts 12-21 h 5+ s 0-4",
         .call = "1NT"},
        {.name = "values for game opposite a minimum: 2NT",
         .auction = "1H P",
         .hand = Hand("KQ2", "32", "Q432", "KJ32"),
         .partner = "pts 12-14 h 5+ s 0-4",
         .call = "2NT"},
        {.name = "more values: 3NT",
         .auction = "1H P",
         .hand = Hand("KQ2", "32", "AQ32", "KJ32"),
         .partner = "pts 12-14 h 5+ s 0-4",
         .call = "3NT"},
        // The partner overcalled the left-hand opponent's 1C.
        {.name = "their suit may be unstopped: the stopper is asked",
         .auction = "1C 1H P",
         .hand = Hand("AQ32", "K2", "KQ32", "432"),
         .partner = "pts 8-16 h 5+",
         .left = "pts 12-21 c 4+",
         .options = {{kStopperAskOption, 1}},
         .call = "2C",
         .description = 25},
        {.name = "without stopper asks: 2NT",
         .auction = "1C 1H P",
         .hand = Hand("AQ32", "K2", "KQ32", "432"),
         .partner = "pts 8-16 h 5+",
         .left = "pts 12-21 c 4+",
         .call = "2NT"},
        {.name = "with the king of their suit no ask",
         .auction = "1C 1H P",
         .hand = Hand("AQ32", "K2", "Q432", "K32"),
         .partner = "pts 8-16 h 5+",
         .left = "pts 12-21 c 4+",
         .options = {{kStopperAskOption, 1}},
         .call = "2NT"},
        // Block B: the partner doubled the left-hand opponent's 1H.
        {.name = "five of their suit: pass for penalties",
         .auction = "1H X P",
         .hand = Hand("32", "KQ987", "432", "432"),
         .partner = "pts 12-15 s 3-4 h 0-2 d 3-4 c 3-4",
         .left = "pts 12-21 h 5+"},
        {.name = "a weak answer in the cheapest long suit",
         .auction = "1H X P",
         .hand = Hand("J432", "32", "Q432", "432"),
         .partner = "pts 12-15 s 3-4 h 0-2 d 3-4 c 3-4",
         .left = "pts 12-21 h 5+",
         .call = "1S"},
        {.name = "a strong answer jumps in the fit",
         .auction = "1H X P",
         .hand = Hand("AQ432", "32", "K32", "K32"),
         .partner = "pts 12-15 s 3-4 h 0-2 d 3-4 c 3-4",
         .left = "pts 12-21 h 5+",
         .call = "2S"},
        // Block C: the right-hand opponent opened.
        {.name = "a take-out double with 16 points",
         .auction = "1H",
         .hand = Hand("AQ32", "2", "KQ32", "A432"),
         .right = "pts 12-21 h 5+",
         .options = {{kTakeOutDoubleOption, 1}},
         .call = "X",
         .description = 31},
        {.name = "a calling double: 13 points and no five-card suit",
         .auction = "1H",
         .hand = Hand("AQ32", "32", "KJ32", "A32"),
         .right = "pts 12-21 h 5+",
         .options = {{kCallingDoubleOption, 1}, {kTakeOutDoubleOption, 1}},
         .call = "X",
         .description = 31},
        {.name = "an overcall in five spades",
         .auction = "1H",
         .hand = Hand("AQ432", "K32", "Q32", "32"),
         .right = "pts 12-21 h 5+",
         .call = "1S"},
        {.name = "no suit, no double, 18 points or fewer: pass",
         .auction = "1H",
         .hand = Hand("AQ2", "K32", "Q432", "432"),
         .right = "pts 12-21 h 5+"},
        {.name = "19 points or more and no suit: 1NT",
         .auction = "1H",
         .hand = Hand("AQ2", "K32", "AKJ2", "KQ2"),
         .right = "pts 12-21 h 5+",
         .call = "1NT"},
        {.name = "the same over 1NT: double",
         .auction = "1N",
         .hand = Hand("AQ2", "K32", "AKJ2", "KQ2"),
         .right = "pts 15-17",
         .call = "X"},
        // The partner opened 1C, the right-hand opponent overcalled 1H.
        {.name = "a negative double shows the unbid spades",
         .auction = "1C 1H",
         .hand = Hand("K432", "32", "Q432", "K32"),
         .partner = "pts 12-21 c 3+",
         .right = "pts 8-16 h 5+",
         .options = {{kNegativeDoubleOption, 1}},
         .call = "X",
         .description = 32},
        {.name = "without negative doubles the spades are bid",
         .auction = "1C 1H",
         .hand = Hand("K432", "32", "Q432", "K32"),
         .partner = "pts 12-21 c 3+",
         .right = "pts 8-16 h 5+",
         .call = "1S"},
    };
    ExpectCalls(cases);
}

TEST_F(HandCodedCallsTest, CallsAfterATwoLevelBid) {
    const Case cases[] = {
        // Block A: opener, after the partner's raise to 2H.
        {.name = "a minimum passes the raise",
         .auction = "1H P 2H P",
         .hand = Hand("K32", "AQ432", "K32", "32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 6-9 h 3-5"},
        {.name = "game in the agreed major",
         .auction = "1H P 2H P",
         .hand = Hand("A32", "AKJ32", "KQ32", "2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 6-9 h 3-5",
         .call = "4H"},
        {.name = "28 team points and no control to cue-bid: pass",
         .auction = "1H P 2H P",
         .hand = Hand("A32", "AKQ32", "AK32", "2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 6-9 h 3-5"},
        {.name = "slam values: six of the fit",
         .auction = "1H P 2H P",
         .hand = Hand("AK2", "AKQJ2", "AK32", "2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 6-9 h 3-5",
         .call = "6H"},
        {.name = "slam values ask for aces first",
         .auction = "1H P 2H P",
         .hand = Hand("AK2", "AKQJ2", "AK32", "2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 6-9 h 3-5",
         .options = {{kAceAskOption, 1}},
         .call = "4NT",
         .description = 19},
        // Block B: the partner doubled the left-hand opponent's 2H.
        {.name = "four of their suit: pass",
         .auction = "2H X P",
         .hand = Hand("K32", "QJ32", "Q32", "432"),
         .partner = "pts 12-15 h 0-2",
         .left = "pts 6-10 h 6+"},
        // Block C: the right-hand opponent opened 2H.
        {.name = "a penalty double when negative doubles are off",
         .auction = "2H",
         .hand = Hand("A2", "KQJ98", "AK2", "K32"),
         .right = "pts 6-10 h 6+",
         .call = "X"},
        {.name = "with negative doubles, 19 points or more bid 2NT",
         .auction = "2H",
         .hand = Hand("A2", "KQJ98", "AK2", "K32"),
         .right = "pts 6-10 h 6+",
         .options = {{kNegativeDoubleOption, 1}},
         .call = "2NT"},
        // Block D: their 2H doubled by the bidder and redoubled.
        {.name = "strong enough to double for penalties: pass the redouble",
         .auction = "2H X XX P P",
         .hand = Hand("A2", "KQJ98", "AK2", "K32"),
         .partner = "pts 6-11 s 5+",
         .right = "pts 6-10 h 6+"},
        {.name = "else a fit is bid",
         .auction = "2H X XX P P",
         .hand = Hand("K432", "32", "Q432", "432"),
         .partner = "pts 0-5 s 5+",
         .right = "pts 6-10 h 6+",
         .call = "2S"},
    };
    ExpectCalls(cases);
}

TEST_F(HandCodedCallsTest, CallsAfterThreeToSevenLevelBids) {
    const Case cases[] = {
        {.name = "15 points pass their three-level opening",
         .auction = "3H",
         .hand = Hand("AQ32", "2", "KQ32", "K432"),
         .right = "pts 5-10 h 7+"},
        {.name = "game values and no major fit: 3NT",
         .auction = "1H P 3C P",
         .hand = Hand("K32", "AQ432", "K32", "32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 13-15 c 5+",
         .call = "3NT"},
        {.name = "their 4NT: pass",
         .auction = "4N",
         .hand = Hand("AK2", "AKQJ2", "AK32", "2"),
         .right = "pts 12-21"},
        {.name = "their four-level bid doubled by the partner: pass",
         .auction = "4S X P",
         .hand = Hand("AK2", "AKQJ2", "AK32", "2"),
         .partner = "pts 12-21",
         .left = "pts 8-12 s 7+"},
        // After the answer 5D to the bidder's 4NT, hearts agreed.
        {.name = "one ace missing: the small slam",
         .auction = "1H P 3H P 4N P 5D P",
         .hand = Hand("AK2", "AKQ32", "KQ2", "32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 10-12 h 4+ aces 1",
         .options = {{kAceAskOption, 2}},
         .call = "6H"},
        {.name = "a denied control where the hand has none stops at five",
         .auction = "1H P 3H P 4N P 5D P",
         .hand = Hand("AK2", "AKQ32", "KQ2", "32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 10-12 h 4+ aces 1 deny c",
         .options = {{kAceAskOption, 2}},
         .call = "5H"},
        {.name = "two aces missing stop at five",
         .auction = "1H P 3H P 4N P 5C P",
         .hand = Hand("AK2", "AKQ32", "KQ2", "32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 10-12 h 4+ aces 0",
         .options = {{kAceAskOption, 2}},
         .call = "5H"},
        // The partner's 6D, without a fit in diamonds.
        {.name = "a fit above the partner's slam suit: six of it",
         .auction = "1H P 6D P",
         .hand = Hand("KQ32", "AQ432", "32", "K2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 20-25 d 5+ s 4+",
         .call = "6S"},
        {.name = "a fit only below it: seven of it",
         .auction = "1H P 6S P",
         .hand = Hand("32", "AQ432", "K2", "KQ32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 20-25 s 5+ c 4+",
         .call = "7C"},
        {.name = "the partner's grand slam in a suit without a fit: a higher fit",
         .auction = "1H P 7D P",
         .hand = Hand("KQ32", "AQ432", "32", "K2"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 20-25 d 5+ s 4+",
         .call = "7S"},
    };
    ExpectCalls(cases);
}

TEST_F(HandCodedCallsTest, PenaltyDoubleThresholds) {
    struct Threshold {
        const char* auction;
        const char* partner;
        bool doubles;
    } cases[] = {
        // 13 points in the hand; 1NT needs more than 23 with the partner's minimum, 2NT more than 20.
        {"1N", "pts 10-15", false},
        {"1N", "pts 11-15", true},
        {"2N", "pts 7-15", false},
        {"2N", "pts 8-15", true},
        // Their suit: a fifth of the points plus the hand's trumps and 6, less its longest suit, beats
        // 11 less the level: four hearts at the three level need 15 points.
        {"3H", "pts 1-15", false},
        {"3H", "pts 2-15", true},
    };
    for (const Threshold& c : cases) {
        const std::string auction = std::string("1C ") + c.auction;
        auto bidder = Prepare({.name = "",
                               .auction = auction.c_str(),
                               .hand = Hand("K32", "Q432", "AJ3", "K32"),
                               .partner = c.partner});
        bidder->ComputeSuitMarks();
        EXPECT_EQ(bidder->PenaltyDoubles(), c.doubles) << c.auction << " " << c.partner;
    }
}

TEST_F(HandCodedCallsTest, AceAsksByVariant) {
    std::vector<Case> cases;
    for (uint8_t variant = 1; variant <= 5; ++variant)
        cases.push_back({.name = "the 4NT ask names its variant",
                         .auction = "1H P 3H P",
                         .hand = Hand("AK2", "AKQ32", "KQ2", "32"),
                         .own = "pts 12-21 h 5+",
                         .partner = "pts 10-12 h 4+",
                         .options = {{kAceAskOption, variant}},
                         .call = "4NT",
                         .description = 18 + variant});
    cases.push_back({.name = "no ask after the bidder's own 3NT",
                     .auction = "3N P 4H P",
                     .hand = Hand("AK2", "AKQ32", "KQ2", "32"),
                     .own = "pts 25-27 h 3+",
                     .partner = "pts 9-14 h 6+",
                     .options = {{kAceAskOption, 1}},
                     .call = "6H"});
    ExpectCalls(cases);
}

TEST_F(HandCodedCallsTest, AnswersToTheAceAsk) {
    // The partner opened 1H, the bidder raised to 3H, the partner asks with 4NT: hearts are agreed.
    struct Answer {
        uint8_t variant;
        HandPairs hand;
        const char* call;
        int description;
    } answers[] = {
        {0, Hand("A32", "K432", "A32", "432"), "P", 1},
        {1, Hand("Q32", "K432", "Q32", "432"), "5C", 14},
        {1, Hand("A32", "K432", "A32", "432"), "5H", 16},
        {1, Hand("A32", "A432", "A32", "A32"), "5NT", 18},
        {2, Hand("A32", "K432", "Q32", "432"), "5D", 3},
        {2, Hand("A32", "K432", "A32", "432"), "5H", 7},
        {2, Hand("A32", "A432", "A32", "432"), "5C", 2},
        {3, Hand("A32", "Q432", "A32", "432"), "5H", 11},  // two aces, no king
        {3, Hand("A32", "K432", "A32", "432"), "5S", 12},  // the trump king is a king here
        {3, Hand("A32", "K432", "A32", "K32"), "5NT", 13},
        {4, Hand("A32", "K432", "A32", "432"), "5C", 4},  // two aces and the trump king: three key cards
        {4, Hand("A32", "Q432", "A32", "K32"), "5H", 6},  // a side king is no key card
        {4, Hand("A32", "K432", "Q32", "432"), "5H", 6},
        {4, Hand("A32", "AK32", "A32", "A32"), "5D", 5},  // five key cards
        {5, Hand("A32", "K432", "Q32", "432"), "5H", 8},  // two key cards, no king besides
        {5, Hand("A32", "K432", "K32", "432"), "5S", 9},
        {5, Hand("A32", "K432", "K32", "K32"), "5NT", 10},
        {5, Hand("K32", "K432", "K32", "432"), "5D", 5},
    };
    std::vector<Case> cases;
    for (const Answer& a : answers)
        cases.push_back({.name = a.call,
                         .auction = "1H P 3H P 4N P",
                         .hand = a.hand,
                         .own = "pts 10-12 h 4+",
                         .partner = "pts 12-21 h 5+",
                         .options = {{kAceAskOption, a.variant}},
                         .call = a.call,
                         .description = a.description});
    ExpectCalls(cases);
}

TEST_F(HandCodedCallsTest, AnswersToTheKingAndStopperAsks) {
    const Case cases[] = {
        // The bidder answered 5C; the partner's 5D asks for kings.
        {.name = "no king: one step",
         .auction = "1H P 3H P 4N P 5C P 5D P",
         .hand = Hand("Q32", "Q432", "Q32", "Q32"),
         .own = "pts 10-12 h 4+",
         .partner = "pts 12-21 h 5+",
         .options = {{kAceAskOption, 2}},
         .call = "5H",
         .description = 27},
        {.name = "one king: two steps",
         .auction = "1H P 3H P 4N P 5C P 5D P",
         .hand = Hand("K32", "Q432", "Q32", "Q32"),
         .own = "pts 10-12 h 4+",
         .partner = "pts 12-21 h 5+",
         .options = {{kAceAskOption, 2}},
         .call = "5S",
         .description = 28},
        {.name = "two kings: three steps",
         .auction = "1H P 3H P 4N P 5C P 5D P",
         .hand = Hand("K32", "K432", "Q32", "Q32"),
         .own = "pts 10-12 h 4+",
         .partner = "pts 12-21 h 5+",
         .options = {{kAceAskOption, 2}},
         .call = "5NT",
         .description = 29},
        {.name = "with key cards the trump king is not counted again",
         .auction = "1H P 3H P 4N P 5C P 5D P",
         .hand = Hand("K32", "K432", "Q32", "Q32"),
         .own = "pts 10-12 h 4+",
         .partner = "pts 12-21 h 5+",
         .options = {{kAceAskOption, 4}},
         .call = "5S",
         .description = 28},
        // The bidder answered 5H (two aces); the partner's 5S asks for kings.
        {.name = "one king after a 5S ask wraps past NT",
         .auction = "1H P 3H P 4N P 5H P 5S P",
         .hand = Hand("A32", "A432", "K32", "432"),
         .own = "pts 10-12 h 4+",
         .partner = "pts 12-21 h 5+",
         .options = {{kAceAskOption, 2}},
         .call = "6C",
         .description = 28},
        // The bidder opened 1H, the left-hand opponent overcalled 2C, the partner bid 3C.
        {.name = "the ace or king of the asked suit: NT",
         .auction = "1H 2C 3C P",
         .hand = Hand("K32", "AQ432", "32", "K32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 11-21 h 3+",
         .left = "pts 8-16 c 5+",
         .call = "3NT"},
        {.name = "no stopper: back to the fit",
         .auction = "1H 2C 3C P",
         .hand = Hand("K32", "AQ432", "Q32", "32"),
         .own = "pts 12-21 h 5+",
         .partner = "pts 11-21 h 3+",
         .left = "pts 8-16 c 5+",
         .call = "3H"},
    };
    ExpectCalls(cases);
}

TEST_F(HandCodedCallsTest, KingAnswersAreReadBackAsTheyAreBid) {
    struct RoundTrip {
        const char* auction;  // ends with the partner's king ask
        HandPairs hand;
        int kings;
    } cases[] = {
        {"1H P 3H P 4N P 5C P 5D P", Hand("Q32", "Q432", "Q32", "Q32"), 0},
        {"1H P 3H P 4N P 5C P 5D P", Hand("K32", "Q432", "Q32", "Q32"), 1},
        {"1H P 3H P 4N P 5C P 5D P", Hand("K32", "K432", "Q32", "Q32"), 2},
        {"1H P 3H P 4N P 5H P 5S P", Hand("A32", "A432", "K32", "432"), 1},  // 6C, past NT
        {"1H P 3H P 4N P 5H P 5S P", Hand("A32", "A432", "K32", "K32"), 2},
    };
    for (const RoundTrip& c : cases) {
        const BidRecord answer = Prepare({.name = "",
                                          .auction = c.auction,
                                          .hand = c.hand,
                                          .own = "pts 10-12 h 4+",
                                          .partner = "pts 12-21 h 5+",
                                          .options = {{kAceAskOption, 2}}})
                                     ->ChooseCall();
        BidList calls = test::Auction(c.auction);
        calls.Calls[calls.Count++] = answer;
        const HandEval asker(Hand("AK2", "AKQ32", "A32", "32"), 0);
        const AuctionReading reading(AuctionPairsOf(calls), none_, none_, conventions_, asker);
        EXPECT_EQ(reading.Model(2).Working.KingsShown, c.kings)
            << c.auction << " " << answer.Level << "/" << int(answer.Strain);
    }
}

}  // namespace
}  // namespace zarna
