// Bidder: the computer's choice of one call. It reads the auction into four seat models, looks for the
// best rule of the two rule lists that fits the hand, the conventions and the auction, and where no rule
// applies falls back to the hand-coded calls.
#pragma once

#include <cstdint>
#include <string>

#include "game/logic/convention_block.h"
#include "game/logic/ohstlic.h"
#include "game/logic/olistodz.h"
#include "game/logic/oodkarta.h"
#include "game/logic/uZarna.h"

namespace zarna {

class Bidder {
public:
    // `position` is the bidder's place from the dealer; the two lists (list A from "odzywki.rd", list B
    // from "odzywki2.rd") must outlive the bidder.
    Bidder(uint8_t position, const ConventionBlock& conventions, const AuctionPairs& auction, const HandPairs& hand,
           uint8_t spread, const BidRuleList& listA, const BidRuleList& listB);
    Bidder(const Bidder&) = delete;
    Bidder& operator=(const Bidder&) = delete;

    // The whole decision: a rule of list A, else of list B, else the hand-coded fallback. The call is
    // always legal: one that is not is replaced by the nearest legal call and the event is logged.
    BidRecord ChooseCall();
    // The applicable rule of highest priority (the first of equal ones); false when none applies.
    bool FindBestRule(const BidRuleList& list, const RulePrefix& prefix);
    // The hand-coded choice, reached when no rule applies; until those routines exist, a pass.
    void FallbackCall();
    // Sets the call with the default explanation of hand-coded calls, description 1.
    void SetCall(uint8_t level, uint8_t strain);
    // Writes what every seat has shown into its EngineSeat entry of the table.
    void PublishInferences(InferredRangeTable& table, SeatIndex dealerSeat) const;

    const ConventionBlock& Conventions() const { return conventions_; }
    const AuctionPairs& Auction() const { return auction_; }
    // The seat models by position from the dealer, and seen from the bidder (Left calls next).
    SeatModel& Model(int position) { return reading_.Model(position); }
    SeatModel& Own() { return Model(Position); }
    SeatModel& Partner() { return Model(Position + 2); }
    SeatModel& Left() { return Model(Position + 1); }
    SeatModel& Right() { return Model(Position + 3); }

    uint8_t Level = 0;  // the chosen call
    uint8_t Strain = kPass;
    std::string Explanation;  // code page 1250, at most 70 characters
    const uint8_t Position;
    const uint8_t Spread;
    const uint8_t AuctionLength;  // calls made so far, low byte
    const HandEval Eval;
    // The last bid and what followed it.
    bool LastDoubled = false;
    bool LastRedoubled = false;
    uint8_t LastLevel = 0;  // 0 when nobody has bid
    uint8_t LastStrain = 0;
    uint8_t LastBidder = 0;  // 0 the bidder, 1 left, 2 partner, 3 right

private:
    void FindLastBid();
    void MakeLegal();

    const ConventionBlock conventions_;
    const AuctionPairs auction_;
    const BidRuleList& listA_;
    const BidRuleList& listB_;
    AuctionReading reading_;
};

}  // namespace zarna
