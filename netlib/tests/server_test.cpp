#include "netlib/server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "netlib/errors.h"
#include "netlib/messages.h"
#include "netlib/tests/test_support.h"

namespace lanpost {
namespace {

using namespace test;

class ServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_ = StartTestServer(port_, 3);
        ASSERT_TRUE(server_);
    }
    sockaddr_in Address() const { return MakeAddress(INADDR_LOOPBACK, port_); }
    std::unique_ptr<FakeClient> NewClient() { return std::make_unique<FakeClient>(Address()); }

    QuickTunables tunables_;
    uint16_t port_ = FreePort();
    std::unique_ptr<Server> server_;
};

TEST_F(ServerTest, AnswersHelloAndEchoAtTheirSource) {
    RawPeer peer;
    NetPacket hello;
    MakeEmpty(hello, MessageType::Hello);
    peer.Send(hello, Address());
    const auto welcome = peer.Receive();
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->Datagram().size(), 591u);
    EXPECT_TRUE(welcome->ChecksumMatches());
    const auto info =
        DecodeServerInfo(std::span<const uint8_t, kServerInfoSize>(welcome->Payload(), kServerInfoSize));
    ASSERT_TRUE(info && info->address);
    EXPECT_EQ(info->name, "volter experimental server");
    EXPECT_TRUE(SameAddress(*info->address, Address()));
    EXPECT_TRUE(SameHost(welcome->peer, Address())) << "replies leave from the address the server announces";

    NetPacket echo;
    const uint8_t value[4] = {9, 8, 7, 6};
    MakeEcho(echo, MessageType::Echo, value);
    peer.Send(echo, Address());
    const auto hoho = peer.Receive();
    ASSERT_TRUE(hoho);
    EXPECT_EQ(hoho->Type(), MessageType::Hoho);
    EXPECT_EQ(std::vector<uint8_t>(hoho->Payload(), hoho->Payload() + 4),
              std::vector<uint8_t>(value, value + 4));
}

TEST_F(ServerTest, DropsMalformedDatagramsWithoutAnswerAndGoesOn) {
    RawPeer peer;
    const auto request = [&](const std::function<void(NetPacket&)>& build) {
        NetPacket p;
        build(p);
        p.WriteChecksum();
        const auto d = p.Datagram();
        return std::vector<uint8_t>(d.begin(), d.end());
    };
    const auto hello = request([](NetPacket& p) { MakeEmpty(p, MessageType::Hello); });
    const auto game = GameDescBytes("g", 4, {1, 2});
    const auto newGame = [&](uint32_t replyPort, size_t carried) {
        return request([&](NetPacket& p) {
            MakeNewGameReq(p, 1, {game.data(), carried});
            PutU32BigEndian(p.Payload(), replyPort);
        });
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> datagram;
    };
    std::vector<Case> cases = {
        {"bad checksum",
         [&] {
             auto d = hello;
             d[0] ^= 1;
             return d;
         }()},
        {"shorter than a header", {0x8F, 0x55, 0x02}},
        {"unknown type",
         [&] {
             auto d = hello;
             d[2] = 22;
             return d;
         }()},
        {"size beyond the datagram",
         [&] {
             auto d = hello;
             d[5] = 4;
             return d;
         }()},
        {"reply port 0", newGame(0, 50)},
        {"reply port 70000", newGame(70000, 50)},
        {"description longer than the datagram", newGame(peer.Port(), 49)},
        {"LEAVEGAME of nine bytes", request([](NetPacket& p) {
             MakeWords(p, MessageType::LeaveGame, 0, 0);
             p.SetHeader(MessageType::LeaveGame, 0, 0, 9);
         })},
        {"QUIT from a stranger", request([](NetPacket& p) { MakeEmpty(p, MessageType::Quit); })},
        {"answer type sent to a server",
         request([](NetPacket& p) { MakeWord(p, MessageType::JoinGameOk, 1); })},
    };
    for (const auto& c : cases) {
        const uint64_t before = server_->DroppedDatagrams();
        peer.SendBytes(c.datagram, Address());
        EXPECT_FALSE(peer.Receive(150ms)) << c.name;
        EXPECT_TRUE(WaitUntil([&] { return server_->DroppedDatagrams() == before + 1; })) << c.name;
    }
    peer.SendBytes(hello, Address());
    const auto welcome = peer.Receive();
    ASSERT_TRUE(welcome) << "the server still answers";
    EXPECT_EQ(welcome->Type(), MessageType::Welcome);
}

