// Game data and the data pack on loop-back: the server's relay seen by bare sockets, the client's
// calls through the C interface, time-outs and broken streams.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "netlib/errors.h"
#include "netlib/lanpost.h"
#include "netlib/messages.h"
#include "netlib/server.h"
#include "netlib/tests/test_support.h"

namespace lanpost {
namespace {

using namespace test;

NetPacket GameDataPacket(uint32_t sender, uint8_t sequence, const std::vector<uint8_t>& data) {
    NetPacket packet;
    packet.SetHeader(MessageType::GameData, sequence, 0, static_cast<uint16_t>(4 + data.size()));
    PutU32(packet.Payload(), sender);
    if (!data.empty()) std::memcpy(packet.Payload() + 4, data.data(), data.size());
    return packet;
}

NetPacket Answer(MessageType type, uint8_t sequence) {
    NetPacket packet;
    MakeGameDataAnswer(packet, type, sequence);
    return packet;
}

std::vector<uint8_t> DataOf(const NetPacket& packet) {
    const auto data = ReadGameData(packet);
    return data ? std::vector<uint8_t>(data->data.begin(), data->data.end()) : std::vector<uint8_t>{};
}

std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
    return bytes;
}

// Reads the next packet of game data within `wait`: its sender and bytes, or none.
std::optional<std::pair<uint32_t, std::vector<uint8_t>>> ReadPacket(NetClient* client,
                                                                    std::chrono::milliseconds wait = 3000ms) {
    std::vector<uint8_t> buffer(2048);
    uint32_t sender = 0;
    int32_t length = 0;
    const bool arrived = WaitUntil(
        [&] {
            length = static_cast<int32_t>(buffer.size());
            return net_client_read(client, &sender, buffer.data(), &length) == nullptr && length > 0;
        },
        wait);
    if (!arrived) return std::nullopt;
    buffer.resize(static_cast<size_t>(length));
    return std::make_pair(sender, buffer);
}

std::string Write(NetClient* client, const std::vector<uint8_t>& bytes) {
    const std::string written =
        TextOrNull(net_client_write(client, bytes.data(), static_cast<int32_t>(bytes.size())));
    if (written != "(null)") return written;
    return TextOrNull(net_client_write(client, nullptr, 0));
}

class RelayTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server_); }
    sockaddr_in Address() const { return MakeAddress(INADDR_LOOPBACK, port_); }

    // Three bare players A (the owner), B and C in one game, their lobby traffic drained.
    void SeatThree() {
        game_ = *a_.CreateGame("stol", 4);
        aId_ = a_.JoinOk(game_, "A");
        bId_ = b_.JoinOk(game_, "B");
        cId_ = c_.JoinOk(game_, "C");
        for (auto* player : {&a_, &b_, &c_}) player->TypesReceived(100ms);
    }

    // The next GAMEDATA `who` receives, acknowledged so that it is not sent again.
    std::optional<NetPacket> Take(FakeClient& who) {
        auto packet = who.Next(MessageType::GameData);
        if (packet) who.Send(Answer(MessageType::GameDataAck, static_cast<uint8_t>(packet->Sequence() + 1)));
        return packet;
    }

    QuickTunables tunables_;
    uint16_t port_ = FreePort();
    std::unique_ptr<Server> server_ = StartTestServer(port_);
    FakeClient a_{Address()}, b_{Address()}, c_{Address()};
    uint32_t game_ = 0, aId_ = 0, bId_ = 0, cId_ = 0;
};

TEST_F(RelayTest, EveryOtherPlayerGetsThePacketUnderItsOwnNumbers) {
    SeatThree();
    b_.Send(GameDataPacket(bId_, 0, {1}));
    const auto ack = b_.Next(MessageType::GameDataAck);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->Sequence(), 1) << "the first packet is acknowledged at once";
    for (auto* player : {&a_, &c_}) {
        const auto relayed = Take(*player);
        ASSERT_TRUE(relayed);
        EXPECT_EQ(relayed->Sequence(), 0);
        EXPECT_EQ(ReadGameData(*relayed)->sender, bId_);
        EXPECT_EQ(DataOf(*relayed), std::vector<uint8_t>{1});
    }

    a_.Send(GameDataPacket(aId_, 0, {2, 3}));
    const auto toB = Take(b_);
    const auto toC = Take(c_);
    ASSERT_TRUE(toB && toC);
    EXPECT_EQ(toB->Sequence(), 0) << "B's first packet";
    EXPECT_EQ(toC->Sequence(), 1) << "C's second packet";
    EXPECT_EQ(ReadGameData(*toC)->sender, aId_);
    EXPECT_EQ(DataOf(*toC), (std::vector<uint8_t>{2, 3}));
    EXPECT_FALSE(a_.Next(MessageType::GameData, 300ms)) << "nobody gets their own data back";
}

