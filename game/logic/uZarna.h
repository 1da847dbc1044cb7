// The game's core records: seats, cards, calls, tricks and the game state, and the small rules on them.
// Byte layouts of these records live in records_codec.h only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/logic/convention_block.h"
#include "platform/random.h"

namespace zarna {

// Seats in the game's numbering: the next seat clockwise is the next number modulo 4.
enum SeatIndex : uint8_t { kSouth = 0, kWest = 1, kNorth = 2, kEast = 3 };
constexpr int kSeatCount = 4;

// The card-play engine numbers its seats N 0, E 1, S 2, W 3.
enum EngineSeat : uint8_t { kEngineNorth = 0, kEngineEast = 1, kEngineSouth = 2, kEngineWest = 3 };
constexpr EngineSeat ToEngineSeat(SeatIndex seat) { return EngineSeat((seat + 2) % 4); }
constexpr SeatIndex FromEngineSeat(EngineSeat seat) { return SeatIndex((seat + 2) % 4); }

// The kind of a call; 0..3 are also the suits of cards.
enum Strain : uint8_t {
    kClubs = 0,
    kDiamonds = 1,
    kHearts = 2,
    kSpades = 3,
    kNoTrump = 4,
    kDouble = 5,
    kRedouble = 6,
    kPass = 7,
};
constexpr int kSuitCount = 4;
constexpr int kStrainCount = 8;

// Card ranks: 0 is the two, 12 the ace.
constexpr uint8_t kTen = 8;
constexpr uint8_t kJack = 9;
constexpr uint8_t kQueen = 10;
constexpr uint8_t kKing = 11;
constexpr uint8_t kAce = 12;
constexpr int kRankCount = 13;

struct CardEntry {
    uint8_t Suit = 0;  // kClubs..kSpades
    uint8_t Rank = 0;  // 0..12
    // Set while the card lies in its slot of GameState::CurrentTrick; elsewhere carried along unread.
    uint8_t Present = 0;

    bool operator==(const CardEntry&) const = default;
};

constexpr bool IsValidCard(const CardEntry& card) { return card.Suit < kSuitCount && card.Rank < kRankCount; }
constexpr bool SameCard(const CardEntry& a, const CardEntry& b) {
    return a.Suit == b.Suit && a.Rank == b.Rank;
}

// A hand, a deck or a list of played cards. Slots behind Count keep what was last written there.
// Equality, as for the other lists, compares every slot, the stale ones too.
struct CardList {
    static constexpr int kCapacity = 52;
    std::array<CardEntry, kCapacity> Cards{};
    uint8_t Count = 0;

    std::span<const CardEntry> Entries() const { return {Cards.data(), std::min<size_t>(Count, kCapacity)}; }
    bool operator==(const CardList&) const = default;
};

// One call. Level 1..7 for a bid; 0 for pass, double and redouble in an auction (the bid box hands
// these over with level 8).
struct BidRecord {
    static constexpr size_t kExplanationCapacity = 70;
    uint8_t Level = 0;
    zarna::Strain Strain = kClubs;
    std::string Explanation;  // CP1250, the computer bidder's reason for the call

    bool operator==(const BidRecord&) const = default;
};

constexpr bool IsBid(const BidRecord& call) { return call.Strain <= kNoTrump; }

// An auction: the dealer's call first, then each next seat clockwise.
struct BidList {
    static constexpr int kCapacity = 400;
    static constexpr int kMaxCalls = 100;  // AppendBid accepts no more
    std::array<BidRecord, kCapacity> Calls{};
    uint8_t Count = 0;

    std::span<const BidRecord> Entries() const { return {Calls.data(), std::min<size_t>(Count, kCapacity)}; }
    bool operator==(const BidList&) const = default;
};

// One trick; the card columns are indexed by SeatIndex, not by the order of play.
struct TrickRecord {
    std::array<CardEntry, kSeatCount> Cards{};
    SeatIndex Leader = kSouth;
    SeatIndex Winner = kSouth;

    bool operator==(const TrickRecord&) const = default;
};

struct TrickList {
    static constexpr int kCapacity = 13;
    std::array<TrickRecord, kCapacity> Tricks{};
    uint8_t Count = 0;

    std::span<const TrickRecord> Entries() const {
        return {Tricks.data(), std::min<size_t>(Count, kCapacity)};
    }
    bool operator==(const TrickList&) const = default;
};

enum class PlayerKind : uint8_t { Computer = 0, LocalHuman = 1, NetworkHuman = 2, Vacant = 3 };

struct SeatRecord {
    PlayerKind Kind = PlayerKind::Computer;
    uint8_t Level = 0;  // strength of a computer player, handed to the card-play engine
    SeatIndex Seat = kSouth;
    int32_t PersonId = 0;   // the roster id of the person seated here
    uint8_t ScreenPos = 0;  // 1 bottom, then clockwise; 0 before the first assignment
    CardList Hand;

