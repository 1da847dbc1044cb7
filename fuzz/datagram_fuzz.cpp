// A received datagram: the header check, the checksum and every payload reader. What a reader gives
// depends on the datagram's own bytes only, never on what lies behind them in the packet.
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "netlib/messages.h"

namespace {

using namespace lanpost;

// Everything the readers make of one packet, as bytes.
std::vector<uint8_t> Readings(const NetPacket& packet) {
    std::vector<uint8_t> out;
    const auto word = [&out](uint64_t value) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto bytes = [&](std::span<const uint8_t> span) {
        const auto payload = packet.PayloadBytes();
        zarna::fuzz::Require(span.empty() || (span.data() >= payload.data() &&
                                              span.data() + span.size() <= payload.data() + payload.size()),
                             "a reader's bytes lie in the payload");
        word(span.size());
        out.insert(out.end(), span.begin(), span.end());
    };
    const auto none = [&] { word(~uint64_t{0}); };

    out.push_back(packet.ChecksumMatches());
    if (auto r = ReadNewGameReq(packet))
        word(r->replyPort), bytes(r->gameDesc);
    else
        none();
    if (auto r = ReadGamesReq(packet))
        word(*r);
    else
        none();
    if (auto r = ReadJoinGameReq(packet)) {
        zarna::fuzz::Require(r->playerDesc.size() <= kMaxJoinPlayerDesc, "a join's description fits");
        word(r->replyPort), word(r->packLength), word(r->packSum), bytes(r->playerDesc);
    } else {
        none();
    }
    if (auto r = ReadWord(packet))
        word(*r);
    else
        none();
    if (auto r = ReadWords(packet))
        word(r->first), word(r->second);
    else
        none();
    if (auto r = ReadPlayerListAck(packet))
        word(r->gameId), word(r->listedId), word(r->ownId);
    else
        none();
    if (auto r = ReadPlayerListEntry(packet))
        bytes(*r);
    else
        none();
    if (auto r = ReadGameDesc(packet))
        bytes(*r);
    else
        none();
    if (auto r = ReadMessage(packet))
        word(r->target), word(r->sender), bytes(r->data);
    else
        none();
    if (auto r = ReadGameData(packet)) {
        zarna::fuzz::Require(!r->data.empty() && r->data.size() <= kMaxPayload - 4, "game data fits");
        word(r->sender), bytes(r->data);
    } else {
        none();
    }
    if (auto r = ReadDataPackChunk(packet)) {
        zarna::fuzz::Require(!r->bytes.empty(), "a chunk carries bytes");
        word(r->totalLength), word(r->offset), bytes(r->bytes);
    } else {
        none();
    }
    out.push_back(IsGameDataAnswer(packet));
    const std::string denial = ReadDenial(packet, 255);
    zarna::fuzz::Require(denial.size() <= 255 && denial.size() <= packet.Size(), "a denial fits");
    word(denial.size());
    out.insert(out.end(), denial.begin(), denial.end());
    if (packet.Size() == kServerInfoSize) {
        const auto info =
            DecodeServerInfo(std::span<const uint8_t, kServerInfoSize>(packet.Payload(), kServerInfoSize));
        if (info) {
            zarna::fuzz::Require(info->host.size() < kServerTextSize && info->name.size() < kServerTextSize,
                                 "server texts fit");
            word(info->host.size()), word(info->name.size()), word(info->address.has_value());
        } else {
            none();
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> received(data, std::min(size, kMaxDatagram));
    if (!HeaderAcceptable(received)) return 0;
    zarna::fuzz::Require(received.size() >= kHeaderSize, "the header is there");
    auto zeros = std::make_unique<NetPacket>();
    auto ones = std::make_unique<NetPacket>();
    ones->bytes.fill(0xFF);
    std::memcpy(zeros->bytes.data(), received.data(), received.size());
    std::memcpy(ones->bytes.data(), received.data(), received.size());
    zarna::fuzz::Require(zeros->Size() <= kMaxPayload, "the size fits the packet");
    zarna::fuzz::Require(Readings(*zeros) == Readings(*ones), "readers read the datagram only");
    return 0;
}
