// One server and four players in one process, every datagram of game data exposed to seeded loss,
// duplication and reordering: each player must receive every other player's packets exactly once,
// in order and unchanged.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <thread>

#include "netlib/fault_seam.h"
#include "netlib/lanpost.h"
#include "netlib/tests/test_support.h"

namespace lanpost {
namespace {

using namespace test;
using Packet = std::vector<uint8_t>;

constexpr size_t kPlayers = 4;
constexpr size_t kFramesEach = 700;
constexpr size_t kPacketData = 1020;

// What one player writes: frames of 1..2040 bytes, each written and flushed on its own.
std::vector<Packet> FramesOf(size_t player) {
    std::mt19937 random(1000 + static_cast<uint32_t>(player));
    std::vector<Packet> frames;
    for (size_t i = 0; i < kFramesEach; ++i) {
        const size_t limit = random() % 10 == 0 ? 2 * kPacketData : kPacketData;
        Packet frame(1 + random() % limit);
        for (auto& byte : frame) byte = static_cast<uint8_t>(random());
        frames.push_back(std::move(frame));
    }
    return frames;
}

// The packets a frame fills: full ones first.
std::vector<Packet> PacketsOf(const std::vector<Packet>& frames) {
    std::vector<Packet> packets;
    for (const auto& frame : frames) {
        for (size_t at = 0; at < frame.size(); at += kPacketData) {
            packets.emplace_back(frame.begin() + at,
                                 frame.begin() + std::min(frame.size(), at + kPacketData));
        }
    }
    return packets;
}

struct FaultGuard {
    explicit FaultGuard(const FaultPlan& plan) { SetFaultPlan(plan); }
    ~FaultGuard() { SetFaultPlan(std::nullopt); }
};

TEST(GameDataSoak, EveryPacketArrivesOnceAndInOrderDespiteFaults) {
    Tunables quick = QuickTunables::Quick();
    quick.gameData = {.resend = 30ms, .ackDelay = 10ms, .giveUp = 30000ms};
    QuickTunables tunables(quick);
    constexpr uint32_t kGameDataTypes = (1u << 13) | (1u << 14) | (1u << 15);
    FaultGuard faults(FaultPlan{.dropChance = 0.1,
                                .duplicateChance = 0.05,
                                .reorderChance = 0.1,
                                .seed = 7,
                                .typeMask = kGameDataTypes});

    const uint16_t port = FreePort();
    NetServer* server = StartLoopbackServer(port);
    ASSERT_NE(server, nullptr);
    {
        std::array<std::unique_ptr<Player>, kPlayers> players;
        for (size_t i = 0; i < kPlayers; ++i) {
            players[i] = std::make_unique<Player>(port, "gracz" + std::to_string(i));
        }
        ASSERT_EQ(players[0]->Create("stol", kPlayers), "(null)");
        for (size_t i = 1; i < kPlayers; ++i) ASSERT_EQ(players[i]->Join(players[0]->GameId()), "(null)");

        std::map<uint32_t, size_t> playerOfId;
        std::array<std::vector<Packet>, kPlayers> frames, expected;
        for (size_t i = 0; i < kPlayers; ++i) {
            playerOfId[players[i]->Id()] = i;
            frames[i] = FramesOf(i);
            expected[i] = PacketsOf(frames[i]);
        }

        // received[reader][writer]: the packets in the order they were read.
        std::array<std::array<std::vector<Packet>, kPlayers>, kPlayers> received;
        std::array<std::string, kPlayers> failures;
        const auto play = [&](size_t me) {
            NetClient* client = players[me]->client;
            size_t expectedTotal = 0;
            for (size_t other = 0; other < kPlayers; ++other) {
                if (other != me) expectedTotal += expected[other].size();
            }
            size_t readTotal = 0;
            const auto readWaiting = [&] {
                Packet buffer(2 * kPacketData);
                for (;;) {
                    uint32_t sender = 0;
                    int32_t length = static_cast<int32_t>(buffer.size());
                    if (const char* error = net_client_read(client, &sender, buffer.data(), &length)) {
                        failures[me] = error;
                        return false;
                    }
                    if (length == 0) return true;
                    const auto writer = playerOfId.find(sender);
                    if (writer == playerOfId.end() || writer->second == me) {
                        failures[me] = "a packet from sender " + std::to_string(sender);
                        return false;
                    }
                    received[me][writer->second].emplace_back(buffer.begin(), buffer.begin() + length);
                    ++readTotal;
                }
            };
            for (const auto& frame : frames[me]) {
                if (const char* error =
                        net_client_write(client, frame.data(), static_cast<int32_t>(frame.size()))) {
                    failures[me] = error;
                    return;
                }
                net_client_write(client, nullptr, 0);
                if (!readWaiting()) return;
            }
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (readTotal < expectedTotal && std::chrono::steady_clock::now() < deadline) {
                if (!readWaiting()) return;
                std::this_thread::sleep_for(2ms);
            }
        };
        std::vector<std::thread> threads;
        for (size_t i = 0; i < kPlayers; ++i) threads.emplace_back(play, i);
        for (auto& thread : threads) thread.join();

        for (size_t reader = 0; reader < kPlayers; ++reader) {
            EXPECT_EQ(failures[reader], "") << "player " << reader;
            for (size_t writer = 0; writer < kPlayers; ++writer) {
                if (writer == reader) continue;
                const auto& got = received[reader][writer];
                const auto& want = expected[writer];
                size_t same = 0;
                while (same < got.size() && same < want.size() && got[same] == want[same]) ++same;
                EXPECT_TRUE(same == got.size() && same == want.size())
                    << "player " << reader << " from player " << writer << ": " << got.size() << " of "
                    << want.size() << " packets read, the first " << same << " as written";
            }
        }
    }
    net_server_done(server);
}

}  // namespace
}  // namespace lanpost