TEST_F(ServerTest, AssignsIdsAndSendsPlayerLists) {
    auto a = NewClient(), b = NewClient(), c = NewClient(), d = NewClient();
    EXPECT_EQ(a->CreateGame("stol", 4), 0u);
    EXPECT_EQ(a->JoinOk(0, "A"), 0u);
    EXPECT_EQ(b->JoinOk(0, "B"), 1u);
    EXPECT_EQ(c->JoinOk(0, "C"), 2u);
    a->ListedNames();
    b->ListedNames();
    c->ListedNames();

    EXPECT_EQ(d->JoinOk(0, "D"), 3u);
    EXPECT_EQ(d->ListedNames(), (std::vector<std::string>{"D", "C", "B", "A"}))
        << "newest first, itself included";
    for (auto* other : {a.get(), b.get(), c.get()})
        EXPECT_EQ(other->ListedNames(), std::vector<std::string>{"D"});

    EXPECT_EQ(d->JoinOk(0, "D"), 3u) << "a repeated join keeps its id";
    EXPECT_EQ(d->ListedNames().size(), 4u) << "and the lists are sent once more";
}

TEST_F(ServerTest, JoinRules) {
    auto owner = NewClient(), b = NewClient(), c = NewClient();
    EXPECT_EQ(std::get<std::string>(b->Join(0, "B")), ErrorText(NetError::NoSuchGame)) << "no game at all";
    const uint32_t game = *owner->CreateGame("para", 2);
    EXPECT_EQ(std::get<std::string>(b->Join(game + 7, "B")), ErrorText(NetError::NoSuchGame));
    EXPECT_EQ(std::get<std::string>(b->Join(game, "B")), ErrorText(NetError::OwnerMustJoinFirst));
    owner->JoinOk(game, "A");
    const uint32_t bId = b->JoinOk(game, "B", 0x22);
    EXPECT_EQ(std::get<std::string>(c->Join(game, "C")), ErrorText(NetError::GameFull));

    NetPacket kickBan;
    MakeWords(kickBan, MessageType::KickBan, game, bId);
    owner->Send(kickBan);
    EXPECT_TRUE(b->Next(MessageType::LeaveGame));
    EXPECT_EQ(std::get<std::string>(b->Join(game, "B", 0x22)), ErrorText(NetError::Banned));
    c->JoinOk(game, "C");

    NetPacket start;
    MakeWord(start, MessageType::StartGame, game);
    owner->Send(start);
    EXPECT_TRUE(c->Next(MessageType::StartGame));
    EXPECT_EQ(std::get<std::string>(c->Join(game, "C")), ErrorText(NetError::GameAlreadyStarted))
        << "also for a player who is in it";
}

TEST_F(ServerTest, ListsJoinableGamesNewestFirst) {
    auto a = NewClient(), b = NewClient(), c = NewClient(), lister = NewClient();
    const uint32_t full = *a->CreateGame("full", 1);
    a->JoinOk(full, "A");
    NetPacket list;
    MakeGamesReq(list, lister->in.Port());
    lister->Send(list);
    auto only = lister->Next(MessageType::GameDesc);
    ASSERT_TRUE(only);
    EXPECT_EQ(only->Size(), 0);
    EXPECT_EQ(only->Flags(), kLastOfReply) << "a full game is not listed";

    const uint32_t older = *b->CreateGame("older", 4);
    b->JoinOk(older, "B");
    const uint32_t newer = *c->CreateGame("newer", 4);
    c->JoinOk(newer, "C");
    EXPECT_FALSE(c->CreateGame("one too many", 4)) << "the server was started for three games";

    lister->Send(list);
    const auto first = lister->Next(MessageType::GameDesc);
    const auto second = lister->Next(MessageType::GameDesc);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(NameOf(first->Payload(), game_desc::kName), "newer");
    EXPECT_EQ(first->Flags(), kFirstOfReply);
    EXPECT_EQ(GetU32(first->Payload() + game_desc::kPlayers), 1u);
    EXPECT_EQ(NameOf(second->Payload(), game_desc::kName), "older");
    EXPECT_EQ(second->Flags(), kLastOfReply);
}

