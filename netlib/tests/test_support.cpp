#include "netlib/tests/test_support.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "netlib/messages.h"

namespace lanpost::test {

uint16_t FreePort() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any = MakeAddress(INADDR_ANY, 0);
    bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof any);
    socklen_t length = sizeof any;
    getsockname(fd, reinterpret_cast<sockaddr*>(&any), &length);
    close(fd);
    return ntohs(any.sin_port);
}

std::vector<uint8_t> GameDescBytes(const std::string& name, uint32_t maxPlayers, std::vector<uint8_t> extra) {
    std::vector<uint8_t> desc(1024, 0);
    std::memcpy(&desc[game_desc::kName], name.data(), std::min<size_t>(name.size(), 31));
    PutU32(&desc[game_desc::kMaxPlayers], maxPlayers);
    PutU32(&desc[game_desc::kExtraLength], static_cast<uint32_t>(extra.size()));
    std::copy(extra.begin(), extra.end(), desc.begin() + game_desc::kHeader);
    return desc;
}

std::vector<uint8_t> PlayerDescBytes(uint32_t gameId, const std::string& name, uint8_t keyByte,
                                     std::vector<uint8_t> extra) {
    std::vector<uint8_t> desc(1024, 0);
    PutU32(&desc[player_desc::kGameId], gameId);
    PutU32(&desc[player_desc::kPlayerId], 0xDEADBEEF);
    std::memcpy(&desc[player_desc::kName], name.data(), std::min<size_t>(name.size(), 31));
    std::fill_n(&desc[player_desc::kKey], player_desc::kKeySize, keyByte);
    PutU32(&desc[player_desc::kExtraLength], static_cast<uint32_t>(extra.size()));
    std::copy(extra.begin(), extra.end(), desc.begin() + player_desc::kHeader);
    return desc;
}

uint32_t PlayerIdOf(const std::vector<uint8_t>& desc) { return GetU32(&desc[player_desc::kPlayerId]); }

std::string NameOf(const uint8_t* desc, size_t nameOffset) {
    return std::string(reinterpret_cast<const char*>(desc + nameOffset),
                       strnlen(reinterpret_cast<const char*>(desc + nameOffset), kNameSize));
}

std::vector<uint8_t> LoopbackServerInfo(uint16_t port) {
    std::vector<uint8_t> info(kServerInfoSize);
    EncodeServerInfo(ServerInfo{"localhost", "test server", MakeAddress(INADDR_LOOPBACK, port)},
                     std::span<uint8_t, kServerInfoSize>(info.data(), kServerInfoSize));
    return info;
}

Tunables QuickTunables::Quick() {
    Tunables quick;
    quick.replyWait = 1500ms;
    quick.leavePause = 50ms;
    return quick;
}

QuickTunables::QuickTunables() : QuickTunables(Quick()) {}

QuickTunables::QuickTunables(const Tunables& tunables) : saved_(CurrentTunables()) { SetTunables(tunables); }

QuickTunables::~QuickTunables() { SetTunables(saved_); }

NetServer* StartLoopbackServer(uint16_t port, uint32_t maxGames, uint32_t flags, const char* dumpFolder,
                               const std::vector<uint8_t>& dataPack) {
    const auto chooseLoopback = [](int32_t count, const char* const* addresses, void*) -> int32_t {
        for (int32_t i = 0; i < count; ++i) {
            if (std::strcmp(addresses[i], "127.0.0.1") == 0) return i;
        }
        return 0;
    };
    return net_server_init(flags, port, static_cast<int32_t>(maxGames), dataPack.data(),
                           static_cast<int32_t>(dataPack.size()), dumpFolder, chooseLoopback, nullptr);
}

std::string TextOrNull(const char* text) { return text ? text : "(null)"; }

Player::Player(uint16_t port, const std::string& name, uint8_t key, const std::vector<uint8_t>& dataPack)
    : client(net_client_init(0, port, dataPack.data(), static_cast<int32_t>(dataPack.size()))),
      desc(PlayerDescBytes(0, name, key)) {
    const auto info = LoopbackServerInfo(port);
    EXPECT_EQ(net_client_connect(client, info.data()), nullptr);
}

Player::~Player() { net_client_done(client); }

std::string Player::Create(const std::string& gameName, uint32_t maxPlayers) {
    return TextOrNull(
        net_client_game_create(client, GameDescBytes(gameName, maxPlayers).data(), desc.data()));
}

std::string Player::Join(uint32_t gameId) {
    PutU32(&desc[player_desc::kGameId], gameId);
    return TextOrNull(net_client_game_join(client, desc.data()));
}

std::vector<std::string> Player::Names(int32_t* started) {
    constexpr size_t kSlot = LANPOST_DESC_SLOT_SIZE;
    std::vector<uint8_t> slots(8 * kSlot);
    int32_t count = 8, total = 0, startedFlag = 0;
    EXPECT_EQ(net_client_player_list(client, &count, slots.data(), &total, &startedFlag), nullptr);
    EXPECT_EQ(count, total);
    std::vector<std::string> names;
    for (int32_t i = 0; i < count; ++i) names.push_back(NameOf(&slots[i * kSlot], player_desc::kName));
    if (started) *started = startedFlag;
    return names;
}