TEST_F(RelayTest, GameDataAndAnswersFromWhomTheyDoNotConcernAreDropped) {
    SeatThree();
    struct Case {
        const char* name;
        FakeClient& from;
        NetPacket packet;
    };
    NetPacket ackWithPayload = Answer(MessageType::GameDataAck, 1);
    ackWithPayload.SetHeader(MessageType::GameDataAck, 1, 0, 1);
    RawPeer stranger;
    FakeClient outsider(Address());
    const std::vector<Case> cases = {
        {"under another player's id", b_, GameDataPacket(aId_, 0, {1})},
        {"under the id of no player", outsider, GameDataPacket(77, 0, {1})},
        {"without any data", b_, GameDataPacket(bId_, 0, {})},
        {"an acknowledgement from no player", outsider, Answer(MessageType::GameDataAck, 1)},
        {"an acknowledgement with a payload", b_, ackWithPayload},
    };
    for (const auto& c : cases) {
        const uint64_t before = server_->DroppedDatagrams();
        c.from.Send(c.packet);
        EXPECT_TRUE(WaitUntil([&] { return server_->DroppedDatagrams() == before + 1; })) << c.name;
        for (auto* player : {&a_, &b_, &c_}) EXPECT_TRUE(player->TypesReceived(50ms).empty()) << c.name;
    }
}

TEST(DataPack, FollowsTheRelayedPacketsUnlessThePlayerHoldsIt) {
    const auto pack = Pattern(3000, 11);
    const uint32_t sum = ByteSum(pack);
    struct Case {
        const char* name;
        uint32_t announcedLength;
        uint32_t announcedSum;
        std::vector<size_t> chunks;
    };
    const std::vector<Case> cases = {
        {"a player without the pack", 0, 0, {1016, 1016, 968}},
        {"a pack of the same length with another sum", 3000, sum + 1, {1016, 1016, 968}},
        {"the same pack", 3000, sum, {}},
    };
    for (const auto& c : cases) {
        QuickTunables tunables;
        const uint16_t port = FreePort();
        auto server = StartTestServer(port, 10, 0, {}, pack);
        ASSERT_TRUE(server);
        FakeClient a(MakeAddress(INADDR_LOOPBACK, port)), b(MakeAddress(INADDR_LOOPBACK, port));
        const uint32_t game = *a.CreateGame("stol", 4);
        const uint32_t aId = a.JoinOk(game, "A");
        b.JoinOk(game, "B", 0, c.announcedLength, c.announcedSum);
        b.TypesReceived(100ms);
        for (uint8_t sequence = 0; sequence < 4; ++sequence)
            a.Send(GameDataPacket(aId, sequence, {sequence}));

        std::vector<MessageType> types;
        std::vector<uint8_t> received;
        for (const auto& packet : b.in.Drain(150ms)) {
            if (packet.Type() == MessageType::PlayerList) continue;
            types.push_back(packet.Type());
            if (packet.Type() != MessageType::DataPack) continue;
            const auto chunk = ReadDataPackChunk(packet);
            ASSERT_TRUE(chunk) << c.name;
            EXPECT_EQ(chunk->totalLength, 3000u) << c.name;
            EXPECT_EQ(chunk->offset, received.size()) << c.name;
            received.insert(received.end(), chunk->bytes.begin(), chunk->bytes.end());
        }
        std::vector<MessageType> expected;
        for (size_t i = 0; i < 4; ++i) {
            expected.push_back(MessageType::GameData);
            if (i < c.chunks.size()) expected.push_back(MessageType::DataPack);
        }
        EXPECT_EQ(types, expected) << c.name;
        if (!c.chunks.empty()) {
            EXPECT_EQ(received, pack) << c.name;
        }
    }
}

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NE(server_, nullptr); }
    void TearDown() override { net_server_done(server_); }

    QuickTunables tunables_;
    uint16_t port_ = FreePort();
    const std::vector<uint8_t> pack_ = Pattern(2500, 3);
    NetServer* server_ = StartLoopbackServer(port_, 100, 0, nullptr, pack_);
};