TEST_F(ServerTest, TooManyGamesIsRefusedWithItsText) {
    auto server = StartTestServer(FreePort(), 0);
    ASSERT_TRUE(server);
    FakeClient a(server->Info().address.value());
    NetPacket p;
    MakeNewGameReq(p, a.in.Port(), {GameDescBytes("g", 4).data(), game_desc::kHeader});
    a.Send(p);
    const auto denied = a.Next(MessageType::NewGameDenied);
    ASSERT_TRUE(denied);
    EXPECT_EQ(ReadDenial(*denied, 1023), ErrorText(NetError::TooManyGames));
}

TEST_F(ServerTest, HonoursRequestsOnlyFromWhomTheyConcern) {
    auto owner = NewClient(), b = NewClient(), c = NewClient();
    const uint32_t game = *owner->CreateGame("stol", 4);
    const uint32_t ownerId = owner->JoinOk(game, "A");
    const uint32_t bId = b->JoinOk(game, "B");
    const uint32_t cId = c->JoinOk(game, "C");
    for (auto* client : {owner.get(), b.get(), c.get()}) client->TypesReceived();

    NetPacket p;
    MakeWords(p, MessageType::LeaveGame, game, ownerId);
    b->Send(p);  // another player's leave
    MakeWords(p, MessageType::LeaveGame, game, kAllPlayers);
    b->Send(p);  // an abort by someone not the owner
    MakeWords(p, MessageType::KickBan, game, cId);
    b->Send(p);
    MakeWord(p, MessageType::StartGame, game);
    b->Send(p);
    const uint8_t text[] = {'h', 'i'};
    MakeMessage(p, cId, ownerId, text);
    b->Send(p);  // a message under another player's id
    for (auto* client : {owner.get(), b.get(), c.get()}) EXPECT_TRUE(client->TypesReceived().empty());

    MakeMessage(p, cId, bId, text);
    b->Send(p);
    const auto message = c->Next(MessageType::Message);
    ASSERT_TRUE(message);
    EXPECT_EQ(ReadMessage(*message)->sender, bId);

    MakeWords(p, MessageType::LeaveGame, game, bId);
    owner->Send(p);  // the owner may remove anybody
    for (auto* client : {owner.get(), b.get(), c.get()}) EXPECT_TRUE(client->Next(MessageType::LeaveGame));
}

TEST_F(ServerTest, LeavingAndAbortingTellEveryPlayer) {
    auto owner = NewClient(), b = NewClient(), c = NewClient();
    const uint32_t game = *owner->CreateGame("stol", 4);
    owner->JoinOk(game, "A");
    const uint32_t bId = b->JoinOk(game, "B");
    c->JoinOk(game, "C");

    NetPacket p;
    MakeWords(p, MessageType::LeaveGame, game, bId);
    b->Send(p);
    for (auto* client : {owner.get(), b.get(), c.get()}) {
        const auto leave = client->Next(MessageType::LeaveGame);
        ASSERT_TRUE(leave);
        EXPECT_EQ(ReadWords(*leave)->second, bId);
    }
    MakeWords(p, MessageType::LeaveGame, game, kAllPlayers);
    owner->Send(p);
    for (auto* client : {owner.get(), c.get()}) EXPECT_TRUE(client->Next(MessageType::LeaveGame));
    EXPECT_FALSE(b->Next(MessageType::LeaveGame, 200ms)) << "who left is no longer told";
    EXPECT_EQ(std::get<std::string>(b->Join(game, "B")), ErrorText(NetError::NoSuchGame))
        << "the game is gone";
}

Tunables ShortLived() {
    Tunables tunables = QuickTunables::Quick();
    tunables.playerListResend = 1000ms;
    tunables.ownerlessGameLife = 400ms;
    return tunables;
}

