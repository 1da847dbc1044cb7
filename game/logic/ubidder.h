// The computer players' entry points: the call of a computer seat and the opening lead of a computer
// defender, with what the auction has shown of each seat and the explanations of the computer's calls.
#pragma once

#include <array>
#include <string>

#include "game/logic/inferred_ranges.h"
#include "game/logic/uZarna.h"

namespace zarna {

// The seat ranges of the last reading of an auction, by EngineSeat; zero at start.
InferredRangeTable& InferredRanges();
// The explanation of each computer call by its index in the auction (0 for the dealer's call).
std::array<std::string, BidList::kCapacity>& BidExplanations();

// Chooses the call of game.CurrentBidder and appends it to game.Auction without testing the call limit;
// clears game.AuctionActive when the call is the third pass in a row after at least one other call.
// The rule files are read through a cache that reads a file again when its size or time changes. A rule
// file that cannot be read, or a state without a dealer, a bidder or 13 cards in its hand, throws.
void ComputerBid(GameState& game);

// The opening lead of game.ToMove against game.ContractLevel in game.Trump. The ranges are read from
// the deal's whole auction first, so the lead never rests on an older or unfinished reading. A data file
// that cannot be read, or a state without a dealer, a leader or 13 cards in its hand, throws.
void ComputerOpeningLead(const GameState& game, uint8_t& suit, uint8_t& rank);

}  // namespace zarna