TEST_F(GameDataTest, ReadingNeverMixesTwoPackets) {
    Player anna(port_, "Anna"), bolek(port_, "Bolek");
    ASSERT_EQ(anna.Create("stol"), "(null)");
    ASSERT_EQ(bolek.Join(anna.GameId()), "(null)");

    const auto ten = Pattern(10, 1);
    ASSERT_EQ(Write(anna.client, ten), "(null)");
    std::vector<uint8_t> bytes;
    uint8_t buffer[3];
    uint32_t sender = 99;
    const auto readThree = [&] {
        int32_t length = 3;
        EXPECT_EQ(net_client_read(bolek.client, &sender, buffer, &length), nullptr);
        bytes.insert(bytes.end(), buffer, buffer + length);
        return length;
    };
    int32_t arrived = 0;
    ASSERT_TRUE(WaitUntil([&] { return (arrived = readThree()) > 0; }));
    std::vector<int32_t> lengths{arrived};
    EXPECT_EQ(sender, anna.Id());
    while (lengths.size() < 6) {
        sender = 99;
        const int32_t length = readThree();
        if (length == 0) break;
        EXPECT_EQ(sender, anna.Id());
        lengths.push_back(length);
    }
    EXPECT_EQ(lengths, (std::vector<int32_t>{3, 3, 3, 1}));
    EXPECT_EQ(bytes, ten);
    EXPECT_EQ(sender, 99u) << "an empty read leaves the sender as it was";

    // One write of 1500 bytes and one of 30 make a full packet and one of 510 bytes.
    const auto long1 = Pattern(1500, 5), long2 = Pattern(30, 9);
    EXPECT_EQ(net_client_write(anna.client, long1.data(), 1500), nullptr);
    EXPECT_EQ(net_client_write(anna.client, long2.data(), 30), nullptr);
    EXPECT_EQ(net_client_write(anna.client, nullptr, 0), nullptr);
    EXPECT_EQ(net_client_write(anna.client, nullptr, 0), nullptr) << "nothing more to send";
    const auto first = ReadPacket(bolek.client);
    const auto second = ReadPacket(bolek.client);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->second.size(), 1020u);
    EXPECT_EQ(second->second.size(), 510u);
    std::vector<uint8_t> joined = first->second;
    joined.insert(joined.end(), second->second.begin(), second->second.end());
    std::vector<uint8_t> expected = long1;
    expected.insert(expected.end(), long2.begin(), long2.end());
    EXPECT_EQ(joined, expected);
    EXPECT_FALSE(ReadPacket(bolek.client, 200ms));
}

TEST_F(GameDataTest, CallsRefusedForWhatTheClientIsNot) {
    Player anna(port_, "Anna");
    const uint8_t byte = 1;
    EXPECT_EQ(TextOrNull(net_client_write(anna.client, &byte, 1)), ErrorText(NetError::NotJoined));
    EXPECT_EQ(TextOrNull(net_client_write(anna.client, &byte, -1)), ErrorText(NetError::InvalidParameter));
    uint32_t sender = 0;
    int32_t length = 1;
    EXPECT_EQ(TextOrNull(net_client_read(anna.client, &sender, nullptr, &length)),
              ErrorText(NetError::InvalidParameter));
    EXPECT_EQ(TextOrNull(net_client_read(anna.client, &sender, nullptr, nullptr)),
              ErrorText(NetError::InvalidParameter));
    EXPECT_EQ(TextOrNull(net_client_get_datapack(anna.client, nullptr, 0, nullptr)),
              ErrorText(NetError::InvalidParameter));
    EXPECT_EQ(TextOrNull(net_client_write(nullptr, &byte, 1)), ErrorText(NetError::InvalidObject));
    EXPECT_EQ(TextOrNull(net_client_read(nullptr, &sender, nullptr, &length)),
              ErrorText(NetError::InvalidObject));
    EXPECT_EQ(TextOrNull(net_client_get_datapack(nullptr, nullptr, 0, &length)),
              ErrorText(NetError::InvalidObject));
}

