// Players whose choices depend only on the position, never on the order of the cards in a hand, so
// that a game taken back or loaded again goes on exactly as it went the first time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/table/tests/table_fakes.h"

namespace zarna::test {

// The legal card of the lowest rank (then of the lowest suit) for the player to move.
inline std::optional<CardEntry> LowestLegalCard(const GameState& game) {
    std::optional<CardEntry> lowest;
    for (const CardEntry& card : game.Seats[game.ToMove.value_or(kSouth)].Hand.Entries()) {
        if (!IsCardLegal(game, card)) continue;
        if (!lowest || card.Rank < lowest->Rank || (card.Rank == lowest->Rank && card.Suit < lowest->Suit))
            lowest = CardEntry{card.Suit, card.Rank, 0};
    }
    return lowest;
}

// Calls call n of a fixed auction as call n (passes beyond it) and leads the lowest card.
class FixedPlayers : public ComputerPlayers {
  public:
    explicit FixedPlayers(std::string_view auction) : auction_(Auction(auction)) {}
    void ComputerBid(GameState& game) override {
        BidRecord call{0, kPass, "pas"};
        if (game.Auction.Count < auction_.Count) call = auction_.Calls[game.Auction.Count];
        game.Auction.Calls[game.Auction.Count++] = call;
    }
    CardEntry ComputerOpeningLead(const GameState& game) override { return *LowestLegalCard(game); }

  private:
    BidList auction_;
};

// Plays the lowest legal card; a claim is checked by playing the lowest legal cards to the end. Like
// the engine library, it plays nothing and answers 0 while the player to move holds more than 10 cards.
class LowestCardEngine : public CardEngine {
  public:
    explicit LowestCardEngine(const GameState& game) : game_(game) {}
    bool Available() const override { return true; }
    void CreateGame() override {}
    void GiveCard(int32_t, int32_t, int32_t) override {}
    void SetTrumphColor(int32_t) override {}
    void SetBeginner(int32_t) override {}
    void SetTurn(int32_t) override {}
    void PutCardOnTable(int32_t, int32_t, int32_t) override {}
    void SetContractPlayer(int32_t) override {}
    void FindBestMove(int32_t, int32_t* move) override {
        const CardEntry card = *LowestLegalCard(game_);
        *move = card.Rank * 256 + card.Suit;
    }
    void HowMuchWillWeTake(int32_t* tricks, int32_t* moves) override;

    std::vector<int32_t> forcedMoves;  // when set, the play-out answer lists these moves instead

