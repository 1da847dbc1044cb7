#include "game/logic/records_codec.h"

#include <string>

namespace zarna {
namespace {

// The order of the seat records inside a GameState.
constexpr std::array<SeatIndex, kSeatCount> kGameStateSeatOrder = {kSouth, kNorth, kWest, kEast};

constexpr size_t kSeatHandOffset = 10;
constexpr size_t kSeatTailReserved = kSeatRecordSize - kSeatHandOffset - kCardListSize;
constexpr size_t kGameFileNameCapacity = 255;
constexpr uint8_t kMaxCallLevel = 8;  // the bid box's level for pass, double and redouble
constexpr uint8_t kMaxContractLevel = 7;
constexpr uint8_t kMaxScreenPos = 4;
constexpr uint8_t kTricksPerDeal = 13;

uint8_t ReadUpTo(ByteReader& in, uint8_t max, const char* what) {
    const uint8_t value = in.U8();
    if (value > max) in.Fail(std::string(what) + " " + std::to_string(value) + " out of range");
    return value;
}

bool ReadFlag(ByteReader& in, const char* what) { return ReadUpTo(in, 1, what) == 1; }
SeatIndex ReadSeat(ByteReader& in, const char* what) { return SeatIndex(ReadUpTo(in, kSeatCount - 1, what)); }

void WriteFlag(ByteWriter& out, bool flag) { out.U8(flag ? 1 : 0); }

void WriteCard(ByteWriter& out, const CardEntry& card) {
    out.U8(card.Suit);
    out.U8(card.Rank);
    out.U8(card.Present);
}

CardEntry ReadCard(ByteReader& in) {
    CardEntry card;
    card.Suit = in.U8();
    card.Rank = in.U8();
    card.Present = in.U8();
    return card;
}

void RequireCard(ByteReader& in, const CardEntry& card) {
    if (!IsValidCard(card)) in.Fail("card out of range");
}

// A stored seat reference: 0 for none, else the seat index plus one.
void WriteSeatReference(ByteWriter& out, std::optional<SeatIndex> seat) { out.U32(seat ? *seat + 1u : 0u); }

void ReadCallRaw(ByteReader& in, BidRecord& call) {
    call.Level = in.U8();
    call.Strain = Strain(in.U8());
    call.Explanation = in.ShortString(BidRecord::kExplanationCapacity);
}

void RequireCall(ByteReader& in, const BidRecord& call) {
    if (call.Strain >= kStrainCount) in.Fail("call strain out of range");
    if (call.Level > kMaxCallLevel) in.Fail("call level out of range");
}

void ReadTrickRaw(ByteReader& in, TrickRecord& trick) {
    for (CardEntry& card : trick.Cards) card = ReadCard(in);
    trick.Leader = SeatIndex(in.U8());
    trick.Winner = SeatIndex(in.U8());
}

void RequireTrickSeats(ByteReader& in, const TrickRecord& trick) {
    if (trick.Leader >= kSeatCount || trick.Winner >= kSeatCount) in.Fail("trick seat out of range");
}

void WriteScoreColumn(ByteWriter& out, const ScoreColumn& column) {
    for (int32_t premium : column) out.I32(premium);
}

void ReadScoreColumn(ByteReader& in, ScoreColumn& column) {
    for (int32_t& premium : column) premium = in.I32();
}

// A seat-shaped block of a DealRecord that carries only its hand list.
void WriteHandBlock(ByteWriter& out, const CardList& hand) {
    out.Zeros(kSeatHandOffset);
    WriteRecord(out, hand);
    out.Zeros(kSeatTailReserved);
}

void ReadHandBlock(ByteReader& in, CardList& hand) {
    in.Skip(kSeatHandOffset);
    ReadRecord(in, hand);
    in.Skip(kSeatTailReserved);
}

}  // namespace

void WriteRecord(ByteWriter& out, const CardList& list) {
    for (const CardEntry& card : list.Cards) WriteCard(out, card);
    out.U8(list.Count);
}

bool ReadRecord(ByteReader& in, CardList& out) {
    for (CardEntry& card : out.Cards) card = ReadCard(in);
    out.Count = in.U8();
    if (out.Count > CardList::kCapacity) in.Fail("card count above 52");
    for (const CardEntry& card : out.Entries()) RequireCard(in, card);
    return in.Ok();
}

void WriteRecord(ByteWriter& out, const BidRecord& call) {
    out.U8(call.Level);
    out.U8(call.Strain);
    out.ShortString(call.Explanation, BidRecord::kExplanationCapacity);
}

bool ReadRecord(ByteReader& in, BidRecord& out) {
    ReadCallRaw(in, out);
    RequireCall(in, out);
    return in.Ok();
}

void WriteRecord(ByteWriter& out, const BidList& list) {
    for (const BidRecord& call : list.Calls) WriteRecord(out, call);
    out.U8(list.Count);
}

bool ReadRecord(ByteReader& in, BidList& out) {
    for (BidRecord& call : out.Calls) ReadCallRaw(in, call);
    out.Count = in.U8();
    if (out.Count > BidList::kMaxCalls) in.Fail("auction longer than 100 calls");
    for (const BidRecord& call : out.Entries()) RequireCall(in, call);
    return in.Ok();
}

void WriteRecord(ByteWriter& out, const TrickRecord& trick) {
    for (const CardEntry& card : trick.Cards) WriteCard(out, card);
    out.U8(trick.Leader);
    out.U8(trick.Winner);
}

// A trick on the table: only the slots marked present hold cards.
bool ReadRecord(ByteReader& in, TrickRecord& out) {
    ReadTrickRaw(in, out);
    RequireTrickSeats(in, out);
    for (const CardEntry& card : out.Cards) {
        if (card.Present) RequireCard(in, card);
    }
    return in.Ok();
}

void WriteRecord(ByteWriter& out, const TrickList& list) {
    for (const TrickRecord& trick : list.Tricks) WriteRecord(out, trick);
    out.U8(list.Count);
}

bool ReadRecord(ByteReader& in, TrickList& out) {
    for (TrickRecord& trick : out.Tricks) ReadTrickRaw(in, trick);
    out.Count = in.U8();
    if (out.Count > TrickList::kCapacity) in.Fail("trick count above 13");
    for (const TrickRecord& trick : out.Entries()) {
        RequireTrickSeats(in, trick);
        for (const CardEntry& card : trick.Cards) RequireCard(in, card);
    }
    return in.Ok();
}

void WriteRecord(ByteWriter& out, const SeatRecord& seat) {
    out.U8(static_cast<uint8_t>(seat.Kind));
    out.U8(seat.Level);
    out.U8(seat.Seat);
    out.Zeros(1);  // reserved
    out.I32(seat.PersonId);
    out.U8(seat.ScreenPos);
    out.Zeros(1);  // reserved
    WriteRecord(out, seat.Hand);
    out.Zeros(kSeatTailReserved);
}

bool ReadRecord(ByteReader& in, SeatRecord& out) {
    out.Kind = PlayerKind(ReadUpTo(in, static_cast<uint8_t>(PlayerKind::Vacant), "player kind"));
    out.Level = in.U8();
    out.Seat = ReadSeat(in, "seat");
    in.Skip(1);
    out.PersonId = in.I32();
    out.ScreenPos = ReadUpTo(in, kMaxScreenPos, "screen position");
    in.Skip(1);
    ReadRecord(in, out.Hand);
    in.Skip(kSeatTailReserved);
    return in.Ok();
}

void WriteRecord(ByteWriter& out, const GameState& game) {
    for (SeatIndex seat : kGameStateSeatOrder) WriteRecord(out, game.Seats[seat]);
    out.Bytes(game.Conventions.Bytes);
    out.Zeros(3);  // padding
    WriteSeatReference(out, game.Dealer);
    WriteSeatReference(out, game.Dummy);
    WriteSeatReference(out, game.CurrentBidder);
    WriteSeatReference(out, game.ToMove);
    WriteFlag(out, game.AuctionActive);
    WriteFlag(out, game.PlayActive);
    WriteRecord(out, game.Auction);
    WriteRecord(out, game.Tricks);
    out.Zeros(1);  // reserved
    out.U8(game.Trump);
    out.U8(game.ContractLevel);
    out.U8(game.BottomSeat);
    out.Zeros(1);  // reserved, unread
    WriteFlag(out, game.DealerPending);
    WriteFlag(out, game.SharedScreen);
    WriteFlag(out, game.HandsPrinted);
    out.Zeros(2 + 4);  // padding, reserved
    WriteFlag(out, game.ContractDoubled);
    WriteFlag(out, game.ContractRedoubled);
    out.ShortString(game.GameFileName, kGameFileNameCapacity);
    WriteRecord(out, game.CurrentTrick);
}

bool ReadRecord(ByteReader& in, GameState& out) {
    for (SeatIndex seat : kGameStateSeatOrder) ReadRecord(in, out.Seats[seat]);
    in.Bytes(out.Conventions.Bytes);
    in.Skip(3);
    in.Skip(4 * 4);  // the seat references
    out.Dealer = out.Dummy = out.CurrentBidder = out.ToMove = std::nullopt;
    out.AuctionActive = ReadFlag(in, "auction flag");
    out.PlayActive = ReadFlag(in, "play flag");
    ReadRecord(in, out.Auction);
    ReadRecord(in, out.Tricks);
    in.Skip(1);
    out.Trump = Strain(ReadUpTo(in, kNoTrump, "trump"));
    out.ContractLevel = ReadUpTo(in, kMaxContractLevel, "contract level");
    out.BottomSeat = ReadSeat(in, "bottom seat");
    in.Skip(1);
    out.DealerPending = ReadFlag(in, "dealer flag");
    out.SharedScreen = ReadFlag(in, "shared screen flag");
    out.HandsPrinted = ReadFlag(in, "printed hands flag");
    in.Skip(2 + 4);
    out.ContractDoubled = ReadFlag(in, "doubled flag");
    out.ContractRedoubled = ReadFlag(in, "redoubled flag");
    out.GameFileName = in.ShortString(kGameFileNameCapacity);
    ReadRecord(in, out.CurrentTrick);
    return in.Ok();
}

void WriteRecord(ByteWriter& out, const DealRecord& record) {
    WriteRecord(out, record.Auction);
    WriteRecord(out, record.Tricks);
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) WriteHandBlock(out, record.PlayedCards[seat]);
    out.U8(record.DealerSeat);
    out.U8(record.LeadSeat);
    out.U8(record.ContractStrain);
    out.U8(record.ContractLevel);
    out.U8(record.DummySeat);
    WriteFlag(out, record.DeclarerNS);
    out.U8(record.DeclarerTricks);
    WriteFlag(out, record.Doubled);
    WriteFlag(out, record.Redoubled);
    out.Zeros(3);  // padding
    out.U32(0);  // the list link
    WriteScoreColumn(out, record.ScoreNS);
    WriteScoreColumn(out, record.ScoreWE);
    out.ShortString(record.ContractTextNS, DealRecord::kContractTextCapacity);
    out.Zeros(1);
    out.I32(record.BelowNS);
    out.ShortString(record.ContractTextWE, DealRecord::kContractTextCapacity);
    out.Zeros(1);
    out.I32(record.BelowWE);
}

