#include "netlib/client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "netlib/errors.h"
#include "netlib/lanpost.h"
#include "netlib/messages.h"
#include "netlib/tests/test_support.h"

namespace lanpost {
namespace {

using namespace test;

class ClientTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(server_, nullptr); }
    void TearDown() override { net_server_done(server_); }

    QuickTunables tunables_;
    uint16_t port_ = FreePort();
    NetServer* server_ = StartLoopbackServer(port_);
};

TEST_F(ClientTest, CreateListJoinAndStart) {
    Player anna(port_, "Anna"), bolek(port_, "Bolek");
    ASSERT_EQ(anna.Create("stol"), "(null)");
    EXPECT_EQ(anna.GameId(), 0u);
    EXPECT_EQ(anna.Id(), 0u);

    std::vector<uint8_t> games(4 * kDescSlotSize);
    int32_t count = 4;
    ASSERT_EQ(net_client_game_list(bolek.client, &count, games.data()), nullptr);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(NameOf(games.data(), game_desc::kName), "stol");
    EXPECT_EQ(GetU32(&games[game_desc::kPlayers]), 1u);

    ASSERT_EQ(bolek.Join(GetU32(&games[game_desc::kId])), "(null)");
    EXPECT_EQ(bolek.Id(), 1u);
    ASSERT_TRUE(anna.Knows({"Bolek", "Anna"}));
    ASSERT_TRUE(bolek.Knows({"Bolek", "Anna"}));
    EXPECT_EQ(anna.Names(), (std::vector<std::string>{"Bolek", "Anna"})) << "newest first";
    EXPECT_EQ(bolek.Names(), (std::vector<std::string>{"Anna", "Bolek"})) << "in the order the entries came";

    EXPECT_EQ(net_client_game_start(anna.client), nullptr);
    int32_t started = 0;
    EXPECT_TRUE(WaitUntil([&] {
        bolek.Names(&started);
        return started == 1;
    }));
    EXPECT_EQ(bolek.Join(anna.GameId()), ErrorText(NetError::GameAlreadyStarted));

    count = 4;
    ASSERT_EQ(net_client_game_list(bolek.client, &count, games.data()), nullptr);
    EXPECT_EQ(count, 0) << "a started game is not listed";
}

TEST_F(ClientTest, LeaveAbortKickAndBan) {
    Player anna(port_, "Anna"), bolek(port_, "Bolek", 0x42), celina(port_, "Celina");
    ASSERT_EQ(anna.Create("stol"), "(null)");
    ASSERT_EQ(bolek.Join(anna.GameId()), "(null)");
    ASSERT_EQ(celina.Join(anna.GameId()), "(null)");
    ASSERT_TRUE(anna.Knows({"Celina", "Bolek", "Anna"}));

    EXPECT_EQ(TextOrNull(net_client_player_kickban(celina.client, bolek.Id())),
              ErrorText(NetError::NotOwner));
    EXPECT_EQ(TextOrNull(net_client_player_kick(celina.client, bolek.Id())), ErrorText(NetError::NotOwner));
    EXPECT_EQ(TextOrNull(net_client_game_abort(celina.client)), ErrorText(NetError::NotOwner));

    EXPECT_EQ(net_client_player_kickban(anna.client, bolek.Id()), nullptr);
    EXPECT_TRUE(anna.Knows({"Celina", "Anna"}));
    EXPECT_EQ(bolek.Join(anna.GameId()), ErrorText(NetError::Banned));

    EXPECT_EQ(net_client_player_kick(celina.client, celina.Id()), nullptr) << "one's own id leaves";
    EXPECT_TRUE(anna.Knows({"Anna"}));
    ASSERT_EQ(celina.Join(anna.GameId()), "(null)");
    ASSERT_TRUE(celina.Knows({"Celina", "Anna"}));

    EXPECT_EQ(net_client_player_kick(anna.client, anna.Id()), nullptr) << "the owner's own id aborts";
    EXPECT_TRUE(celina.Knows({}));
    EXPECT_EQ(celina.Join(anna.GameId()), ErrorText(NetError::NoSuchGame));
}