TEST_F(GameDataTest, DataPackArrivesWholeWhereItIsNotHeld) {
    Player anna(port_, "Anna"), bolek(port_, "Bolek"), celina(port_, "Celina", 0, pack_);
    ASSERT_EQ(anna.Create("stol"), "(null)");
    ASSERT_EQ(bolek.Join(anna.GameId()), "(null)");
    ASSERT_EQ(celina.Join(anna.GameId()), "(null)");
    const auto packLength = [](NetClient* client) {
        int32_t length = -1;
        EXPECT_EQ(net_client_get_datapack(client, nullptr, 0, &length), nullptr);
        return length;
    };
    EXPECT_EQ(packLength(bolek.client), 0);

    for (uint8_t i = 0; i < 3; ++i) ASSERT_EQ(Write(anna.client, {i}), "(null)");
    for (uint8_t i = 0; i < 3; ++i) ASSERT_TRUE(ReadPacket(bolek.client));
    ASSERT_TRUE(WaitUntil([&] { return packLength(bolek.client) == 2500; }));
    std::vector<uint8_t> small(100, 0xEE);
    int32_t length = 0;
    EXPECT_EQ(net_client_get_datapack(bolek.client, small.data(), 100, &length), nullptr);
    EXPECT_EQ(length, 2500);
    EXPECT_EQ(small, std::vector<uint8_t>(100, 0xEE)) << "too small a buffer gets nothing";
    std::vector<uint8_t> whole(2500);
    EXPECT_EQ(net_client_get_datapack(bolek.client, whole.data(), 2500, &length), nullptr);
    EXPECT_EQ(whole, pack_);

    for (uint8_t i = 0; i < 3; ++i) ASSERT_TRUE(ReadPacket(celina.client));
    EXPECT_EQ(packLength(celina.client), 0) << "a client that holds the pack is not sent it";
}

TEST_F(GameDataTest, ASecondGameStartsBothStreamsAfresh) {
    Player anna(port_, "Anna"), bolek(port_, "Bolek"), celina(port_, "Celina");
    const auto exchange = [](Player& one, Player& other, uint8_t packets) {
        for (uint8_t i = 0; i < packets; ++i) {
            EXPECT_EQ(Write(one.client, {i, 1}), "(null)");
            EXPECT_EQ(Write(other.client, {i, 2}), "(null)");
        }
        for (uint8_t i = 0; i < packets; ++i) {
            const auto atOther = ReadPacket(other.client);
            const auto atOne = ReadPacket(one.client);
            ASSERT_TRUE(atOther && atOne) << "packet " << int(i);
            EXPECT_EQ(atOther->second, (std::vector<uint8_t>{i, 1}));
            EXPECT_EQ(atOne->second, (std::vector<uint8_t>{i, 2}));
        }
    };
    ASSERT_EQ(anna.Create("pierwszy"), "(null)");
    ASSERT_EQ(bolek.Join(anna.GameId()), "(null)");
    exchange(anna, bolek, 5);
    ASSERT_EQ(net_client_game_leave(bolek.client), nullptr);

    ASSERT_EQ(celina.Create("drugi"), "(null)");
    ASSERT_EQ(bolek.Join(celina.GameId()), "(null)");
    exchange(celina, bolek, 3);
}

// A bare socket posing as the server of one client.
struct ServerStandIn {
    // Connects `client` and joins it to game 0 as player 7.
    void Seat(NetClient* client) {
        const auto info = LoopbackServerInfo(peer.Port());
        ASSERT_EQ(net_client_connect(client, info.data()), nullptr);
        std::thread answering([&] {
            const auto request = peer.Receive();
            ASSERT_TRUE(request);
            clientAt = MakeAddress(INADDR_LOOPBACK, ReadJoinGameReq(*request)->replyPort);
            NetPacket ok;
            MakeWord(ok, MessageType::JoinGameOk, 7);
            peer.Send(ok, clientAt);
        });
        auto desc = PlayerDescBytes(0, "Anna");
        EXPECT_EQ(net_client_game_join(client, desc.data()), nullptr);
        answering.join();
    }
    std::optional<NetPacket> NextGameData(std::chrono::milliseconds wait = 1000ms) {
        const auto end = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < end) {
            auto packet = peer.Receive(50ms);
            if (packet && packet->Type() == MessageType::GameData) return packet;
        }
        return std::nullopt;
    }

    RawPeer peer;
    sockaddr_in clientAt{};
};

