#include "game/logic/ubidder.h"

#include <memory>
#include <stdexcept>

#include "game/logic/data_paths.h"
#include "game/logic/lead_table.h"
#include "game/logic/oodkarta.h"
#include "game/logic/olicyt.h"
#include "game/logic/olistodz.h"
#include "game/logic/owist.h"
#include "game/logic/text_tables.h"

namespace zarna {
namespace {

struct RuleLists {
    std::shared_ptr<const BidRuleList> A;  // "odzywki.rd"
    std::shared_ptr<const BidRuleList> B;  // "odzywki2.rd"
};

RuleLists LoadRuleLists() {
    static BidRuleListCache cache;
    const DataFilePaths& paths = GameDataPaths();
    const TextTable& texts = GameTextTables().CallTexts;
    return {cache.Get(paths.Path(DataFile::BidRules), texts), cache.Get(paths.Path(DataFile::BidRules2), texts)};
}

SeatIndex Required(const std::optional<SeatIndex>& seat, const char* what) {
    if (!seat || *seat >= kSeatCount) throw std::logic_error(std::string("brak ") + what);
    return *seat;
}

// The first 13 cards of the hand list.
HandPairs HandPairsOf(const CardList& hand) {
    HandPairs pairs{};
    if (hand.Entries().size() < pairs.size())
        throw std::invalid_argument("ręka ma " + std::to_string(hand.Entries().size()) + " kart zamiast 13");
    for (size_t i = 0; i < pairs.size(); ++i) pairs[i] = HandCard{hand.Cards[i].Rank, hand.Cards[i].Suit};
    return pairs;
}

bool EndsWithThreePasses(const BidList& auction) {
    if (auction.Count < 4) return false;
    for (int i = auction.Count - 3; i < auction.Count; ++i)
        if (auction.Calls[i].Strain != kPass) return false;
    return true;
}

}  // namespace

InferredRangeTable& InferredRanges() {
    static InferredRangeTable table{};
    return table;
}

std::array<std::string, BidList::kCapacity>& BidExplanations() {
    static std::array<std::string, BidList::kCapacity> explanations;
    return explanations;
}

void ComputerBid(GameState& game) {
    const SeatIndex seat = Required(game.CurrentBidder, "gracza licytującego");
    const SeatIndex dealer = Required(game.Dealer, "rozdającego");
    const HandPairs hand = HandPairsOf(game.Seats[seat].Hand);
    const AuctionPairs auction = AuctionPairsOf(game.Auction);
    const RuleLists lists = LoadRuleLists();
    Bidder bidder(static_cast<uint8_t>(auction.Count % 4), game.Conventions, auction, hand, 0, *lists.A,
                  *lists.B);
    const BidRecord call = bidder.ChooseCall();

    const uint8_t index = game.Auction.Count;
    BidExplanations()[index] = call.Explanation;
    game.Auction.Calls[index] = call;
    ++game.Auction.Count;
    if (EndsWithThreePasses(game.Auction)) game.AuctionActive = false;
    bidder.PublishInferences(InferredRanges(), dealer);
}

void ComputerOpeningLead(const GameState& game, uint8_t& suit, uint8_t& rank) {
    const SeatIndex leader = Required(game.ToMove, "gracza wistującego");
    const SeatIndex dealer = Required(game.Dealer, "rozdającego");
    const HandPairs hand = HandPairsOf(game.Seats[leader].Hand);
    const LeadTable table = LeadTable::Load(GameDataPaths().Path(DataFile::LeadTable));

    const RuleLists lists = LoadRuleLists();
    const HandEval eval(hand, 0);
    AuctionReading(AuctionPairsOf(game.Auction), *lists.A, *lists.B, game.Conventions, eval)
        .Publish(dealer, InferredRanges());

    LeadChooser chooser(ToEngineSeat(leader), game.ContractLevel, game.Trump, hand, InferredRanges(), table);
    const HandCard card = chooser.ChooseLead();
    suit = card.Suit;
    rank = card.Rank;
}

}  // namespace zarna
