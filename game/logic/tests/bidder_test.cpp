#include <gtest/gtest.h>

#include "game/logic/convention_files.h"
#include "platform/cp1250.h"
#include "game/logic/game_logs.h"
#include "game/logic/olicyt.h"
#include "game/logic/tests/hands.h"
#include "game/logic/tests/rule_lists.h"
#include "game/logic/tests/temp_folder.h"
#include "game/logic/tests/test_records.h"
#include "game/logic/text_tables.h"
#include "game/logic/ubidder.h"

namespace zarna {
namespace {

const std::filesystem::path kProgramFolder = ZARNA_PROGRAM_DIR;

class BidderTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        LoadTextTables(kProgramFolder);
    }
    static std::string Description(int n) { return GameTextTables().Descriptions[n]; }
};

std::string CallOf(const BidRecord& call) { return test::CallsText(std::array{CallPair{call.Level, call.Strain}}); }

TEST_F(BidderTest, ChoosesTheBestRuleOfTheFirstListThatHasOne) {
    struct Case {
        const char* name;
        std::string ownSide;
        const char* competitive;
        const char* auction;
        HandPairs hand;
        const char* call;
        std::string explanation;  // UTF-8
    } cases[] = {
        {"the higher priority wins over an earlier rule",
         "-> 1C pts 12-21 sys all \"szeroka\"\n-> 1D pts 12-14 d 4+ sys all \"wąska\"", "", "",
         Hand("K32", "Q32", "AJ32", "K32"), "1D", " wąska"},
        {"of equal priorities the first in the file",
         "-> 1H pts 12-14 h 4+ sys all \"kiery\"\n-> 1S pts 12-14 s 4+ sys all \"piki\"", "", "",
         Hand("KJ32", "AJ32", "Q2", "K32"), "1H", " kiery"},
        {"list A before a better rule of list B", "-> 1C pts 12-21 sys all \"A\"",
         "-> 1S pts 12-14 s 4+ sys all \"B\"", "", Hand("KJ32", "AJ32", "Q2", "K32"), "1C", " A"},
        {"list B when list A has none", "-> 1C pts 20+ sys all \"A\"", "-> 1S pts 12-14 s 4+ sys all \"B\"", "",
         Hand("KJ32", "AJ32", "Q2", "K32"), "1S", " B"},
        {"a response after the partner's opening", "1H -> 2H pts 6-9 h 3+ sys all \"podniesienie\"", "", "1H P",
         Hand("K32", "Q32", "J432", "432"), "2H", " podniesienie"},
        // The hand-coded opening of the only four-card suit takes over.
        {"the conventions refuse the only rule", "-> 1NT pts 12-14 sys all if cbSila1nt=0 \"słabe\"", "", "",
         Hand("K32", "Q32", "AJ32", "K32"), "1D", ""},
        {"a hand outside every rule", "-> 1C pts 20+ sys all", "", "", Hand("K32", "Q32", "AJ32", "K32"), "1D", ""},
    };
    for (const Case& c : cases) {
        const test::RuleLists lists = test::CompileRules(c.ownSide, c.competitive);
        const ConventionBlock block = test::Conventions(2, {{1, 2}});
        const AuctionPairs auction = AuctionPairsOf(test::Auction(c.auction));
        Bidder bidder(static_cast<uint8_t>(auction.Count % 4), block, auction, c.hand, 0, lists.A, lists.B);
        const BidRecord call = bidder.ChooseCall();
        EXPECT_EQ(CallOf(call), c.call) << c.name;
        const std::string expected = c.explanation.empty() ? Description(1) : Utf8ToCp1250(c.explanation);
        EXPECT_EQ(call.Explanation, expected) << c.name;
    }
}

BidRuleList ListOf(std::initializer_list<std::initializer_list<CallPair>> prefixes) {
    std::vector<BidRule> rules;
    for (const auto& calls : prefixes) {
        BidRuleRecord record;
        std::copy(calls.begin(), calls.end(), record.Prefix.begin());
        record.MaxPoints = 40;
        record.MaxLengths = {13, 13, 13, 13};
        record.SystemFlags.fill(1);
        rules.emplace_back(record, TextTable(kCallTextTableLimits));
    }
    return BidRuleList(std::move(rules));
}

