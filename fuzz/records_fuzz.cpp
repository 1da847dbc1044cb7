// The records of saved games, the settings file and network messages: the first byte picks the record,
// the rest are its bytes. A record that is taken has its exact size and is written back the same.
#include "fuzz/fuzz_support.h"
#include "game/logic/records_codec.h"

namespace {

using namespace zarna;

template <class Record>
void Check(std::span<const uint8_t> bytes, size_t recordSize) {
    std::string error;
    const std::optional<Record> record = DecodeRecord<Record>(bytes, &error);
    if (!record) {
        fuzz::Require(!error.empty(), "a refusal says why");
        return;
    }
    fuzz::Require(bytes.size() == recordSize, "only a whole record is taken");
    const std::vector<uint8_t> written = EncodeRecord(*record);
    fuzz::Require(written.size() == recordSize, "a record is written at its size");
    const std::optional<Record> again = DecodeRecord<Record>(written);
    fuzz::Require(again && *again == *record, "a record reads back as written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 8) {
        case 0:
            Check<CardList>(bytes, kCardListSize);
            break;
        case 1:
            Check<BidRecord>(bytes, kBidRecordSize);
            break;
        case 2:
            Check<BidList>(bytes, kBidListSize);
            break;
        case 3:
            Check<TrickRecord>(bytes, kTrickRecordSize);
            break;
        case 4:
            Check<TrickList>(bytes, kTrickListSize);
            break;
        case 5:
            Check<SeatRecord>(bytes, kSeatRecordSize);
            break;
        case 6:
            Check<GameState>(bytes, kGameStateSize);
            break;
        case 7:
            Check<DealRecord>(bytes, kDealRecordSize);
            break;
    }
    return 0;
}