bool ReadRecord(ByteReader& in, DealRecord& out) {
    ReadRecord(in, out.Auction);
    ReadRecord(in, out.Tricks);
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) ReadHandBlock(in, out.PlayedCards[seat]);
    out.DealerSeat = ReadSeat(in, "dealer seat");
    out.LeadSeat = ReadSeat(in, "lead seat");
    out.ContractStrain = Strain(ReadUpTo(in, kNoTrump, "contract strain"));
    out.ContractLevel = ReadUpTo(in, kMaxContractLevel, "contract level");
    out.DummySeat = ReadSeat(in, "dummy seat");
    out.DeclarerNS = ReadFlag(in, "declarer side flag");
    out.DeclarerTricks = ReadUpTo(in, kTricksPerDeal, "declarer tricks");
    out.Doubled = ReadFlag(in, "doubled flag");
    out.Redoubled = ReadFlag(in, "redoubled flag");
    in.Skip(3 + 4);  // padding, the list link
    ReadScoreColumn(in, out.ScoreNS);
    ReadScoreColumn(in, out.ScoreWE);
    out.ContractTextNS = in.ShortString(DealRecord::kContractTextCapacity);
    in.Skip(1);
    out.BelowNS = in.I32();
    out.ContractTextWE = in.ShortString(DealRecord::kContractTextCapacity);
    in.Skip(1);
    out.BelowWE = in.I32();
    return in.Ok();
}

}  // namespace zarna