TEST(ServerTimers, ResendsUnacknowledgedPlayerListEntries) {
    QuickTunables tunables(ShortLived());
    auto server = StartTestServer(FreePort());
    ASSERT_TRUE(server);
    auto owner = std::make_unique<FakeClient>(*server->Info().address);
    auto b = std::make_unique<FakeClient>(*server->Info().address);
    const uint32_t game = *owner->CreateGame("stol", 4);
    const uint32_t ownerId = owner->JoinOk(game, "A");
    const uint32_t bId = b->JoinOk(game, "B");
    const auto ack = [&](FakeClient& who, uint32_t listed, uint32_t own) {
        NetPacket p;
        MakePlayerListAck(p, game, listed, own);
        who.Send(p);
    };
    // Every entry is acknowledged but B's of A; the next event after the resend time sends it again.
    ack(*owner, ownerId, ownerId);
    ack(*owner, bId, ownerId);
    ack(*b, bId, bId);
    EXPECT_EQ(owner->ListedNames(100ms), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(b->ListedNames(100ms), (std::vector<std::string>{"B", "A"}));
    std::this_thread::sleep_for(ShortLived().playerListResend + 100ms);
    ack(*owner, bId, ownerId);
    EXPECT_EQ(b->ListedNames(), std::vector<std::string>{"A"});
    EXPECT_TRUE(owner->ListedNames().empty());

    ack(*b, ownerId, bId);
    std::this_thread::sleep_for(ShortLived().playerListResend + 100ms);
    ack(*owner, bId, ownerId);
    EXPECT_TRUE(b->ListedNames().empty()) << "acknowledged entries are not sent again";
}

TEST(ServerTimers, GamesWithoutTheirOwnerExpire) {
    QuickTunables tunables(ShortLived());
    auto server = StartTestServer(FreePort());
    ASSERT_TRUE(server);
    auto owner = std::make_unique<FakeClient>(*server->Info().address);
    auto b = std::make_unique<FakeClient>(*server->Info().address);
    const uint32_t never = *owner->CreateGame("never joined", 4);
    const uint32_t left = *owner->CreateGame("owner left", 4);
    const uint32_t ownerId = owner->JoinOk(left, "A");
    b->JoinOk(left, "B");
    NetPacket p;
    MakeWords(p, MessageType::LeaveGame, left, ownerId);
    owner->Send(p);
    ASSERT_TRUE(b->Next(MessageType::LeaveGame));

    std::this_thread::sleep_for(ShortLived().ownerlessGameLife + 200ms);
    NetPacket hello;
    MakeEmpty(hello, MessageType::Hello);
    owner->Send(hello);  // any event lets expired games go
    const auto abort = b->Next(MessageType::LeaveGame);
    ASSERT_TRUE(abort) << "the remaining players are told";
    EXPECT_EQ(ReadWords(*abort)->second, kAllPlayers);
    EXPECT_EQ(std::get<std::string>(b->Join(never, "B")), ErrorText(NetError::NoSuchGame));
    EXPECT_EQ(std::get<std::string>(b->Join(left, "B")), ErrorText(NetError::NoSuchGame));
}

TEST(ServerDump, WritesEveryDatagramThatHasAHeaderEvenWithABadChecksum) {
    QuickTunables tunables;
    std::string pattern = ::testing::TempDir() + "lanpost-server-XXXXXX";
    const std::string folder = mkdtemp(pattern.data());
    const std::string path = folder + "/server.dmp";
    const uint16_t port = FreePort();
    {
        auto server = StartTestServer(port, 10, kDumpFlag, path);
        ASSERT_TRUE(server);
        RawPeer peer;
        NetPacket hello;
        MakeEmpty(hello, MessageType::Hello);
        hello.WriteChecksum();
        std::vector<uint8_t> bad(hello.Datagram().begin(), hello.Datagram().end());
        bad[1] ^= 0xFF;
        peer.SendBytes(bad, MakeAddress(INADDR_LOOPBACK, port));
        peer.SendBytes({1, 2, 3}, MakeAddress(INADDR_LOOPBACK, port));
        EXPECT_FALSE(peer.Receive(200ms));
    }
    std::ifstream in(path, std::ios::binary);
    const std::string dump(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(dump.find("PACKET 2:HELLO flags:00 sequence:0 size:0     FROM 127.0.0.1:"), 0u) << dump;
    EXPECT_NE(dump.find("\r\nPACKET 21:QUIT flags:00 sequence:0 size:0     FROM "), std::string::npos)
        << dump;
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 2) << "the 3-byte datagram is not dumped";
    std::remove(path.c_str());
    rmdir(folder.c_str());
}

}  // namespace
}  // namespace lanpost
