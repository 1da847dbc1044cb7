#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "netlib/fault_seam.h"
#include "netlib/lanpost.h"
#include "netlib/messages.h"
#include "netlib/tests/test_support.h"

namespace lanpost {
namespace {

using namespace test;

// Runs `stop` and reports whether it returned within a generous bound.
bool ReturnsInTime(const std::function<void()>& stop) {
    auto done = std::async(std::launch::async, stop);
    return done.wait_for(20s) == std::future_status::ready;
}

struct Lobby {
    explicit Lobby(uint16_t port) : server(StartLoopbackServer(port)) {
        const auto info = LoopbackServerInfo(port);
        for (auto& [client, desc] : players) {
            client = net_client_init(0, port, nullptr, 0);
            net_client_connect(client, info.data());
            desc = PlayerDescBytes(0, "p");
        }
        net_client_game_create(players[0].first, GameDescBytes("stol", 4).data(), players[0].second.data());
        PutU32(&players[1].second[player_desc::kGameId], GetU32(&players[0].second[player_desc::kGameId]));
        net_client_game_join(players[1].first, players[1].second.data());
    }
    NetServer* server;
    std::array<std::pair<NetClient*, std::vector<uint8_t>>, 2> players;
};

TEST(Shutdown, ReturnsWhileTrafficFlows) {
    QuickTunables tunables;
    const uint16_t port = FreePort();
    Lobby lobby(port);
    ASSERT_NE(lobby.server, nullptr);
    const uint32_t target = PlayerIdOf(lobby.players[1].second);

    std::atomic<bool> flooding{true};
    std::thread messages([&] {
        const char text[900] = {};
        while (flooding) net_client_send_message(lobby.players[0].first, target, text, sizeof text);
    });
    std::thread hellos([&] {
        RawPeer peer;
        NetPacket hello;
        MakeEmpty(hello, MessageType::Hello);
        while (flooding) peer.Send(hello, MakeAddress(INADDR_LOOPBACK, port));
    });
    std::this_thread::sleep_for(300ms);

    EXPECT_TRUE(ReturnsInTime([&] { net_server_done(lobby.server); })) << "server";
    EXPECT_TRUE(ReturnsInTime([&] { net_client_done(lobby.players[1].first); })) << "receiving client";
    flooding = false;
    messages.join();
    hellos.join();
    EXPECT_TRUE(ReturnsInTime([&] { net_client_done(lobby.players[0].first); })) << "sending client";
}

TEST(Shutdown, ReturnsWhenNothingGetsThrough) {
    QuickTunables tunables;
    SetFaultPlan(FaultPlan{.dropChance = 1});
    const uint16_t port = FreePort();
    NetServer* server = StartLoopbackServer(port);
    ASSERT_NE(server, nullptr);
    NetClient* client = net_client_init(0, port, nullptr, 0);
    ASSERT_EQ(net_client_connect(client, LoopbackServerInfo(port).data()), nullptr);
    for (int i = 0; i < 100; ++i) net_client_send_message(client, 0, "x", 1);
    SetFaultPlan(std::nullopt);

    EXPECT_TRUE(ReturnsInTime([&] { net_client_done(client); }));
    EXPECT_TRUE(ReturnsInTime([&] { net_server_done(server); }));
}

TEST(Shutdown, ClientOutlivesItsServer) {
    QuickTunables tunables;
    const uint16_t port = FreePort();
    Lobby lobby(port);
    ASSERT_NE(lobby.server, nullptr);
    net_server_done(lobby.server);
    for (int i = 0; i < 1000; ++i) net_client_send_message(lobby.players[0].first, 1, "x", 1);
    for (auto& [client, desc] : lobby.players) {
        EXPECT_TRUE(ReturnsInTime([client = client] { net_client_done(client); }));
    }
}

}  // namespace
}  // namespace lanpost
