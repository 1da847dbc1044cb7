#include <gtest/gtest.h>

#include "game/logic/rubber_scoring.h"
#include "game/table/library_card_engine.h"
#include "game/table/tests/rubber_check.h"
#include "game/table/tests/table_fakes.h"

namespace zarna {
namespace {

// Opens two of its longest suit with 12 points or more when nobody has bid yet; passes otherwise.
class PointsBidder : public ComputerPlayers {
  public:
    void ComputerBid(GameState& game) override {
        BidRecord call{0, kPass, "pas"};
        bool bidMade = false;
        for (const BidRecord& made : game.Auction.Entries()) bidMade = bidMade || IsBid(made);
        const CardList& hand = game.Seats[*game.CurrentBidder].Hand;
        int points = 0;
        int lengths[kSuitCount] = {};
        for (const CardEntry& card : hand.Entries()) {
            points += card.Rank >= kJack ? card.Rank - kJack + 1 : 0;
            ++lengths[card.Suit];
        }
        if (!bidMade && points >= 12) {
            int longest = 0;
            for (int suit = 1; suit < kSuitCount; ++suit)
                longest = lengths[suit] >= lengths[longest] ? suit : longest;
            call = {2, Strain(longest), "otwarcie"};
        }
        game.Auction.Calls[game.Auction.Count++] = call;
    }
    CardEntry ComputerOpeningLead(const GameState& game) override {
        return game.Seats[*game.ToMove].Hand.Cards[0];
    }
};

TEST(Rubber, FourComputerSeatsPlayARubberThroughTheEngineLibrary) {
    EngineLibrary library;
    ASSERT_TRUE(library.Load(ZARNA_TABLE_STUB_ENGINE)) << library.Error();
    LibraryCardEngine engine(library);
    PointsBidder bidder;
    test::Table table("CCCC", 7, &engine, &bidder);
    test::PlayRubber(table);
}

}  // namespace
}  // namespace zarna