TEST_F(BidderTest, TheExplanationOfARuleIsCutTo70Characters) {
    TextTable texts(kCallTextTableLimits);
    texts.Set(1, std::string(40, 'a'));
    BidRuleRecord record;
    record.Prefix[0] = {1, kClubs};
    record.MaxPoints = 40;
    record.MaxLengths = {13, 13, 13, 13};
    record.SystemFlags.fill(1);
    record.TextCount = 2;
    record.TextIndex = {1, 1};
    std::vector<BidRule> rules;
    rules.emplace_back(record, texts);
    const BidRuleList list(std::move(rules)), none;
    Bidder bidder(0, test::Conventions(2), AuctionPairs{}, Hand("K32", "Q32", "AJ32", "K32"), 0, list, none);
    EXPECT_EQ(bidder.ChooseCall().Explanation, " " + std::string(40, 'a') + " " + std::string(28, 'a'));
}

TEST_F(BidderTest, AnIllegalCallBecomesTheNearestLegalOneAndIsLogged) {
    constexpr CallPair kX{0, kDouble}, kXX{0, kRedouble};
    struct Case {
        const char* name;
        const char* auction;
        CallPair ruleCall;  // answers the side's calls of the auction
        const char* call;
    } cases[] = {
        {"an insufficient bid goes up a level", "1H P", {1, kClubs}, "2C"},
        {"an insufficient bid at the seven level", "7S P", {7, kHearts}, "P"},
        {"a double of the partner's bid", "1H P", kX, "P"},
        {"a double with no bid", "", kX, "P"},
        {"a redouble without a double", "1H P", kXX, "P"},
    };
    Logs().SetDebugFlag(true);
    OpenLogs(folder_);
    for (const Case& c : cases) {
        const AuctionPairs auction = AuctionPairsOf(test::Auction(c.auction));
        std::vector<CallPair> prefix;
        for (const CallPair& call : auction.Entries())
            if (call.Strain != kPass) prefix.push_back(call);
        BidRuleList list;
        if (prefix.empty()) list = ListOf({{c.ruleCall}});
        else list = ListOf({{prefix[0], c.ruleCall}});
        const BidRuleList none;
        Bidder bidder(static_cast<uint8_t>(auction.Count % 4), test::Conventions(2), auction,
                      Hand("K32", "Q32", "AJ32", "K32"), 0, list, none);
        const BidRecord call = bidder.ChooseCall();
        EXPECT_EQ(CallOf(call), c.call) << c.name;
        EXPECT_EQ(call.Explanation, Description(1)) << c.name;
    }
    Logs().SetDebugFlag(false);
    EXPECT_NE(Read("gamelog.txt").find("bidder: illegal call 1 Trefl after 2 calls replaced by 2 Trefl"),
              std::string::npos)
        << Read("gamelog.txt");
}

TEST_F(BidderTest, FindsTheLastBidAndWhoMadeIt) {
    struct Case {
        const char* auction;
        int level, strain, bidder;
        bool doubled, redoubled;
    } cases[] = {
        {"", 0, 0, 0, false, false},
        {"1H", 1, kHearts, 3, false, false},
        {"1H P 2C X", 2, kClubs, 2, true, false},
        {"1H X XX P", 1, kHearts, 0, true, true},
        {"P 3N P", 3, kNoTrump, 2, false, false},
    };
    const BidRuleList none;
    for (const Case& c : cases) {
        const AuctionPairs auction = AuctionPairsOf(test::Auction(c.auction));
        Bidder bidder(static_cast<uint8_t>(auction.Count % 4), test::Conventions(2), auction,
                      Hand("K32", "Q32", "AJ32", "K32"), 0, none, none);
        EXPECT_EQ(bidder.LastLevel, c.level) << c.auction;
        if (c.level) {
            EXPECT_EQ(bidder.LastStrain, c.strain) << c.auction;
            EXPECT_EQ(bidder.LastBidder, c.bidder) << c.auction;
        }
        EXPECT_EQ(bidder.LastDoubled, c.doubled) << c.auction;
        EXPECT_EQ(bidder.LastRedoubled, c.redoubled) << c.auction;
    }
}

