// The switches of the menus that reach into the deal: automatic bidding, and the test menu's deal
// typed in by hand.
#include "game/table/table_controller.h"

namespace zarna {

void TableController::mLicytujClick() {
    Chain([&] {
        if (phase_ != GamePhase::Auction && phase_ != GamePhase::PlayBeforeLead && phase_ != GamePhase::Play) return;
        if (flags_.AutoBid) {
            flags_.AutoBid = false;
            const bool play = phase_ != GamePhase::Auction;
            if (play && KindOf(game_.Dummy) == PlayerKind::LocalHuman) flags_.DummyPlaysForComputer = true;
        } else {
            flags_.AutoBid = true;
            if (game_.AuctionActive && flags_.HumanToBid) Post(Step::NextBiddingTurn);
        }
        ports_.View.UpdateMenus();
    });
}

void TableController::StartManualDeal(const std::array<CardList, kSeatCount>& hands) {
    Chain([&] {
        ClearTurnFlags();  // nothing of a deal under way waits for a turn any more
        game_.Tricks.Count = 0;
        game_.Auction.Count = 0;
        for (CardEntry& card : game_.CurrentTrick.Cards) card.Present = 0;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            game_.Seats[seat].Seat = SeatIndex(seat);
            game_.Seats[seat].Hand = hands[seat];
        }
        Advance();
        DrawDealerAtRandom();
        StartBidding();
    });
}

}  // namespace zarna
