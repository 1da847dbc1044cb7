#include "netlib/messages.h"

#include <algorithm>
#include <cstring>

namespace lanpost {
namespace {

void Put(NetPacket& packet, size_t at, std::span<const uint8_t> bytes) {
    if (!bytes.empty()) std::memcpy(packet.Payload() + at, bytes.data(), bytes.size());
}

}  // namespace

void MakeEmpty(NetPacket& packet, MessageType type) { packet.SetHeader(type, 0, 0, 0); }

void MakeEcho(NetPacket& packet, MessageType type, std::span<const uint8_t, 4> value) {
    packet.SetHeader(type, 0, 0, 4);
    Put(packet, 0, value);
}

void MakeWelcome(NetPacket& packet, const ServerInfo& info) {
    packet.SetHeader(MessageType::Welcome, 0, 0, kServerInfoSize);
    EncodeServerInfo(info, std::span<uint8_t, kServerInfoSize>(packet.Payload(), kServerInfoSize));
}

void MakeWord(NetPacket& packet, MessageType type, uint32_t word) {
    packet.SetHeader(type, 0, 0, 4);
    PutU32(packet.Payload(), word);
}

void MakeWords(NetPacket& packet, MessageType type, uint32_t first, uint32_t second) {
    packet.SetHeader(type, 0, 0, 8);
    PutU32(packet.Payload(), first);
    PutU32(packet.Payload() + 4, second);
}

void MakeDenial(NetPacket& packet, MessageType type, const char* text) {
    const size_t length = strnlen(text, kMaxPayload - 1);
    packet.SetHeader(type, 0, 0, static_cast<uint16_t>(length + 1));
    std::memcpy(packet.Payload(), text, length);
    packet.Payload()[length] = 0;
}

void MakeNewGameReq(NetPacket& packet, uint16_t replyPort, std::span<const uint8_t> gameDesc) {
    packet.SetHeader(MessageType::NewGameReq, 0, 0, static_cast<uint16_t>(4 + gameDesc.size()));
    PutReplyPort(packet.Payload(), replyPort);
    Put(packet, 4, gameDesc);
}

void MakeGamesReq(NetPacket& packet, uint16_t replyPort) {
    packet.SetHeader(MessageType::GamesReq, 0, 0, 8);
    PutU32(packet.Payload(), kAllPlayers);
    PutReplyPort(packet.Payload() + 4, replyPort);
}

void MakeGameDesc(NetPacket& packet, std::span<const uint8_t> gameDesc, uint8_t flags) {
    packet.SetHeader(MessageType::GameDesc, 0, flags, static_cast<uint16_t>(gameDesc.size()));
    Put(packet, 0, gameDesc);
}

void MakeJoinGameReq(NetPacket& packet, uint16_t replyPort, uint32_t packLength, uint32_t packSum,
                     std::span<const uint8_t> playerDesc) {
    packet.SetHeader(MessageType::JoinGameReq, 0, 0, static_cast<uint16_t>(12 + playerDesc.size()));
    PutReplyPort(packet.Payload(), replyPort);
    PutU32(packet.Payload() + 4, packLength);
    PutU32(packet.Payload() + 8, packSum);
    Put(packet, 12, playerDesc);
}

void MakePlayerListEntry(NetPacket& packet, std::span<const uint8_t> playerDesc) {
    packet.SetHeader(MessageType::PlayerList, 0, 0, static_cast<uint16_t>(playerDesc.size()));
    Put(packet, 0, playerDesc);
}

void MakePlayerListAck(NetPacket& packet, uint32_t gameId, uint32_t listedId, uint32_t ownId) {
    packet.SetHeader(MessageType::PlayerList, 0, 0, 12);
    PutU32(packet.Payload(), gameId);
    PutU32(packet.Payload() + 4, listedId);
    PutU32(packet.Payload() + 8, ownId);
}

void MakeMessage(NetPacket& packet, uint32_t target, uint32_t sender, std::span<const uint8_t> data) {
    packet.SetHeader(MessageType::Message, 0, 0, static_cast<uint16_t>(8 + data.size()));
    PutU32(packet.Payload(), target);
    PutU32(packet.Payload() + 4, sender);
    Put(packet, 8, data);
}

void MakeGameDataAnswer(NetPacket& packet, MessageType type, uint8_t nextExpected) {
    packet.SetHeader(type, nextExpected, 0, 0);
}

void MakeDataPackChunk(NetPacket& packet, uint32_t totalLength, uint32_t offset,
                       std::span<const uint8_t> bytes) {
    packet.SetHeader(MessageType::DataPack, 0, 0, static_cast<uint16_t>(8 + bytes.size()));
    PutU32(packet.Payload(), totalLength);
    PutU32(packet.Payload() + 4, offset);
    Put(packet, 8, bytes);
}

std::optional<NewGameRequest> ReadNewGameReq(const NetPacket& packet) {
    const auto payload = packet.PayloadBytes();
    if (payload.size() < 4) return std::nullopt;
    const auto replyPort = GetReplyPort(payload.data());
    const auto length = GameDescLength(payload.subspan(4));
    if (!replyPort || !length) return std::nullopt;
    return NewGameRequest{*replyPort, payload.subspan(4, *length)};
}

std::optional<uint16_t> ReadGamesReq(const NetPacket& packet) {
    if (packet.Size() != 8) return std::nullopt;
    return GetReplyPort(packet.Payload() + 4);
}

std::optional<JoinRequest> ReadJoinGameReq(const NetPacket& packet) {
    const auto payload = packet.PayloadBytes();
    if (payload.size() < 12) return std::nullopt;
    const auto replyPort = GetReplyPort(payload.data());
    const auto length = PlayerDescLength(payload.subspan(12));
    if (!replyPort || !length) return std::nullopt;
    return JoinRequest{*replyPort, GetU32(payload.data() + 4), GetU32(payload.data() + 8),
                       payload.subspan(12, *length)};
}

std::optional<uint32_t> ReadWord(const NetPacket& packet) {
    if (packet.Size() != 4) return std::nullopt;
    return GetU32(packet.Payload());
}

std::optional<WordPair> ReadWords(const NetPacket& packet) {
    if (packet.Size() != 8) return std::nullopt;
    return WordPair{GetU32(packet.Payload()), GetU32(packet.Payload() + 4)};
}

std::optional<PlayerListAck> ReadPlayerListAck(const NetPacket& packet) {
    if (packet.Size() != 12) return std::nullopt;
    return PlayerListAck{GetU32(packet.Payload()), GetU32(packet.Payload() + 4),
                         GetU32(packet.Payload() + 8)};
}

std::optional<std::span<const uint8_t>> ReadPlayerListEntry(const NetPacket& packet) {
    const auto length = PlayerDescLength(packet.PayloadBytes());
    if (!length) return std::nullopt;
    return packet.PayloadBytes().first(*length);
}

std::optional<std::span<const uint8_t>> ReadGameDesc(const NetPacket& packet) {
    if (packet.Size() == 0) return std::span<const uint8_t>{};
    const auto length = GameDescLength(packet.PayloadBytes());
    if (!length) return std::nullopt;
    return packet.PayloadBytes().first(*length);
}

std::optional<MessageView> ReadMessage(const NetPacket& packet) {
    if (packet.Size() < 8) return std::nullopt;
    return MessageView{GetU32(packet.Payload()), GetU32(packet.Payload() + 4),
                       packet.PayloadBytes().subspan(8)};
}

std::optional<GameDataView> ReadGameData(const NetPacket& packet) {
    if (packet.Size() < 5) return std::nullopt;
    return GameDataView{GetU32(packet.Payload()), packet.PayloadBytes().subspan(4)};
}

std::optional<DataPackChunk> ReadDataPackChunk(const NetPacket& packet) {
    if (packet.Size() < 9) return std::nullopt;
    return DataPackChunk{GetU32(packet.Payload()), GetU32(packet.Payload() + 4),
                         packet.PayloadBytes().subspan(8)};
}

bool IsGameDataAnswer(const NetPacket& packet) {
    return (packet.Type() == MessageType::GameDataAck || packet.Type() == MessageType::GameDataNack) &&
           packet.Size() == 0;
}

std::string ReadDenial(const NetPacket& packet, size_t maxLength) {
    const auto* text = reinterpret_cast<const char*>(packet.Payload());
    return std::string(text, strnlen(text, std::min<size_t>(packet.Size(), maxLength)));
}

}  // namespace lanpost