TEST_F(BidderTest, PublishesEachSeatUnderItsEngineSeat) {
    const test::RuleLists lists = test::CompileRules(
        "-> 1H pts 12-21 h 5+ s 0-4 sys all\n1H -> 2H pts 6-9 h 3-5 sys all");
    const AuctionPairs auction = AuctionPairsOf(test::Auction("1H P 2H P"));
    const ConventionBlock block = test::Conventions(2);
    Bidder bidder(0, block, auction, Hand("K32", "Q32", "AJ32", "K32"), 0, lists.A, lists.B);
    InferredRangeTable table{};
    bidder.PublishInferences(table, kWest);  // W opened, E raised
    EXPECT_EQ(table[kEngineWest], (InferredRange{21, 12, {0, 0, 5, 0}, {13, 13, 13, 4}}));
    EXPECT_EQ(table[kEngineEast], (InferredRange{9, 6, {0, 0, 3, 0}, {13, 13, 5, 13}}));
    EXPECT_EQ(table[kEngineNorth].MaxPoints, 11);
    EXPECT_EQ(table[kEngineSouth].MaxPoints, 11);
}

// A deal in progress with the factory conventions of Standard American.
GameState Deal(SeatIndex dealer, std::string_view calls, SeatIndex hand, const HandPairs& cards) {
    GameState game;
    game.Conventions = LoadSystemConventions(kProgramFolder / "orginal.rd", 2);
    game.Dealer = dealer;
    game.Auction = test::Auction(calls);
    game.CurrentBidder = SeatIndex((dealer + game.Auction.Count) % 4);
    game.AuctionActive = true;
    for (const HandCard& card : cards) AddCard(CardEntry{card.Suit, card.Rank}, game.Seats[hand].Hand);
    return game;
}

TEST_F(BidderTest, ComputerBidAppendsTheCallWithItsExplanationAndPublishesTheRanges) {
    GameState game = Deal(kNorth, "", kNorth, Hand("AQ3", "KJ4", "Q832", "K32"));  // 15 points, balanced
    InferredRanges() = {};
    ComputerBid(game);
    ASSERT_EQ(game.Auction.Count, 1);
    EXPECT_EQ(CallOf(game.Auction.Calls[0]), "1NT");
    EXPECT_EQ(game.Auction.Calls[0].Explanation, Utf8ToCp1250(" 15-17 PC układ zrównoważony"));
    EXPECT_EQ(BidExplanations()[0], game.Auction.Calls[0].Explanation);
    EXPECT_TRUE(game.AuctionActive);
    // The models read the calls made before this one: nothing yet, so every seat is open.
    EXPECT_EQ(InferredRanges()[kEngineNorth].MaxPoints, 40);
}

TEST_F(BidderTest, ComputerBidEndsTheAuctionWithTheThirdPassAfterACall) {
    struct Case {
        const char* auction;
        bool active;
    } cases[] = {{"P P", true}, {"1S P P", false}, {"P P P", false}};
    for (const Case& c : cases) {
        const SeatIndex seat = SeatIndex(test::Auction(c.auction).Count % 4);
        GameState game = Deal(kSouth, c.auction, seat, Hand("32", "432", "5432", "5432"));
        ComputerBid(game);
        EXPECT_EQ(CallOf(game.Auction.Calls[game.Auction.Count - 1]), "P") << c.auction;
        EXPECT_EQ(game.AuctionActive, c.active) << c.auction;
    }
}

TEST_F(BidderTest, ComputerBidRefusesAStateWithoutAHandToBid) {
    GameState game = Deal(kSouth, "", kSouth, Hand("32", "432", "5432", "5432"));
    game.Seats[kSouth].Hand.Count = 12;
    EXPECT_THROW(ComputerBid(game), std::invalid_argument);
    game.CurrentBidder.reset();
    EXPECT_THROW(ComputerBid(game), std::logic_error);
    EXPECT_EQ(game.Auction.Count, 0);
}

}  // namespace
}  // namespace zarna
