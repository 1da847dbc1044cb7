// The client's handling of what a server sends: a client connected to a stand-in server on 127.0.0.1
// takes the input as a run of datagrams, then must still answer an ECHO and give sound results to
// every call that reads what arrived. The first byte picks the request left waiting meanwhile (none,
// a game list, a join); then each datagram is [how][size, 2 bytes][bytes], `how` bit 0 filling in
// the checksum.
#include <cstring>
#include <future>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/udp_peer.h"
#include "netlib/lanpost.h"
#include "netlib/messages.h"
#include "netlib/tunables.h"

namespace {

using namespace lanpost;
using namespace std::chrono_literals;
using zarna::fuzz::Require;
using zarna::fuzz::UdpPeer;

constexpr int32_t kListSlots = 4;
constexpr int32_t kPlayerSlots = 300;

std::vector<uint8_t> ServerInfoOf(uint16_t port) {
    std::vector<uint8_t> info(kServerInfoSize);
    EncodeServerInfo(ServerInfo{"127.0.0.1", "stand-in", MakeAddress(INADDR_LOOPBACK, port)},
                     std::span<uint8_t, kServerInfoSize>(info.data(), kServerInfoSize));
    return info;
}

std::vector<uint8_t> PlayerDesc() {
    std::vector<uint8_t> desc(LANPOST_DESC_SLOT_SIZE, 0);
    std::memcpy(&desc[player_desc::kName], "Ala", 3);
    return desc;
}

// The request's reply port, once the stand-in server has it.
std::optional<uint16_t> AwaitRequest(const UdpPeer& server, MessageType type) {
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < until) {
        const auto packet = server.Receive(50ms);
        if (!packet || packet->Type() != type) continue;
        return GetReplyPort(packet->Payload() + (type == MessageType::GamesReq ? 4 : 0));
    }
    return std::nullopt;
}

void SendFixed(const UdpPeer& server, NetPacket& packet, const sockaddr_in& to) {
    packet.WriteChecksum();
    server.Send(packet.Datagram(), to);
}

// Everything the calls that read arrivals give must fit what they were given.
void Drain(NetClient* client) {
    static std::vector<uint8_t> players(size_t{kPlayerSlots} * LANPOST_DESC_SLOT_SIZE);
    int32_t count = kPlayerSlots, total = 0, started = 0;
    Require(!net_client_player_list(client, &count, players.data(), &total, &started),
            "the player list reads");
    Require(count >= 0 && count <= kPlayerSlots && count <= total && (started == 0 || started == 1),
            "the player list fits");
    for (int32_t i = 0; i < count; ++i) {
        const auto length =
            PlayerDescLength({&players[size_t(i) * LANPOST_DESC_SLOT_SIZE], LANPOST_DESC_SLOT_SIZE});
        Require(length.has_value(), "a listed player is a sound description");
    }
    uint8_t buffer[2048];
    for (int i = 0; i < 300; ++i) {
        uint32_t sender = 0;
        int32_t length = sizeof buffer;
        const char* error = net_client_recv_message(client, &sender, buffer, &length);
        if (error || length == 0) break;
        Require(length > 0 && length <= int32_t(sizeof buffer), "a message fits its buffer");
    }
    for (int i = 0; i < 300; ++i) {
        uint32_t sender = 0;
        int32_t length = 100;
        const char* error = net_client_read(client, &sender, buffer, &length);
        if (error || length == 0) break;
        Require(length > 0 && length <= 100, "game data fits its buffer");
    }
    int32_t packLength = 0;
    Require(!net_client_get_datapack(client, nullptr, 0, &packLength), "the data pack length reads");
    Require(packLength >= 0, "the data pack length is sound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quick = [] {
        Tunables tunables = CurrentTunables();
        tunables.replyWait = 200ms;
        tunables.leavePause = 0ms;
        SetTunables(tunables);
        return true;
    }();
    (void)quick;
    static UdpPeer server;
    static const std::vector<uint8_t> info = ServerInfoOf(server.Port());
    static uint32_t round = 0;
    if (size == 0) return 0;

    NetClient* client = net_client_init(0, server.Port(), nullptr, 0);
    Require(client && !net_client_connect(client, info.data()), "the client connects");

    auto packet = std::make_unique<NetPacket>();
    std::future<void> waiting;
    std::optional<uint16_t> replyPort;
    int32_t listed = kListSlots;
    std::vector<uint8_t> slots(size_t{kListSlots} * LANPOST_DESC_SLOT_SIZE, 0xEE);
    std::vector<uint8_t> joining = PlayerDesc();
    switch (data[0] % 3) {
        case 0:
        case 1:
            waiting =
                std::async(std::launch::async, [&] { net_client_game_list(client, &listed, slots.data()); });
            replyPort = AwaitRequest(server, MessageType::GamesReq);
            if (data[0] % 3 == 0 && replyPort) {
                MakeGameDesc(*packet, {}, kLastOfReply);
                SendFixed(server, *packet, MakeAddress(INADDR_LOOPBACK, *replyPort));
                waiting.wait();
            }
            break;
        case 2:
            waiting = std::async(std::launch::async, [&] { net_client_game_join(client, joining.data()); });
            replyPort = AwaitRequest(server, MessageType::JoinGameReq);
            break;
    }
    Require(replyPort.has_value(), "the client's request names its reply port");
    const sockaddr_in to = MakeAddress(INADDR_LOOPBACK, *replyPort);

    size_t at = 1;
    while (at + 3 <= size) {
        const uint8_t how = data[at];
        const size_t length = std::min<size_t>(GetU16(data + at + 1), std::min(kMaxDatagram, size - at - 3));
        at += 3;
        packet->bytes.fill(0);
        std::memcpy(packet->bytes.data(), data + at, length);
        at += length;
        if (length >= kHeaderSize && (how & 1) && HeaderAcceptable({packet->bytes.data(), length})) {
            packet->WriteChecksum();
        }
        server.Send({packet->bytes.data(), length}, to);
    }

    // Whatever came before, the client still answers.
    const uint32_t value = ++round;
    uint8_t echo[4];
    PutU32(echo, value);
    packet->bytes.fill(0);
    MakeEcho(*packet, MessageType::Echo, echo);
    SendFixed(server, *packet, to);
    bool answered = false;
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!answered && std::chrono::steady_clock::now() < until) {
        const auto reply = server.Receive(100ms);
        answered = reply && reply->Type() == MessageType::Hoho && reply->Size() == 4 &&
                   GetU32(reply->Payload()) == value;
    }
    Require(answered, "the client answers an ECHO after the input");
    // A request still waiting is ended at once.
    if (data[0] % 3 == 1) MakeGameDesc(*packet, {}, kLastOfReply);
    if (data[0] % 3 == 2) MakeDenial(*packet, MessageType::JoinGameDenied, "koniec");
    if (data[0] % 3 != 0) SendFixed(server, *packet, to);
    if (waiting.valid()) waiting.wait();
    Require(listed >= 0 && listed <= kListSlots, "the game list fits its slots");
    for (int32_t i = 0; i < kListSlots; ++i) {
        const std::span<const uint8_t> slot(&slots[size_t(i) * LANPOST_DESC_SLOT_SIZE],
                                            LANPOST_DESC_SLOT_SIZE);
        if (i < listed && data[0] % 3 == 1)
            Require(GameDescLength(slot).has_value(), "a listed game is sound");
    }
    Drain(client);
    net_client_done(client);
    while (server.Receive(0ms)) {
    }
    return 0;
}
