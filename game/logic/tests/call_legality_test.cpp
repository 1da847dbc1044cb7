#include <gtest/gtest.h>

#include "game/logic/call_legality.h"
#include "game/logic/ohstlic.h"
#include "game/logic/tests/rule_lists.h"
#include "game/logic/tests/test_records.h"

namespace zarna {
namespace {

TEST(CallLegality, AllowsOnlyWhatTheRulesOfBiddingAllow) {
    constexpr CallPair kP{0, kPass}, kX{0, kDouble}, kXX{0, kRedouble};
    struct Case {
        const char* auction;
        CallPair call;
        bool legal;
        const char* nearest;
    } cases[] = {
        {"", kP, true, "P"},
        {"", {1, kClubs}, true, "1C"},
        {"", kX, false, "P"},
        {"1H", {1, kSpades}, true, "1S"},
        {"1H", {1, kHearts}, false, "2H"},
        {"1H", {1, kDiamonds}, false, "2D"},
        {"7N", {7, kSpades}, false, "P"},
        {"1H", {8, kClubs}, false, "P"},
        {"1H", {0, kClubs}, false, "P"},
        {"1H", kX, true, "X"},          // the opponent's bid
        {"1H P", kX, false, "P"},       // the partner's bid
        {"1H P P", kX, true, "X"},      // the opponent's bid, passes between
        {"1H X", kX, false, "P"},
        {"1H X", kXX, true, "XX"},      // the opponents doubled our bid
        {"1H X P", kXX, false, "P"},    // the partner's double
        {"1H X P P", kXX, true, "XX"},
        {"1H X XX", kX, false, "P"},
        {"1H X XX", kXX, false, "P"},
        {"1H", kXX, false, "P"},
        {"1H X XX P", {1, kSpades}, true, "1S"},
    };
    for (const Case& c : cases) {
        const AuctionPairs auction = AuctionPairsOf(test::Auction(c.auction));
        const std::string name = std::string(c.auction) + " + " + test::CallsText(std::array{c.call});
        EXPECT_EQ(IsLegalCall(auction.Entries(), c.call), c.legal) << name;
        EXPECT_EQ(test::CallsText(std::array{NearestLegalCall(auction.Entries(), c.call)}), c.nearest) << name;
    }
}

}  // namespace
}  // namespace zarna
