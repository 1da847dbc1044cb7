// Byte layouts of the game's records in saved games, the settings file and network messages:
// little-endian, field by field, no padding but the listed one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/logic/byte_codec.h"
#include "game/logic/deal_history.h"
#include "game/logic/uZarna.h"

namespace zarna {

constexpr size_t kCardEntrySize = 3;
constexpr size_t kCardListSize = 157;
constexpr size_t kBidRecordSize = 73;
constexpr size_t kBidListSize = 29201;
constexpr size_t kTrickRecordSize = 14;
constexpr size_t kTrickListSize = 183;
constexpr size_t kSeatRecordSize = 352;
constexpr size_t kGameStateSize = 31132;
constexpr size_t kDealRecordSize = 30904;

// Writers take any value; the text fields are cut to their capacity.
void WriteRecord(ByteWriter& out, const CardList& list);
void WriteRecord(ByteWriter& out, const BidRecord& call);
void WriteRecord(ByteWriter& out, const BidList& list);
void WriteRecord(ByteWriter& out, const TrickRecord& trick);
void WriteRecord(ByteWriter& out, const TrickList& list);
void WriteRecord(ByteWriter& out, const SeatRecord& seat);
void WriteRecord(ByteWriter& out, const GameState& game);
void WriteRecord(ByteWriter& out, const DealRecord& record);

// Readers refuse what the game could not hold or use: counts above a list's limit, cards, seats,
// strains, levels and flags out of range in the meaningful entries. On a refusal the reader is marked
// failed with the reason and `out` is left half written: read into a temporary. Slots behind a
// list's count are kept as they are. The seat references of a GameState and the link of a
// DealRecord are not read; the references come back empty.
bool ReadRecord(ByteReader& in, CardList& out);
bool ReadRecord(ByteReader& in, BidRecord& out);
bool ReadRecord(ByteReader& in, BidList& out);
bool ReadRecord(ByteReader& in, TrickRecord& out);
bool ReadRecord(ByteReader& in, TrickList& out);
bool ReadRecord(ByteReader& in, SeatRecord& out);
bool ReadRecord(ByteReader& in, GameState& out);
bool ReadRecord(ByteReader& in, DealRecord& out);

template <class Record>
std::vector<uint8_t> EncodeRecord(const Record& record) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    WriteRecord(out, record);
    return bytes;
}

// The record held by exactly `bytes`; nothing (and the reason in `error`) when they do not hold one.
template <class Record>
std::optional<Record> DecodeRecord(std::span<const uint8_t> bytes, std::string* error = nullptr) {
    Record record;
    ByteReader in(bytes);
    if (ReadRecord(in, record) && in.Remaining() > 0) in.Fail("data left over behind the record");
    if (!in.Ok()) {
        if (error) *error = in.Error();
        return std::nullopt;
    }
    return record;
}

}  // namespace zarna
