#include "netlib/wire.h"

#include <cstring>

namespace lanpost {
namespace {

constexpr const char* kTypeNames[] = {
    "ECHO",           "HOHO",      "HELLO",        "WELCOME",       "NEWGAME_REQ", "NEWGAME_OK",
    "NEWGAME_DENIED", "GAMES_REQ", "GAME_DESC",    "JOINGAME_REQ",  "JOINGAME_OK", "JOINGAME_DENIED",
    "PLAYER_LIST",    "GAMEDATA",  "GAMEDATA_ACK", "GAMEDATA_NACK", "STARTGAME",   "LEAVEGAME",
    "MESSAGE",        "DATAPACK",  "KICKBAN",      "QUIT",
};
static_assert(std::size(kTypeNames) == kLastMessageType + 1);

constexpr std::array<uint16_t, 256> MakeCrcTable() {
    std::array<uint16_t, 256> table{};
    for (unsigned top = 0; top < 256; ++top) {
        uint16_t crc = static_cast<uint16_t>(top << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc =
                (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
        }
        table[top] = crc;
    }
    return table;
}
constexpr std::array<uint16_t, 256> kCrcTable = MakeCrcTable();

bool Terminated(const uint8_t* field, size_t size) { return std::memchr(field, 0, size) != nullptr; }

std::string TextOf(const uint8_t* field, size_t size) {
    return std::string(reinterpret_cast<const char*>(field),
                       strnlen(reinterpret_cast<const char*>(field), size));
}

std::optional<size_t> DescLength(std::span<const uint8_t> bytes, size_t header, size_t extraLengthAt,
                                 size_t nameAt) {
    if (bytes.size() < header) return std::nullopt;
    const uint32_t extra = GetU32(bytes.data() + extraLengthAt);
    if (extra > bytes.size() - header) return std::nullopt;
    if (!Terminated(bytes.data() + nameAt, kNameSize)) return std::nullopt;
    return header + extra;
}

}  // namespace

const char* MessageTypeName(uint8_t type) { return kTypeNames[type]; }

uint16_t Crc16(std::span<const uint8_t> bytes) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : bytes) crc = static_cast<uint16_t>((crc << 8) ^ kCrcTable[((crc >> 8) ^ b) & 0xFF]);
    return crc;
}

void NetPacket::SetHeader(MessageType type, uint8_t sequence, uint8_t flags, uint16_t size) {
    bytes[2] = static_cast<uint8_t>(type);
    bytes[3] = sequence;
    bytes[4] = flags;
    PutU16(&bytes[5], size);
}

void NetPacket::CopyFrom(const NetPacket& other) {
    bytes = other.bytes;
    peer = other.peer;
    stamp = other.stamp;
}

void NetPacket::WriteChecksum() { PutU16(&bytes[0], Crc16(Datagram().subspan(2))); }

bool NetPacket::ChecksumMatches() const { return Checksum() == Crc16(Datagram().subspan(2)); }

bool HeaderAcceptable(std::span<const uint8_t> received) {
    if (received.size() < kHeaderSize) return false;
    if (received[2] > kLastMessageType) return false;
    const uint16_t size = GetU16(&received[5]);
    return size <= kMaxPayload && received.size() >= kHeaderSize + size;
}

void PutSocketAddress(uint8_t* at, const sockaddr_in& address) {
    std::memset(at, 0, kSocketAddressSize);
    PutU16(at, AF_INET);
    const uint16_t port = ntohs(address.sin_port);
    at[2] = static_cast<uint8_t>(port >> 8);
    at[3] = static_cast<uint8_t>(port);
    PutU32BigEndian(at + 4, ntohl(address.sin_addr.s_addr));
}

std::optional<sockaddr_in> GetSocketAddress(const uint8_t* at) {
    if (GetU16(at) != AF_INET) return std::nullopt;
    return MakeAddress(GetU32BigEndian(at + 4), static_cast<uint16_t>((at[2] << 8) | at[3]));
}

void PutReplyPort(uint8_t* at, uint16_t port) { PutU32BigEndian(at, port); }

std::optional<uint16_t> GetReplyPort(const uint8_t* at) {
    const uint32_t port = GetU32BigEndian(at);
    if (port == 0 || port > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(port);
}

namespace {
constexpr size_t kInfoRecordSize = 0, kInfoHost = 4, kInfoName = 260, kInfoAddressLength = 516,
                 kInfoAddress = 520;
}

void EncodeServerInfo(const ServerInfo& info, std::span<uint8_t, kServerInfoSize> out) {
    std::memset(out.data(), 0, out.size());
    PutU32(&out[kInfoRecordSize], kServerInfoSize);
    std::memcpy(&out[kInfoHost], info.host.data(), std::min(info.host.size(), kServerTextSize - 1));
    std::memcpy(&out[kInfoName], info.name.data(), std::min(info.name.size(), kServerTextSize - 1));
    if (info.address) {
        PutU32(&out[kInfoAddressLength], kSocketAddressSize);
        PutSocketAddress(&out[kInfoAddress], *info.address);
    }
}

std::optional<ServerInfo> DecodeServerInfo(std::span<const uint8_t, kServerInfoSize> in) {
    if (!Terminated(&in[kInfoHost], kServerTextSize) || !Terminated(&in[kInfoName], kServerTextSize)) {
        return std::nullopt;
    }
    ServerInfo info{TextOf(&in[kInfoHost], kServerTextSize), TextOf(&in[kInfoName], kServerTextSize), {}};
    const uint32_t addressLength = GetU32(&in[kInfoAddressLength]);
    if (addressLength == kSocketAddressSize) {
        info.address = GetSocketAddress(&in[kInfoAddress]);
        if (!info.address) return std::nullopt;
    } else if (addressLength != 0) {
        return std::nullopt;
    }
    return info;
}

std::optional<size_t> GameDescLength(std::span<const uint8_t> bytes) {
    return DescLength(bytes, game_desc::kHeader, game_desc::kExtraLength, game_desc::kName);
}

std::optional<size_t> PlayerDescLength(std::span<const uint8_t> bytes) {
    return DescLength(bytes, player_desc::kHeader, player_desc::kExtraLength, player_desc::kName);
}

uint32_t ByteSum(std::span<const uint8_t> bytes) {
    uint32_t sum = 0;
    for (uint8_t b : bytes) sum += b;
    return sum;
}

bool SameAddress(const sockaddr_in& a, const sockaddr_in& b) {
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

bool SameHost(const sockaddr_in& a, const sockaddr_in& b) { return a.sin_addr.s_addr == b.sin_addr.s_addr; }

sockaddr_in MakeAddress(uint32_t hostOrderIp, uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(hostOrderIp);
    return address;
}

}  // namespace lanpost