TEST_F(ClientTest, CallsRefusedForWhatTheClientIsNot) {
    Player anna(port_, "Anna");
    EXPECT_EQ(TextOrNull(net_client_game_leave(anna.client)), ErrorText(NetError::NotJoined));
    EXPECT_EQ(TextOrNull(net_client_game_abort(anna.client)), ErrorText(NetError::NotJoined));
    EXPECT_EQ(TextOrNull(net_client_player_kick(anna.client, 3)), ErrorText(NetError::NotJoined));
    EXPECT_EQ(TextOrNull(net_client_player_kickban(anna.client, 3)), ErrorText(NetError::NotJoined));

    const auto info = LoopbackServerInfo(port_);
    EXPECT_EQ(TextOrNull(net_client_connect(anna.client, info.data())),
              ErrorText(NetError::AlreadyConnected));
    EXPECT_EQ(TextOrNull(net_client_connect(anna.client, nullptr)), ErrorText(NetError::InvalidParameter));
    EXPECT_EQ(TextOrNull(net_client_connect(nullptr, info.data())), ErrorText(NetError::InvalidObject));
    int32_t count = 3;
    EXPECT_EQ(TextOrNull(net_client_game_list(nullptr, &count, nullptr)), ErrorText(NetError::InvalidObject));
    EXPECT_EQ(TextOrNull(net_client_player_list(anna.client, &count, nullptr, nullptr, nullptr)),
              ErrorText(NetError::InvalidParameter));
    std::vector<uint8_t> servers(kServerInfoSize);
    EXPECT_EQ(TextOrNull(net_client_scanservers(anna.client, &count, servers.data(), 0)),
              ErrorText(NetError::InvalidParameter));
    EXPECT_EQ(count, 0);

    auto unterminated = GameDescBytes("g", 4);
    std::memset(&unterminated[game_desc::kName], 'x', kNameSize);
    EXPECT_EQ(TextOrNull(net_client_game_create(anna.client, unterminated.data(), anna.desc.data())),
              ErrorText(NetError::InvalidParameter));

    ASSERT_EQ(anna.Create("stol"), "(null)");
    EXPECT_EQ(net_client_game_leave(anna.client), nullptr);
    EXPECT_TRUE(anna.Knows({}));
}

TEST_F(ClientTest, MessagesReachTheirTarget) {
    Player anna(port_, "Anna"), bolek(port_, "Bolek");
    ASSERT_EQ(anna.Create("stol"), "(null)");
    ASSERT_EQ(bolek.Join(anna.GameId()), "(null)");

    const std::string text = "dzien dobry";
    EXPECT_EQ(
        net_client_send_message(anna.client, bolek.Id(), text.data(), static_cast<int32_t>(text.size())),
        nullptr);
    uint32_t sender = 99;
    char buffer[64];
    int32_t length = 0;
    ASSERT_TRUE(WaitUntil([&] {
        length = sizeof buffer;
        return net_client_recv_message(bolek.client, &sender, buffer, &length) == nullptr && length > 0;
    }));
    EXPECT_EQ(sender, anna.Id());
    EXPECT_EQ(std::string(buffer, length), text);

    const std::string twenty(20, 'z');
    net_client_send_message(anna.client, bolek.Id(), twenty.data(), 20);
    const char* result = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        length = 10;
        result = net_client_recv_message(bolek.client, &sender, buffer, &length);
        return result != nullptr || length > 0;
    }));
    EXPECT_EQ(TextOrNull(result), ErrorText(NetError::TooMuchData));
    EXPECT_EQ(std::string(buffer, 10), std::string(10, 'z'));
    length = sizeof buffer;
    EXPECT_EQ(net_client_recv_message(bolek.client, &sender, buffer, &length), nullptr);
    EXPECT_EQ(length, 0) << "the message that did not fit is gone";

    const std::vector<char> tooLong(1017, 'x');
    EXPECT_EQ(TextOrNull(net_client_send_message(anna.client, bolek.Id(), tooLong.data(), 1017)),
              ErrorText(NetError::TooMuchData));
}

