#include "game/table/game_file.h"

#include <algorithm>

#include "game/logic/rubber_scoring.h"
#include "game/table/card_rules.h"
#include "game/table/state_check.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

template <class List>
bool SameEntries(const List& a, const List& b) {
    return std::ranges::equal(a.Entries(), b.Entries());
}

// A finished deal as the game state at the end of its play: its 13 tricks and empty hands.
GameState EndOfPlay(const DealRecord& deal) {
    GameState game;
    game.Dealer = deal.DealerSeat;
    game.Dummy = deal.DummySeat;
    game.ToMove = deal.LeadSeat;
    game.PlayActive = true;
    game.Auction = deal.Auction;
    game.Tricks = deal.Tricks;
    game.Trump = deal.ContractStrain;
    game.ContractLevel = deal.ContractLevel;
    game.ContractDoubled = deal.Doubled;
    game.ContractRedoubled = deal.Redoubled;
    return game;
}

// A finished deal's record holds what the game makes of its own auction and tricks.
bool IsFinishedDeal(const DealRecord& deal) {
    const GameState end = EndOfPlay(deal);
    if (FindStateProblem(end)) return false;
    const DealRecord made = SnapshotDeal(end);
    return made.ContractStrain == deal.ContractStrain && made.ContractLevel == deal.ContractLevel &&
           made.Doubled == deal.Doubled && made.Redoubled == deal.Redoubled &&
           made.DeclarerNS == deal.DeclarerNS && made.DeclarerTricks == deal.DeclarerTricks &&
           std::ranges::equal(made.PlayedCards, deal.PlayedCards, SameEntries<CardList>);
}

// The loader takes the dealer, the dummy and the player to move from the record of the current deal;
// the bidder on turn follows from the dealer and the calls made.
void RestoreSeatReferences(GameState& game, const DealRecord& current) {
    game.Dealer = current.DealerSeat;
    game.Dummy = current.DummySeat;
    game.CurrentBidder = SeatIndex((current.DealerSeat + game.Auction.Count) % kSeatCount);
    game.ToMove = current.LeadSeat;
}

bool SeatsAreLocal(const GameState& game) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatRecord& record = game.Seats[seat];
        const bool local = record.Kind == PlayerKind::Computer || record.Kind == PlayerKind::LocalHuman;
        if (!local || record.Seat != seat) return false;
    }
    return true;
}

// Between deals the state holds either no cards (a new game) or the scored deal, which is the last of
// the finished deals: its hands full again, its tricks still listed.
std::optional<int> BetweenDealsProblem(const SavedGame& saved) {
    const GameState& game = saved.Game;
    const bool noHands =
        std::ranges::all_of(game.Seats, [](const SeatRecord& seat) { return seat.Hand.Count == 0; });
    if (CardsOnTable(game.CurrentTrick) != 0) return msg::kReasonInconsistentPlay;
    if (noHands && game.Tricks.Count == 0) {
        return saved.History.empty() ? std::nullopt : std::optional<int>(msg::kReasonCardsMissing);
    }
    GameState hands = game;
    hands.Tricks.Count = 0;
    if (const std::optional<int> problem = FindCardProblem(hands)) return problem;
    if (saved.History.empty()) return msg::kReasonInconsistentPlay;
    const DealRecord& scored = saved.History.back();
    const bool same = SameEntries(scored.Auction, game.Auction) && SameEntries(scored.Tricks, game.Tricks) &&
                      game.Dealer == scored.DealerSeat && game.Trump == scored.ContractStrain &&
                      game.ContractLevel == scored.ContractLevel && game.ContractDoubled == scored.Doubled &&
                      game.ContractRedoubled == scored.Redoubled;
    return same ? std::nullopt : std::optional<int>(msg::kReasonInconsistentPlay);
}

std::optional<std::string> GameProblem(const SavedGame& saved, const DealRecord& current) {
    const GameState& game = saved.Game;
    if (!IsValidConventionBlock(game.Conventions)) return MessageText(msg::kReasonConventions);
    if (!SeatsAreLocal(game)) return MessageText(msg::kReasonSeats);
    if (!SameEntries(current.Auction, game.Auction) || !SameEntries(current.Tricks, game.Tricks)) {
        return MessageText(msg::kReasonCurrentDealDamaged);
    }
    const bool dealUnderWay = game.AuctionActive || game.PlayActive;
    const std::optional<int> problem = dealUnderWay ? FindStateProblem(game) : BetweenDealsProblem(saved);
    if (problem) return MessageText(*problem);
    return std::nullopt;
}

// The won rubber ends the game, so no deal follows the one that won it. The number of the first that
// does, if any.
std::optional<size_t> DealAfterTheRubber(const DealHistory& history) {
    for (size_t deal = 0; deal + 1 < history.size(); ++deal) {
        if (history[deal].ScoreNS[kRubberBonus] != 0 || history[deal].ScoreWE[kRubberBonus] != 0) return deal + 2;
    }
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> EncodeGameFile(const GameState& game, const DealHistory& history) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kGameFileBaseSize + history.size() * kDealRecordSize);
    ByteWriter out(bytes);
    WriteRecord(out, game);
    out.I32(static_cast<int32_t>(history.size()));
    for (const DealRecord& deal : history) WriteRecord(out, deal);
    WriteRecord(out, SnapshotDeal(game));
    return bytes;
}

std::optional<std::string> FindGameFileSizeProblem(uintmax_t size) {
    if (size < kGameFileBaseSize) return MessageText(msg::kProblemEndsEarly);
    if ((size - kGameFileBaseSize) % kDealRecordSize != 0) return MessageText(msg::kReasonFileLength);
    return std::nullopt;
}

std::optional<SavedGame> DecodeGameFile(std::span<const uint8_t> bytes, std::string& problem) {
    auto refuse = [&problem](std::string why) {
        problem = std::move(why);
        return std::optional<SavedGame>();
    };
    if (std::optional<std::string> why = FindGameFileSizeProblem(bytes.size())) return refuse(*why);
    ByteReader countField(bytes.subspan(kGameFileCountOffset, 4));
    const int32_t count = countField.I32();
    if (count < 0 || (bytes.size() - kGameFileBaseSize) / kDealRecordSize != uint64_t(count)) {
        return refuse(MessageText(msg::kReasonFileLength));
    }

    SavedGame saved;
    ByteReader in(bytes);
    if (!ReadRecord(in, saved.Game)) return refuse(MessageText(msg::kReasonGameStateDamaged));
    in.Skip(4);
    for (int32_t deal = 1; deal <= count; ++deal) {
        DealRecord record;
        if (!ReadRecord(in, record) || !IsFinishedDeal(record)) {
            return refuse(FormatTemplate(MessageText(msg::kReasonDealDamaged), std::to_string(deal)));
        }
        saved.History.push_back(std::move(record));
    }
    DealRecord current;
    if (!ReadRecord(in, current)) return refuse(MessageText(msg::kReasonCurrentDealDamaged));
    RestoreSeatReferences(saved.Game, current);
    if (std::optional<std::string> why = GameProblem(saved, current)) return refuse(*why);
    ScoreHistory(saved.History);
    if (std::optional<size_t> deal = DealAfterTheRubber(saved.History)) {
        return refuse(FormatTemplate(MessageText(msg::kReasonDealDamaged), std::to_string(*deal)));
    }
    return saved;
}

}  // namespace zarna
