// Building and reading the payload of every message type. Readers check the payload's size and the
// descriptions it carries and give none for a malformed datagram.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "netlib/wire.h"

namespace lanpost {

void MakeEmpty(NetPacket& packet, MessageType type);                                    // HELLO, QUIT
void MakeEcho(NetPacket& packet, MessageType type, std::span<const uint8_t, 4> value);  // ECHO, HOHO
void MakeWelcome(NetPacket& packet, const ServerInfo& info);
void MakeWord(NetPacket& packet, MessageType type, uint32_t word);  // NEWGAME_OK, JOINGAME_OK, STARTGAME
void MakeWords(NetPacket& packet, MessageType type, uint32_t first, uint32_t second);  // LEAVEGAME, KICKBAN
void MakeDenial(NetPacket& packet, MessageType type, const char* text);
void MakeNewGameReq(NetPacket& packet, uint16_t replyPort, std::span<const uint8_t> gameDesc);
void MakeGamesReq(NetPacket& packet, uint16_t replyPort);
void MakeGameDesc(NetPacket& packet, std::span<const uint8_t> gameDesc, uint8_t flags);
void MakeJoinGameReq(NetPacket& packet, uint16_t replyPort, uint32_t packLength, uint32_t packSum,
                     std::span<const uint8_t> playerDesc);
void MakePlayerListEntry(NetPacket& packet, std::span<const uint8_t> playerDesc);
void MakePlayerListAck(NetPacket& packet, uint32_t gameId, uint32_t listedId, uint32_t ownId);
void MakeMessage(NetPacket& packet, uint32_t target, uint32_t sender, std::span<const uint8_t> data);
// GAMEDATA_ACK, GAMEDATA_NACK: no payload, the next expected number as sequence.
void MakeGameDataAnswer(NetPacket& packet, MessageType type, uint8_t nextExpected);
void MakeDataPackChunk(NetPacket& packet, uint32_t totalLength, uint32_t offset,
                       std::span<const uint8_t> bytes);

struct NewGameRequest {
    uint16_t replyPort;
    std::span<const uint8_t> gameDesc;
};
struct JoinRequest {
    uint16_t replyPort;
    uint32_t packLength;
    uint32_t packSum;
    std::span<const uint8_t> playerDesc;
};
struct PlayerListAck {
    uint32_t gameId;
    uint32_t listedId;
    uint32_t ownId;
};
struct WordPair {
    uint32_t first;
    uint32_t second;
};
struct MessageView {
    uint32_t target;
    uint32_t sender;
    std::span<const uint8_t> data;
};

std::optional<NewGameRequest> ReadNewGameReq(const NetPacket& packet);
std::optional<uint16_t> ReadGamesReq(const NetPacket& packet);
std::optional<JoinRequest> ReadJoinGameReq(const NetPacket& packet);
std::optional<uint32_t> ReadWord(const NetPacket& packet);
std::optional<WordPair> ReadWords(const NetPacket& packet);
std::optional<PlayerListAck> ReadPlayerListAck(const NetPacket& packet);
std::optional<std::span<const uint8_t>> ReadPlayerListEntry(const NetPacket& packet);
// A GAME_DESC: its description, empty for the empty list (size 0).
std::optional<std::span<const uint8_t>> ReadGameDesc(const NetPacket& packet);
std::optional<MessageView> ReadMessage(const NetPacket& packet);
struct GameDataView {
    uint32_t sender;
    std::span<const uint8_t> data;  // 1..1020 bytes
};
std::optional<GameDataView> ReadGameData(const NetPacket& packet);
struct DataPackChunk {
    uint32_t totalLength;
    uint32_t offset;
    std::span<const uint8_t> bytes;  // 1..1016 bytes
};
std::optional<DataPackChunk> ReadDataPackChunk(const NetPacket& packet);
// GAMEDATA_ACK and GAMEDATA_NACK carry nothing.
bool IsGameDataAnswer(const NetPacket& packet);
// A denial's text, up to its first zero, cut to `maxLength` characters.
std::string ReadDenial(const NetPacket& packet, size_t maxLength);

}  // namespace lanpost