  private:
    const GameState& game_;
};

inline void LowestCardEngine::HowMuchWillWeTake(int32_t* tricks, int32_t* moves) {
    *tricks = 0;
    GameState game = game_;
    const SeatIndex claimer = *game.ToMove;
    if (game.Seats[claimer].Hand.Count > 10) return;
    int count = 0;
    while (game.Tricks.Count < 13) {
        TrickRecord& trick = game.CurrentTrick;
        if (TrickComplete(trick)) {
            trick.Leader = *game.ToMove;
            trick.Winner = TrickWinner(trick, game.Trump);
            for (CardEntry& card : trick.Cards) card.Present = 0;
            if (trick.Winner == claimer || trick.Winner == PartnerSeat(claimer)) ++*tricks;
            game.ToMove = trick.Winner;
            AppendTrick(trick, game.Tricks);
            continue;
        }
        const CardEntry card = *LowestLegalCard(game);
        moves[count++] = card.Rank * 256 + card.Suit;
        RemoveCard(card, game.Seats[*game.ToMove].Hand);
        trick.Cards[*game.ToMove] = {card.Suit, card.Rank, 1};
        game.ToMove = NextSeat(game.ToMove);
    }
    if (!forcedMoves.empty()) std::copy(forcedMoves.begin(), forcedMoves.end(), moves);
}

// What a position of the game is, in words: everything the game goes on from, the hands sorted.
inline std::string Describe(const Table& table) {
    const GameState& game = table.game;
    const auto card = [](const CardEntry& c) { return std::to_string(c.Rank) + "CDHS"[c.Suit % 4]; };
    const auto seat = [](std::optional<SeatIndex> s) { return s ? "SWNE"[*s % 4] : '-'; };
    std::ostringstream text;
    text << "phase " << int(table.controller.Phase()) << (game.AuctionActive ? " auction" : "")
         << (game.PlayActive ? " play" : "") << " | dealer " << seat(game.Dealer) << " | calls";
    for (const BidRecord& call : game.Auction.Entries())
        text << ' ' << int(call.Level) << '/' << int(call.Strain);
    if (game.AuctionActive) text << " | bidder " << seat(game.CurrentBidder);
    if (game.PlayActive) {
        text << " | trump " << int(game.Trump) << " dummy " << seat(game.Dummy) << " to move "
             << seat(game.ToMove);
    }
    text << " | tricks";
    for (const TrickRecord& trick : game.Tricks.Entries()) {
        text << " [" << seat(trick.Leader) << '>' << seat(trick.Winner);
        for (const CardEntry& c : trick.Cards) text << ' ' << card(c);
        text << ']';
    }
    text << " | table";
    for (int s = 0; s < kSeatCount; ++s) {
        if (game.CurrentTrick.Cards[s].Present)
            text << ' ' << seat(SeatIndex(s)) << ':' << card(game.CurrentTrick.Cards[s]);
    }
    for (int s = 0; s < kSeatCount; ++s) {
        std::vector<std::string> cards;
        for (const CardEntry& c : game.Seats[s].Hand.Entries()) cards.push_back(card(c));
        std::sort(cards.begin(), cards.end());
        text << " | " << seat(SeatIndex(s)) << ':';
        for (const std::string& c : cards) text << ' ' << c;
    }
    const FlowFlags& flags = table.controller.Flags();
    text << " | flags" << (flags.HumanToBid ? " bid" : "") << (flags.HumanPlaysOwnHand ? " own" : "")
         << (flags.HumanPlaysDummy ? " dummy" : "") << (flags.TrickAwaitsCollection ? " collect" : "")
         << " | deals " << table.history.size();
    return text.str();
}

// Where the game waits for this station: a local human's call or card, a trick to collect, or the
// score sheet's button.
inline bool WaitsForHuman(const Table& table) {
    const FlowFlags& flags = table.controller.Flags();
    return flags.HumanToBid || flags.HumanPlaysOwnHand || flags.HumanPlaysDummy ||
           flags.TrickAwaitsCollection || table.controller.Phase() == GamePhase::DealScored;
}

// The local human makes call n of the fixed auction as call n (passes beyond it), plays its lowest
// legal card, collects the trick, or goes on to the next deal.
inline void ActAsHuman(Table& table, const BidList& auction) {
    TableController& controller = table.controller;
    const FlowFlags& flags = controller.Flags();
    if (controller.Phase() == GamePhase::DealScored) {
        controller.bKolejneClick();
    } else if (flags.TrickAwaitsCollection) {
        controller.CollectKey();
    } else if (flags.HumanToBid) {
        const uint8_t made = table.game.Auction.Count;
        const BidRecord call = made < auction.Count ? auction.Calls[made] : BidRecord{0, kPass, ""};
        ASSERT_TRUE(controller.DeliverCall(*table.game.CurrentBidder, call, InputSource::LocalHuman));
    } else {
        ASSERT_TRUE(controller.DeliverCard(*table.game.ToMove, *LowestLegalCard(table.game),
                                           InputSource::LocalHuman));
    }
}

// The position at which the game waits, by the deals finished, the calls and tricks made and the cards
// on the table.
inline std::string StopKey(const Table& table) {
    const GameState& game = table.game;
    const bool scored = table.controller.Phase() == GamePhase::DealScored;
    return std::to_string(table.history.size()) + "/" + std::to_string(game.Auction.Count) + "/" +
           std::to_string(game.PlayActive || scored ? game.Tricks.Count : 0) + "/" +
           std::to_string(CardsOnTable(game.CurrentTrick));
}

using Stops = std::map<std::string, std::string>;

// Plays on while the game waits for this station, until `done` says stop, and records each position
// it waited at the first time it was reached.
template <typename Done>
void PlayOn(Table& table, const BidList& auction, Stops& stops, Done done) {
    for (int step = 0; step < 400; ++step) {
        ASSERT_TRUE(WaitsForHuman(table)) << Describe(table);
        stops.emplace(StopKey(table), Describe(table));
        if (done(table)) return;
        ActAsHuman(table, auction);
    }
    FAIL() << "the game did not get there";
}

// With S the dealer, S opens 1N and N raises to 3N: S declares, W leads and S plays the dummy N too.
// In the next deal (dealer W) W opens 1N and E raises, so W declares.
inline constexpr const char* kNoTrumpRaised = "1N P 3N P P P";

// Where a test stops the game: the first position it waits at that satisfies the predicate.
using Until = std::function<bool(const Table&)>;

// The auction of the deal after `deals` finished ones, with `calls` calls made.
inline Until AtCalls(int calls, size_t deals = 0) {
    return [=](const Table& t) {
        return t.history.size() == deals && t.game.AuctionActive && t.game.Auction.Count == calls;
    };
}
// The play of that deal with `completed` tricks and at least `cards` cards on the table.
inline Until InTrick(int completed, int cards = 0, size_t deals = 0) {
    return [=](const Table& t) {
        return t.history.size() == deals && t.game.PlayActive && t.game.Tricks.Count == completed &&
               CardsOnTable(t.game.CurrentTrick) >= cards;
    };
}
inline Until Scored(size_t deals = 1) {
    return [=](const Table& t) {
        return t.history.size() == deals && t.controller.Phase() == GamePhase::DealScored;
    };
}

// A table whose computers are the fixed players and the lowest-card engine.
struct FixedTable {
    FixedTable(std::string_view kinds, std::string_view calls, uint64_t seed = 3)
        : auction(Auction(calls)),
          players(calls),
          engine(table.game),
          table(kinds, seed, &engine, &players) {}

    // Plays on as in PlayOn, the local humans making the fixed auction's calls too.
    template <typename Done>
    void PlayOn(Done done) {
        test::PlayOn(table, auction, stops, done);
    }
    // Starts the first deal with S the dealer.
    void StartDeal() {
        table.game.DealerPending = false;
        table.game.Dealer = kSouth;
        table.controller.przyciskClick();
    }

    BidList auction;
    Stops stops;
    FixedPlayers players;
    LowestCardEngine engine;
    Table table;
};

}  // namespace zarna::test
