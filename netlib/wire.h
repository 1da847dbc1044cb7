// The datagram: header, checksum, message types, the packet that holds one, and the records that
// travel in payloads (server info, game and player descriptions, socket addresses).
#pragma once

#include <netinet/in.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "netlib/byte_order.h"

namespace lanpost {

inline constexpr size_t kHeaderSize = 7;
inline constexpr size_t kMaxPayload = 1024;
inline constexpr size_t kMaxDatagram = kHeaderSize + kMaxPayload;

enum class MessageType : uint8_t {
    Echo = 0,
    Hoho,
    Hello,
    Welcome,
    NewGameReq,
    NewGameOk,
    NewGameDenied,
    GamesReq,
    GameDesc,
    JoinGameReq,
    JoinGameOk,
    JoinGameDenied,
    PlayerList,
    GameData,
    GameDataAck,
    GameDataNack,
    StartGame,
    LeaveGame,
    Message,
    DataPack,
    KickBan,
    Quit,
};
inline constexpr uint8_t kLastMessageType = static_cast<uint8_t>(MessageType::Quit);

// The name printed in the server's dump; `type` is at most kLastMessageType.
const char* MessageTypeName(uint8_t type);

// GAME_DESC flags.
inline constexpr uint8_t kFirstOfReply = 1;
inline constexpr uint8_t kLastOfReply = 2;

inline constexpr uint32_t kAllPlayers = 0xFFFFFFFFu;

// CRC-16/CCITT-FALSE: polynomial 0x1021, initial 0xFFFF, no reflection, no final XOR.
uint16_t Crc16(std::span<const uint8_t> bytes);

// One datagram as it goes on the wire, with the address it came from or goes to.
struct NetPacket {
    std::array<uint8_t, kMaxDatagram> bytes{};
    sockaddr_in peer{};
    NetPacket* next = nullptr;
    std::chrono::steady_clock::time_point stamp{};

    uint16_t Checksum() const { return GetU16(&bytes[0]); }
    MessageType Type() const { return static_cast<MessageType>(bytes[2]); }
    uint8_t Sequence() const { return bytes[3]; }
    uint8_t Flags() const { return bytes[4]; }
    uint16_t Size() const { return GetU16(&bytes[5]); }
    uint8_t* Payload() { return bytes.data() + kHeaderSize; }
    const uint8_t* Payload() const { return bytes.data() + kHeaderSize; }
    std::span<const uint8_t> PayloadBytes() const { return {Payload(), Size()}; }
    std::span<const uint8_t> Datagram() const { return {bytes.data(), kHeaderSize + Size()}; }

    void SetHeader(MessageType type, uint8_t sequence, uint8_t flags, uint16_t size);
    // Everything but the queue link.
    void CopyFrom(const NetPacket& other);
    void WriteChecksum();
    bool ChecksumMatches() const;
};

// The first receive check: long enough for its header and for the size the header claims, a known type.
bool HeaderAcceptable(std::span<const uint8_t> received);

// The 16-byte IPv4 socket address of records: family 2 (LE), port (BE), address, eight zeros.
inline constexpr size_t kSocketAddressSize = 16;
void PutSocketAddress(uint8_t* at, const sockaddr_in& address);
std::optional<sockaddr_in> GetSocketAddress(const uint8_t* at);

// The reply-port word: the port as a big-endian 32-bit number; 0 and values above 65535 are refused.
void PutReplyPort(uint8_t* at, uint16_t port);
std::optional<uint16_t> GetReplyPort(const uint8_t* at);

// ServerInfo, 584 bytes.
inline constexpr size_t kServerInfoSize = 584;
inline constexpr size_t kServerTextSize = 256;
struct ServerInfo {
    std::string host;
    std::string name;
    std::optional<sockaddr_in> address;  // none: the host text is to be resolved
};
void EncodeServerInfo(const ServerInfo& info, std::span<uint8_t, kServerInfoSize> out);
// None when a text is not zero-terminated inside its field or the address part is malformed.
std::optional<ServerInfo> DecodeServerInfo(std::span<const uint8_t, kServerInfoSize> in);

// Game and player descriptions are kept as their bytes; these are their field offsets.
inline constexpr size_t kNameSize = 32;
namespace game_desc {
inline constexpr size_t kId = 0, kName = 4, kPlayers = 36, kMaxPlayers = 40, kExtraLength = 44;
inline constexpr size_t kHeader = 48;
}  // namespace game_desc
namespace player_desc {
inline constexpr size_t kGameId = 0, kPlayerId = 4, kName = 8, kKey = 40, kExtraLength = 56;
inline constexpr size_t kHeader = 60;
inline constexpr size_t kKeySize = 16;
}  // namespace player_desc

// The length of the description at the start of `bytes` (header plus extra), or none when it does
// not fit in `bytes` or its name is not zero-terminated.
std::optional<size_t> GameDescLength(std::span<const uint8_t> bytes);
std::optional<size_t> PlayerDescLength(std::span<const uint8_t> bytes);

// Largest descriptions a request can carry.
inline constexpr size_t kMaxNewGameDesc = kMaxPayload - 4;
inline constexpr size_t kMaxJoinPlayerDesc = kMaxPayload - 12;

// The data pack's byte sum: all bytes added, wrapping at 32 bits.
uint32_t ByteSum(std::span<const uint8_t> bytes);

bool SameAddress(const sockaddr_in& a, const sockaddr_in& b);
bool SameHost(const sockaddr_in& a, const sockaddr_in& b);
sockaddr_in MakeAddress(uint32_t hostOrderIp, uint16_t port);

}  // namespace lanpost
