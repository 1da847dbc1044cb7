#include "game/logic/uZarna.h"

#include <utility>

#include "game/logic/plain_message.h"

namespace zarna {
namespace {

constexpr int kShuffleSwaps = 10000;
constexpr int kHandSize = 13;

constexpr std::string_view kAuctionTooLong =
    "Program nie przewidzia\xB3 tak d\xB3ugiej licytacji. Skontaktuj si\xEA z producentem";
constexpr std::string_view kNoLocalHuman = "Error - code buged";

bool IsSeat(std::optional<SeatIndex> seat) { return seat && *seat < kSeatCount; }

}  // namespace

StrainNameTable& StrainNames() {
    static StrainNameTable names = {"Trefl", "Karo", "Kier", "Pik", "NT"};
    return names;
}

int CompareCards(const CardEntry& a, const CardEntry& b, Strain trump) {
    if (a.Suit == b.Suit) {
        if (a.Rank == b.Rank) return 0;
        return a.Rank > b.Rank ? 1 : -1;
    }
    return b.Suit == trump ? -1 : 1;
}

int CardOrder(const CardEntry& a, const CardEntry& b, uint8_t keySuit) {
    if (SameCard(a, b)) return 0;
    if (a.Suit == b.Suit && a.Rank > b.Rank) return 1;
    if (b.Suit < a.Suit && b.Suit != keySuit) return 1;
    if (a.Suit < b.Suit && a.Suit == keySuit) return 1;
    return -1;
}

void AddCard(const CardEntry& card, CardList& list) {
    if (list.Count >= CardList::kCapacity) return;
    list.Cards[list.Count++] = card;
}

int FindCard(const CardEntry& card, const CardList& list) {
    const auto entries = list.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (SameCard(entries[i], card)) return static_cast<int>(i) + 1;
    }
    return 0;
}

void RemoveCardAt(int position, CardList& list) {
    if (position < 1 || position > list.Count || list.Count > CardList::kCapacity) return;
    list.Cards[position - 1] = list.Cards[list.Count - 1];
    --list.Count;
}

void RemoveCard(const CardEntry& card, CardList& list) { RemoveCardAt(FindCard(card, list), list); }

void SortHand(CardList& list) {
    const int count = static_cast<int>(list.Entries().size());
    for (int i = 1; i <= count; ++i) {
        for (int c = 0; c < count - i; ++c) {
            if (CardOrder(list.Cards[c], list.Cards[c + 1], kHearts) == -1) {
                std::swap(list.Cards[c], list.Cards[c + 1]);
            }
        }
    }
}

void NewDeck(CardList& list) {
    for (int i = 0; i < CardList::kCapacity; ++i) {
        list.Cards[i].Suit = static_cast<uint8_t>(i / kRankCount);
        list.Cards[i].Rank = static_cast<uint8_t>(i % kRankCount);
    }
    list.Count = CardList::kCapacity;
}

void Shuffle(CardList& list, Random& random) {
    const int count = static_cast<int>(list.Entries().size());
    if (count == 0) return;
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const int i = random.NextInt(count);
        const int j = random.NextInt(count);
        std::swap(list.Cards[i], list.Cards[j]);
    }
}

void DealHands(GameState& game, Random& random) {
    CardList deck;
    NewDeck(deck);
    Shuffle(deck, random);
    // S gets deck cards 1..13, N 14..26, E 27..39, W 40..52.
    constexpr std::array<SeatIndex, kSeatCount> kDealOrder = {kSouth, kNorth, kEast, kWest};
    for (SeatRecord& seat : game.Seats) seat.Hand.Count = 0;
    for (int i = 0; i < kHandSize; ++i) {
        for (int block = 0; block < kSeatCount; ++block) {
            AddCard(deck.Cards[block * kHandSize + i], game.Seats[kDealOrder[block]].Hand);
        }
    }
}

SeatIndex TrickWinner(const TrickRecord& trick, Strain trump) {
    SeatIndex winner = trick.Leader < kSeatCount ? trick.Leader : kSouth;
    CardEntry best = trick.Cards[winner];
    for (SeatIndex challenger : {kSouth, kNorth, kWest, kEast}) {
        if (CompareCards(best, trick.Cards[challenger], trump) == -1) {
            winner = challenger;
            best = trick.Cards[challenger];
        }
    }
    return winner;
}

void AppendTrick(const TrickRecord& trick, TrickList& list) {
    if (list.Count >= TrickList::kCapacity) return;
    list.Tricks[list.Count++] = trick;
}

bool AppendBid(const BidRecord& call, BidList& list) {
    if (AuctionLimitReached(list)) {
        ShowPlainMessage(kAuctionTooLong);
        return false;
    }
    list.Calls[list.Count++] = call;
    return true;
}

SeatIndex NextSeat(std::optional<SeatIndex> seat) {
    return IsSeat(seat) ? SeatIndex((*seat + 1) % kSeatCount) : kSouth;
}

SeatIndex PartnerSeat(std::optional<SeatIndex> seat) {
    return IsSeat(seat) ? SeatIndex((*seat + 2) % kSeatCount) : kSouth;
}

SeatIndex FirstHumanSeat(const GameState& game, SeatIndex start) {
    SeatIndex seat = IsSeat(start) ? start : kSouth;
    for (int step = 0; step < 5; ++step) {
        if (game.Seats[seat].Kind == PlayerKind::LocalHuman) return seat;
        seat = NextSeat(seat);
    }
    ShowPlainMessage(kNoLocalHuman);
    return NextSeat(start);
}

void ReturnPlayedCards(GameState& game) {
    auto giveBack = [&game](SeatIndex seat, const CardEntry& card) {
        CardList& hand = game.Seats[seat].Hand;
        if (FindCard(card, hand) == 0) AddCard(card, hand);
    };
    for (const TrickRecord& trick : game.Tricks.Entries()) {
        for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) giveBack(seat, trick.Cards[seat]);
    }
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        CardEntry& slot = game.CurrentTrick.Cards[seat];
        if (slot.Present) giveBack(seat, slot);
        slot.Present = 0;
    }
    game.Tricks.Count = 0;
}

}  // namespace zarna