    bool operator==(const SeatRecord&) const = default;
};

enum class GamePhase : uint8_t {
    Idle = 0,
    Seating = 1,
    Auction = 4,
    PlayBeforeLead = 5,
    Play = 6,
    DealScored = 7,
};

// The whole state of the table; all zero at start.
struct GameState {
    std::array<SeatRecord, kSeatCount> Seats{};  // by SeatIndex
    ConventionBlock Conventions;
    std::optional<SeatIndex> Dealer;
    std::optional<SeatIndex> Dummy;  // none during the auction
    std::optional<SeatIndex> CurrentBidder;
    std::optional<SeatIndex> ToMove;
    bool AuctionActive = false;
    bool PlayActive = false;
    BidList Auction;
    TrickList Tricks;
    Strain Trump = kClubs;  // 0..4
    uint8_t ContractLevel = 0;
    SeatIndex BottomSeat = kSouth;
    bool DealerPending = false;  // the first dealer of a new game is still to be drawn
    bool SharedScreen = false;   // two or more local humans share the screen
    bool HandsPrinted = false;
    bool ContractDoubled = false;
    bool ContractRedoubled = false;
    std::string GameFileName;  // CP1250, at most 255 characters; empty when none
    TrickRecord CurrentTrick;

    bool operator==(const GameState&) const = default;
};

// Name tables, CP1250.
inline constexpr std::array<std::string_view, kStrainCount> kCallWords = {
    "Trefl", "Karo", "Kier", "Pik", "bezatu", "kontra", "rekontra", "Pass"};
inline constexpr std::array<std::string_view, kSeatCount> kSeatLetters = {"S", "W", "N", "E"};
// The suits are character codes of the Symbol font.
inline constexpr std::array<std::string_view, kStrainCount> kCallSymbols = {"\xA7", "\xA8", "\xA9", "\xAA",
                                                                            "NT",   "DB",   "RB",   "P"};
inline constexpr std::array<std::string_view, 5> kStrainSymbols = {"\xA7", "\xA8", "\xA9", "\xAA", "NT"};

// The names of the strains 0..4 in contract texts; the language file may replace them.
using StrainNameTable = std::array<std::string, 5>;
StrainNameTable& StrainNames();

// Cards and lists. Positions in a CardList are 1-based, 0 meaning none.

// Whether B takes over from A, the card winning so far: -1 when it does, 1 when not, 0 for the same card.
int CompareCards(const CardEntry& a, const CardEntry& b, Strain trump);
// 1 when A goes before B in a sorted hand: the key suit first, then spades down to clubs, aces first.
int CardOrder(const CardEntry& a, const CardEntry& b, uint8_t keySuit);
void AddCard(const CardEntry& card, CardList& list);  // nothing when the list holds 52
int FindCard(const CardEntry& card, const CardList& list);
void RemoveCardAt(int position, CardList& list);  // the last entry moves into the gap
void RemoveCard(const CardEntry& card, CardList& list);
void SortHand(CardList& list);  // hearts, spades, diamonds, clubs, whatever the trump
void NewDeck(CardList& list);
void Shuffle(CardList& list, Random& random = GameRandom());
void DealHands(GameState& game, Random& random = GameRandom());

SeatIndex TrickWinner(const TrickRecord& trick, Strain trump);
void AppendTrick(const TrickRecord& trick, TrickList& list);  // nothing when 13 are held
// Refused with a message once the auction holds kMaxCalls calls; false then.
bool AppendBid(const BidRecord& call, BidList& list);
inline bool AuctionLimitReached(const BidList& list) { return list.Count >= BidList::kMaxCalls; }

// Seats. A reference that is none or not one of the four counts as S.
SeatIndex NextSeat(std::optional<SeatIndex> seat);
SeatIndex PartnerSeat(std::optional<SeatIndex> seat);
inline SeatIndex PreviousSeat(SeatIndex seat) { return SeatIndex((seat + 3) % kSeatCount); }
// The first local human walking clockwise from `start` (itself first); when there is none, a plain
// message and the seat after `start`.
SeatIndex FirstHumanSeat(const GameState& game, SeatIndex start);
// Renumbers the seats and chooses the seat drawn at the bottom of this station's screen.
void AssignScreenPositions(GameState& game, GamePhase phase, bool dummyPlaysForComputer);
// Puts the cards of the completed tricks and of the trick on the table back into the hands.
void ReturnPlayedCards(GameState& game);

}  // namespace zarna