Tunables QuickGameData() {
    Tunables tunables = QuickTunables::Quick();
    tunables.gameData = {.resend = 100ms, .ackDelay = 20ms, .giveUp = 600ms};
    return tunables;
}

// A client seated by a stand-in server, with short game-data timers.
class SeatedClientTest : public ::testing::Test {
  protected:
    void SetUp() override { server_.Seat(client_); }
    void TearDown() override { net_client_done(client_); }

    // What a read answers: "(null)" or the error text.
    std::string ReadResult() {
        uint32_t sender = 0;
        uint8_t buffer[8];
        int32_t length = sizeof buffer;
        return TextOrNull(net_client_read(client_, &sender, buffer, &length));
    }

    QuickTunables tunables_{QuickGameData()};
    ServerStandIn server_;
    NetClient* client_ = net_client_init(0, server_.peer.Port(), nullptr, 0);
};

TEST_F(SeatedClientTest, ALostLastPacketIsSentAgainAfterATimeOut) {
    ASSERT_EQ(Write(client_, {42}), "(null)");
    const auto lost = server_.NextGameData();
    ASSERT_TRUE(lost);
    const auto start = std::chrono::steady_clock::now();
    const auto again = server_.NextGameData();
    ASSERT_TRUE(again) << "sent again with no later packet to reveal the loss";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_EQ(again->Sequence(), lost->Sequence());
    EXPECT_EQ(DataOf(*again), std::vector<uint8_t>{42});

    server_.peer.Send(Answer(MessageType::GameDataAck, 1), server_.clientAt);
    EXPECT_FALSE(server_.NextGameData(400ms)) << "an acknowledged packet is not sent again";
}

TEST_F(SeatedClientTest, AStreamTheServerNoLongerAcknowledgesIsLost) {
    ASSERT_EQ(Write(client_, {1}), "(null)");
    EXPECT_EQ(ReadResult(), "(null)");
    EXPECT_TRUE(WaitUntil([&] { return ReadResult() == "021 NETERR Connection lost"; }));
    EXPECT_EQ(Write(client_, {2}), ErrorText(NetError::ConnectionLost));
}

TEST_F(SeatedClientTest, TwoContentsUnderOneNumberBreakTheStream) {
    server_.peer.Send(GameDataPacket(3, 1, {'a'}), server_.clientAt);
    server_.peer.Send(GameDataPacket(3, 1, {'a'}), server_.clientAt);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(ReadResult(), "(null)") << "a true duplicate waits for the gap";
    server_.peer.Send(GameDataPacket(3, 1, {'b'}), server_.clientAt);
    EXPECT_TRUE(WaitUntil([&] { return ReadResult() == "021 NETERR Connection lost"; }));
}

TEST(GameDataTimers, AGameListWithoutAnswerEndsWithAnEmptyText) {
    Tunables quick = QuickTunables::Quick();
    quick.replyWait = 300ms;
    QuickTunables tunables(quick);
    RawPeer silent;
    NetClient* client = net_client_init(0, silent.Port(), nullptr, 0);
    const auto info = LoopbackServerInfo(silent.Port());
    ASSERT_EQ(net_client_connect(client, info.data()), nullptr);
    std::vector<uint8_t> games(2 * LANPOST_DESC_SLOT_SIZE);
    int32_t count = 2;
    EXPECT_EQ(TextOrNull(net_client_game_list(client, &count, games.data())), "");
    EXPECT_EQ(count, 0);
    net_client_done(client);
}