TEST(ClientWithFakeServer, TakesAnswersOnlyFromItsServerAndCutsDenials) {
    Tunables shortWait = QuickTunables::Quick();
    shortWait.replyWait = 300ms;
    QuickTunables tunables(shortWait);
    RawPeer server;
    RawPeer impostor("127.0.0.2");
    NetClient* client = net_client_init(0, server.Port(), nullptr, 0);
    const auto info = LoopbackServerInfo(server.Port());
    ASSERT_EQ(net_client_connect(client, info.data()), nullptr);
    auto player = PlayerDescBytes(0, "Anna");
    const auto game = GameDescBytes("stol", 4);

    // The impostor answers at once; the client waits for its server and times out.
    std::thread answering([&] {
        const auto request = server.Receive();
        ASSERT_TRUE(request);
        NetPacket ok;
        MakeWord(ok, MessageType::NewGameOk, 5);
        impostor.Send(ok, MakeAddress(INADDR_LOOPBACK, ReadNewGameReq(*request)->replyPort));
    });
    EXPECT_EQ(TextOrNull(net_client_game_create(client, game.data(), player.data())),
              ErrorText(NetError::TimeOut));
    answering.join();

    std::thread denying([&] {
        const auto request = server.Receive();
        ASSERT_TRUE(request);
        NetPacket denial;
        MakeDenial(denial, MessageType::NewGameDenied, std::string(300, 'd').c_str());
        server.Send(denial, MakeAddress(INADDR_LOOPBACK, ReadNewGameReq(*request)->replyPort));
    });
    EXPECT_EQ(TextOrNull(net_client_game_create(client, game.data(), player.data())), std::string(255, 'd'));
    denying.join();

    EXPECT_EQ(TextOrNull(net_client_game_join(client, player.data())), ErrorText(NetError::ConnectionLost));
    int joinRequests = 0;
    for (const auto& packet : server.Drain(200ms)) joinRequests += packet.Type() == MessageType::JoinGameReq;
    EXPECT_EQ(joinRequests, 3) << "three attempts before giving up";
    net_client_done(client);
}

// A game list asked for with no room ends only with the last description of its reply, so the rest
// of that reply cannot end up in the next list.
TEST(ClientWithFakeServer, AGameListWithoutRoomWaitsForTheLastDescription) {
    RawPeer server;
    NetClient* client = net_client_init(0, server.Port(), nullptr, 0);
    const auto info = LoopbackServerInfo(server.Port());
    ASSERT_EQ(net_client_connect(client, info.data()), nullptr);
    const auto describe = [](const std::string& name, uint8_t flags) {
        NetPacket packet;
        MakeGameDesc(packet, GameDescBytes(name, 4), flags);
        return packet;
    };
    std::thread answering([&] {
        const auto first = server.Receive();
        ASSERT_TRUE(first);
        const sockaddr_in replyTo = MakeAddress(INADDR_LOOPBACK, *ReadGamesReq(*first));
        server.Send(describe("A", kFirstOfReply), replyTo);
        std::this_thread::sleep_for(300ms);
        server.Send(describe("B", kLastOfReply), replyTo);
        ASSERT_TRUE(server.Receive());
        server.Send(describe("C", kFirstOfReply | kLastOfReply), replyTo);
    });
    int32_t count = 0;
    uint8_t none[1];
    EXPECT_EQ(net_client_game_list(client, &count, none), nullptr);
    EXPECT_EQ(count, 0);
    std::vector<uint8_t> games(2 * LANPOST_DESC_SLOT_SIZE);
    count = 2;
    EXPECT_EQ(net_client_game_list(client, &count, games.data()), nullptr);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(NameOf(games.data(), game_desc::kName), "C");
    answering.join();
    net_client_done(client);
}

TEST(Loopback, DescribesThisHost) {
    std::vector<uint8_t> info(kServerInfoSize, 0xEE);
    ASSERT_EQ(net_getloopback(info.data(), 8677), nullptr);
    const auto decoded =
        DecodeServerInfo(std::span<const uint8_t, kServerInfoSize>(info.data(), kServerInfoSize));
    ASSERT_TRUE(decoded && decoded->address);
    EXPECT_EQ(GetU32(info.data()), 584u);
    EXPECT_EQ(decoded->name, "loopback server");
    EXPECT_FALSE(decoded->host.empty());
    EXPECT_EQ(ntohs(decoded->address->sin_port), 8677);
    EXPECT_EQ(TextOrNull(net_getloopback(nullptr, 8677)), ErrorText(NetError::InvalidParameter));
}

}  // namespace
}  // namespace lanpost
