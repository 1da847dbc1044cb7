// The server's request handling: a fresh server on 127.0.0.1 takes the input as a run of datagrams
// from three peers, then must still answer an ECHO. Each datagram is [peer][how][size, 2 bytes][bytes];
// `how` bit 0 fills in the checksum, bit 1 puts the sending peer's port into the reply-port word.
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/udp_peer.h"
#include "netlib/lanpost.h"
#include "netlib/messages.h"

namespace {

using namespace lanpost;
using namespace std::chrono_literals;
using zarna::fuzz::UdpPeer;

constexpr int kPeers = 3;

int32_t ChooseLoopback(int32_t count, const char* const* addresses, void*) {
    for (int32_t i = 0; i < count; ++i) {
        if (std::strcmp(addresses[i], "127.0.0.1") == 0) return i;
    }
    return 0;
}

void PutPeerPort(NetPacket& packet, uint16_t port) {
    const size_t at = packet.Type() == MessageType::GamesReq ? 4 : 0;
    if (packet.Size() >= at + 4) PutU32BigEndian(packet.Payload() + at, port);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const uint16_t port = zarna::fuzz::FreeUdpPort();
    static UdpPeer peers[kPeers];
    static const std::vector<uint8_t> dataPack(3000, 0x5A);
    static uint32_t round = 0;
    const std::string dumpFolder = zarna::fuzz::Scratch().Path().string();

    NetServer* server =
        net_server_init(LANPOST_SERVER_DUMP, port, 4, dataPack.data(), static_cast<int32_t>(dataPack.size()),
                        dumpFolder.c_str(), ChooseLoopback, nullptr);
    zarna::fuzz::Require(server != nullptr, "the server starts");
    const sockaddr_in to = MakeAddress(INADDR_LOOPBACK, port);

    auto packet = std::make_unique<NetPacket>();
    size_t at = 0;
    while (at + 4 <= size) {
        const UdpPeer& peer = peers[data[at] % kPeers];
        const uint8_t how = data[at + 1];
        const size_t length = std::min<size_t>(GetU16(data + at + 2), std::min(kMaxDatagram, size - at - 4));
        at += 4;
        packet->bytes.fill(0);
        std::memcpy(packet->bytes.data(), data + at, length);
        at += length;
        if (length >= kHeaderSize && (how & 2)) PutPeerPort(*packet, peer.Port());
        if (length >= kHeaderSize && (how & 1) && HeaderAcceptable({packet->bytes.data(), length})) {
            packet->WriteChecksum();
        }
        peer.Send({packet->bytes.data(), length}, to);
    }

    // Whatever came before, the server still answers.
    const uint32_t value = ++round;
    packet->bytes.fill(0);
    uint8_t echo[4];
    PutU32(echo, value);
    MakeEcho(*packet, MessageType::Echo, echo);
    packet->WriteChecksum();
    peers[0].Send(packet->Datagram(), to);
    bool answered = false;
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!answered && std::chrono::steady_clock::now() < until) {
        const auto reply = peers[0].Receive(100ms);
        answered = reply && reply->Type() == MessageType::Hoho && reply->Size() == 4 &&
                   GetU32(reply->Payload()) == value;
    }
    zarna::fuzz::Require(answered, "the server answers an ECHO after the input");
    net_server_done(server);
    for (const UdpPeer& peer : peers) {
        while (peer.Receive(0ms)) {
        }
    }
    return 0;
}