// A player who stops acknowledging holds the relay up only until the server gives it up; then it is
// removed from the game and the others receive everything.
TEST(GameDataTimers, TheServerRemovesAPlayerItCannotReach) {
    Tunables forServer = QuickTunables::Quick();
    forServer.gameData = {.resend = 50ms, .ackDelay = 10ms, .giveUp = 500ms};
    QuickTunables tunables(forServer);
    const uint16_t port = FreePort();
    NetServer* server = StartLoopbackServer(port);
    ASSERT_NE(server, nullptr);
    Tunables forClients = forServer;
    forClients.gameData.giveUp = 20000ms;
    SetTunables(forClients);
    {
        Player anna(port, "Anna"), celina(port, "Celina");
        FakeClient silent(MakeAddress(INADDR_LOOPBACK, port));
        ASSERT_EQ(anna.Create("stol"), "(null)");
        const uint32_t silentId = silent.JoinOk(anna.GameId(), "Cichy");
        ASSERT_EQ(celina.Join(anna.GameId()), "(null)");
        ASSERT_TRUE(anna.Knows({"Anna", "Cichy", "Celina"}));

        constexpr int kPackets = 700;
        for (int i = 0; i < kPackets; ++i) {
            ASSERT_EQ(Write(anna.client, Pattern(100, static_cast<uint8_t>(i))), "(null)") << i;
        }
        for (int i = 0; i < kPackets; ++i) {
            const auto packet = ReadPacket(celina.client, 5000ms);
            ASSERT_TRUE(packet) << "packet " << i;
            ASSERT_EQ(packet->second, Pattern(100, static_cast<uint8_t>(i))) << "packet " << i;
        }
        const auto leave = silent.Next(MessageType::LeaveGame, 2000ms);
        ASSERT_TRUE(leave);
        EXPECT_EQ(ReadWords(*leave)->second, silentId);
        EXPECT_TRUE(anna.Knows({"Anna", "Celina"}));
    }
    net_server_done(server);
}

// The clients of further persons at one computer are never read. Past what such a client keeps for
// its reader it goes on acknowledging, so the game runs on and the person stays in it; only its
// reader learns that game data were lost.
TEST(GameDataTimers, AClientThatIsNeverReadKeepsTheGameGoing) {
    Tunables quick = QuickTunables::Quick();
    quick.gameData = {.resend = 50ms, .ackDelay = 10ms, .giveUp = 500ms};
    quick.unreadGameData = 16;
    QuickTunables tunables(quick);
    const uint16_t port = FreePort();
    NetServer* server = StartLoopbackServer(port);
    ASSERT_NE(server, nullptr);
    Tunables forClients = quick;
    forClients.gameData.giveUp = 20000ms;
    SetTunables(forClients);
    {
        Player anna(port, "Anna"), bolek(port, "Bolek"), celina(port, "Celina");
        ASSERT_EQ(anna.Create("stol"), "(null)");
        ASSERT_EQ(bolek.Join(anna.GameId()), "(null)");
        ASSERT_EQ(celina.Join(anna.GameId()), "(null)");
        ASSERT_TRUE(anna.Knows({"Anna", "Bolek", "Celina"}));

        for (int batch = 0; batch < 5; ++batch) {
            for (int i = 0; i < 8; ++i) {
                ASSERT_EQ(Write(anna.client, Pattern(20, static_cast<uint8_t>(batch * 8 + i))), "(null)");
            }
            for (int i = 0; i < 8; ++i) {
                const auto packet = ReadPacket(celina.client);
                ASSERT_TRUE(packet) << "batch " << batch << ", packet " << i;
                ASSERT_EQ(packet->second, Pattern(20, static_cast<uint8_t>(batch * 8 + i)));
            }
        }
        std::this_thread::sleep_for(1000ms);  // twice the time after which a silent hop is given up
        EXPECT_TRUE(anna.Knows({"Anna", "Bolek", "Celina"})) << "the unread client stays in the game";
        ASSERT_EQ(Write(bolek.client, {77}), "(null)") << "and goes on writing";
        const auto fromBolek = ReadPacket(celina.client);
        ASSERT_TRUE(fromBolek);
        EXPECT_EQ(fromBolek->first, bolek.Id());
        EXPECT_EQ(fromBolek->second, std::vector<uint8_t>{77});

        uint32_t sender = 0;
        uint8_t buffer[32];
        int32_t length = sizeof buffer;
        EXPECT_EQ(TextOrNull(net_client_read(bolek.client, &sender, buffer, &length)),
                  "021 NETERR Connection lost");
    }
    net_server_done(server);
}

}  // namespace
}  // namespace lanpost