bool Player::Knows(std::vector<std::string> expected) {
    std::sort(expected.begin(), expected.end());
    return WaitUntil([&] {
        auto names = Names();
        std::sort(names.begin(), names.end());
        return names == expected;
    });
}

RawPeer::RawPeer(const char* address, uint16_t port) : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    inet_pton(AF_INET, address, &at.sin_addr);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) throw std::runtime_error("bind failed");
    socklen_t length = sizeof address_;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address_), &length);
}

RawPeer::~RawPeer() { close(fd_); }

void RawPeer::SendBytes(const std::vector<uint8_t>& bytes, const sockaddr_in& to) {
    sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

void RawPeer::Send(NetPacket packet, const sockaddr_in& to) {
    packet.WriteChecksum();
    const auto datagram = packet.Datagram();
    SendBytes({datagram.begin(), datagram.end()}, to);
}

std::optional<NetPacket> RawPeer::Receive(std::chrono::milliseconds wait) {
    pollfd waiting{fd_, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(wait.count())) <= 0) return std::nullopt;
    NetPacket packet;
    socklen_t length = sizeof packet.peer;
    const ssize_t received = recvfrom(fd_, packet.bytes.data(), packet.bytes.size(), 0,
                                      reinterpret_cast<sockaddr*>(&packet.peer), &length);
    if (received < static_cast<ssize_t>(kHeaderSize)) return std::nullopt;
    return packet;
}

std::vector<NetPacket> RawPeer::Drain(std::chrono::milliseconds wait) {
    std::vector<NetPacket> all;
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        auto packet = Receive(std::max(left, 1ms));
        if (packet) all.push_back(*packet);
    }
    return all;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

}  // namespace lanpost::test

namespace lanpost::test {

std::unique_ptr<Server> StartTestServer(uint16_t port, uint32_t maxGames, uint32_t flags,
                                        const std::string& dumpPath, std::span<const uint8_t> dataPack) {
    ServerOptions options;
    options.dataPack = dataPack;
    options.flags = flags;
    options.port = port;
    options.maxGames = maxGames;
    options.dumpPath = dumpPath;
    options.chooseAddress = [](const std::vector<in_addr>& addresses) -> size_t {
        for (size_t i = 0; i < addresses.size(); ++i) {
            if (addresses[i].s_addr == htonl(INADDR_LOOPBACK)) return i;
        }
        return 0;
    };
    return Server::Start(options);
}

std::optional<NetPacket> FakeClient::Next(MessageType type, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        auto packet = in.Receive(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::max(end - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration(1ms))));
        if (packet && packet->Type() == type) return packet;
    }
    return std::nullopt;
}

std::optional<uint32_t> FakeClient::CreateGame(const std::string& name, uint32_t maxPlayers) {
    NetPacket p;
    MakeNewGameReq(p, in.Port(), {GameDescBytes(name, maxPlayers).data(), game_desc::kHeader});
    Send(p);
    const auto reply = Next(MessageType::NewGameOk);
    return reply ? ReadWord(*reply) : std::nullopt;
}

void FakeClient::SendJoin(uint32_t gameId, const std::string& name, uint8_t key, uint32_t packLength,
                          uint32_t packSum) {
    NetPacket p;
    MakeJoinGameReq(p, in.Port(), packLength, packSum,
                    {PlayerDescBytes(gameId, name, key).data(), player_desc::kHeader});
    Send(p);
}

std::variant<uint32_t, std::string> FakeClient::Join(uint32_t gameId, const std::string& name, uint8_t key,
                                                     uint32_t packLength, uint32_t packSum) {
    SendJoin(gameId, name, key, packLength, packSum);
    const auto end = std::chrono::steady_clock::now() + 1000ms;
    while (std::chrono::steady_clock::now() < end) {
        auto packet = in.Receive(100ms);
        if (!packet) continue;
        if (packet->Type() == MessageType::JoinGameOk) return *ReadWord(*packet);
        if (packet->Type() == MessageType::JoinGameDenied) return ReadDenial(*packet, 1023);
        if (packet->Type() == MessageType::PlayerList) entries.push_back(*packet);
    }
    return std::string("no answer");
}

uint32_t FakeClient::JoinOk(uint32_t gameId, const std::string& name, uint8_t key, uint32_t packLength,
                            uint32_t packSum) {
    const auto answer = Join(gameId, name, key, packLength, packSum);
    EXPECT_TRUE(std::holds_alternative<uint32_t>(answer)) << name << ": " << std::get<std::string>(answer);
    return std::holds_alternative<uint32_t>(answer) ? std::get<uint32_t>(answer) : kAllPlayers;
}

std::vector<std::string> FakeClient::ListedNames(std::chrono::milliseconds wait) {
    for (const auto& packet : in.Drain(wait)) {
        if (packet.Type() == MessageType::PlayerList) entries.push_back(packet);
    }
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(NameOf(entry.Payload(), player_desc::kName));
    entries.clear();
    return names;
}

std::vector<MessageType> FakeClient::TypesReceived(std::chrono::milliseconds wait) {
    std::vector<MessageType> types;
    for (const auto& packet : in.Drain(wait)) types.push_back(packet.Type());
    return types;
}

}  // namespace lanpost::test
