#include "netlib/wire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "netlib/dump_file.h"
#include "netlib/errors.h"
#include "netlib/messages.h"
#include "netlib/tests/test_support.h"

namespace lanpost {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& text) {
    Bytes out;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) out.push_back(static_cast<uint8_t>(std::stoul(pair, nullptr, 16)));
    return out;
}

Bytes Text(const std::string& text, size_t field) {
    Bytes out(field, 0);
    std::memcpy(out.data(), text.data(), std::min(text.size(), field));
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes AfterChecksum(const NetPacket& packet) {
    const auto datagram = packet.Datagram();
    return {datagram.begin() + 2, datagram.end()};
}

TEST(Checksum, MatchesCrc16CcittFalse) {
    const std::string check = "123456789";
    EXPECT_EQ(Crc16({reinterpret_cast<const uint8_t*>(check.data()), check.size()}), 0x29B1);

    NetPacket hello;
    MakeEmpty(hello, MessageType::Hello);
    hello.bytes[0] = 0xAA;  // the checksum bytes never enter the computation
    hello.bytes[1] = 0xBB;
    hello.WriteChecksum();
    EXPECT_EQ(Bytes(hello.Datagram().begin(), hello.Datagram().end()), Hex("8F 55 02 00 00 00 00"));
    EXPECT_TRUE(hello.ChecksumMatches());
    hello.bytes[4] ^= 1;
    EXPECT_FALSE(hello.ChecksumMatches());
}

TEST(MessageLayout, EveryBuilderWritesItsBytes) {
    const Bytes four = Hex("01 02 03 04");
    const Bytes gameDesc = test::GameDescBytes("ab", 4, {7});
    const Bytes playerDesc = [] {
        Bytes desc = test::PlayerDescBytes(5, "Ann", 0x11);
        PutU32(&desc[player_desc::kPlayerId], 0);
        return desc;
    }();
    const Bytes gameDescBytes =
        Join({Hex("00 00 00 00"), Text("ab", 32), Hex("00 00 00 00 04 00 00 00 01 00 00 00 07")});
    const Bytes playerDescBytes =
        Join({Hex("05 00 00 00 00 00 00 00"), Text("Ann", 32), Bytes(16, 0x11), Hex("00 00 00 00")});
    const std::string denial = "011 NETERR Server: No such game";

    struct Case {
        const char* name;
        std::function<void(NetPacket&)> build;
        Bytes expected;
    };
    const std::vector<Case> cases = {
        {"HELLO", [](NetPacket& p) { MakeEmpty(p, MessageType::Hello); }, Hex("02 00 00 00 00")},
        {"QUIT", [](NetPacket& p) { MakeEmpty(p, MessageType::Quit); }, Hex("15 00 00 00 00")},
        {"ECHO",
         [&](NetPacket& p) { MakeEcho(p, MessageType::Echo, std::span<const uint8_t, 4>(four.data(), 4)); },
         Hex("00 00 00 04 00 01 02 03 04")},
        {"HOHO",
         [&](NetPacket& p) { MakeEcho(p, MessageType::Hoho, std::span<const uint8_t, 4>(four.data(), 4)); },
         Hex("01 00 00 04 00 01 02 03 04")},
        {"NEWGAME_REQ",
         [&](NetPacket& p) {
             MakeNewGameReq(p, 1234, {gameDesc.data(), 49});
         },
         Join({Hex("04 00 00 35 00 00 00 04 D2"), gameDescBytes})},
        {"NEWGAME_OK", [](NetPacket& p) { MakeWord(p, MessageType::NewGameOk, 7); },
         Hex("05 00 00 04 00 07 00 00 00")},
        {"JOINGAME_DENIED", [&](NetPacket& p) { MakeDenial(p, MessageType::JoinGameDenied, denial.c_str()); },
         Join({Hex("0B 00 00 20 00"), Text(denial, 32)})},
        {"GAMES_REQ", [](NetPacket& p) { MakeGamesReq(p, 1234); },
         Hex("07 00 00 08 00 FF FF FF FF 00 00 04 D2")},
        {"GAME_DESC",
         [&](NetPacket& p) {
             MakeGameDesc(p, {gameDesc.data(), 49}, 3);
         },
         Join({Hex("08 00 03 31 00"), gameDescBytes})},
        {"GAME_DESC empty", [](NetPacket& p) { MakeGameDesc(p, {}, kLastOfReply); }, Hex("08 00 02 00 00")},
        {"JOINGAME_REQ",
         [&](NetPacket& p) {
             MakeJoinGameReq(p, 1234, 3000, 0x01020304, {playerDesc.data(), 60});
         },
         Join({Hex("09 00 00 48 00 00 00 04 D2 B8 0B 00 00 04 03 02 01"), playerDescBytes})},
        {"JOINGAME_OK", [](NetPacket& p) { MakeWord(p, MessageType::JoinGameOk, 1); },
         Hex("0A 00 00 04 00 01 00 00 00")},
        {"PLAYER_LIST entry",
         [&](NetPacket& p) {
             MakePlayerListEntry(p, {playerDesc.data(), 60});
         },
         Join({Hex("0C 00 00 3C 00"), playerDescBytes})},
        {"PLAYER_LIST ack", [](NetPacket& p) { MakePlayerListAck(p, 2, 3, 4); },
         Hex("0C 00 00 0C 00 02 00 00 00 03 00 00 00 04 00 00 00")},
        {"STARTGAME", [](NetPacket& p) { MakeWord(p, MessageType::StartGame, 2); },
         Hex("10 00 00 04 00 02 00 00 00")},
        {"LEAVEGAME", [](NetPacket& p) { MakeWords(p, MessageType::LeaveGame, 2, kAllPlayers); },
         Hex("11 00 00 08 00 02 00 00 00 FF FF FF FF")},
        {"MESSAGE", [](NetPacket& p) { MakeMessage(p, 1, 2, Hex("68 69")); },
         Hex("12 00 00 0A 00 01 00 00 00 02 00 00 00 68 69")},
        {"KICKBAN", [](NetPacket& p) { MakeWords(p, MessageType::KickBan, 2, 3); },
         Hex("14 00 00 08 00 02 00 00 00 03 00 00 00")},
    };
    for (const auto& c : cases) {
        NetPacket packet;
        packet.bytes.fill(0xEE);  // a recycled packet keeps what its last use left
        c.build(packet);
        EXPECT_EQ(AfterChecksum(packet), c.expected) << c.name;
    }
}

TEST(MessageLayout, ServerInfoFieldsSitAtTheirOffsets) {
    NetPacket packet;
    MakeWelcome(packet, ServerInfo{"host", "volter experimental server", MakeAddress(0xC0A80002, 8677)});
    ASSERT_EQ(packet.Datagram().size(), 591u);
    const uint8_t* info = packet.Payload();
    EXPECT_EQ(GetU32(info), 584u);
    EXPECT_EQ(test::NameOf(info, 4), "host");
    EXPECT_STREQ(reinterpret_cast<const char*>(info + 260), "volter experimental server");
    EXPECT_EQ(GetU32(info + 516), 16u);
    EXPECT_EQ(Bytes(info + 520, info + 536), Hex("02 00 21 E5 C0 A8 00 02 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(Bytes(info + 536, info + 584), Bytes(48, 0));

    const auto decoded = DecodeServerInfo(std::span<const uint8_t, kServerInfoSize>(info, kServerInfoSize));
    ASSERT_TRUE(decoded && decoded->address);
    EXPECT_EQ(decoded->host, "host");
    EXPECT_TRUE(SameAddress(*decoded->address, MakeAddress(0xC0A80002, 8677)));
}

TEST(MessageLayout, MalformedServerInfoIsRefused) {
    const auto record = [](const std::function<void(uint8_t*)>& damage) {
        Bytes info(kServerInfoSize);
        EncodeServerInfo(ServerInfo{"h", "n", MakeAddress(0x7F000001, 1)},
                         std::span<uint8_t, kServerInfoSize>(info.data(), kServerInfoSize));
        damage(info.data());
        return DecodeServerInfo(std::span<const uint8_t, kServerInfoSize>(info.data(), kServerInfoSize));
    };
    EXPECT_TRUE(record([](uint8_t*) {}));
    EXPECT_TRUE(record([](uint8_t* i) { PutU32(i + 516, 0); }));  // host text to be resolved
    EXPECT_FALSE(record([](uint8_t* i) { std::memset(i + 4, 'x', 256); })) << "host text without its zero";
    EXPECT_FALSE(record([](uint8_t* i) { std::memset(i + 260, 'x', 256); })) << "name without its zero";
    EXPECT_FALSE(record([](uint8_t* i) { PutU32(i + 516, 8); })) << "address length neither 0 nor 16";
    EXPECT_FALSE(record([](uint8_t* i) { PutU16(i + 520, 23); })) << "not an IPv4 address";
}

TEST(ReceiveCheck, HeaderMustHoldWhatItClaims) {
    struct Case {
        const char* name;
        Bytes datagram;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"HELLO", Hex("8F 55 02 00 00 00 00"), true},
        {"six bytes", Hex("8F 55 02 00 00 00"), false},
        {"type 22", Hex("00 00 16 00 00 00 00"), false},
        {"type 21", Hex("00 00 15 00 00 00 00"), true},
        {"size 1025", Join({Hex("00 00 12 00 00 01 04"), Bytes(1025, 0)}), false},
        {"size above bytes received", Hex("00 00 10 00 00 04 00 01 02 03"), false},
        {"more bytes than the size", Hex("00 00 10 00 00 01 00 01 02 03"), true},
    };
    for (const auto& c : cases) EXPECT_EQ(HeaderAcceptable(c.datagram), c.accepted) << c.name;
}

TEST(ReceiveCheck, ReplyPortWordIsBigEndianAndRanged) {
    uint8_t word[4];
    PutReplyPort(word, 1234);
    EXPECT_EQ(Bytes(word, word + 4), Hex("00 00 04 D2"));
    EXPECT_EQ(GetReplyPort(word), 1234);
    PutU32BigEndian(word, 0);
    EXPECT_FALSE(GetReplyPort(word));
    PutU32BigEndian(word, 65536);
    EXPECT_FALSE(GetReplyPort(word));
}

TEST(ReceiveCheck, RequestsAreReadOnlyAsFarAsTheyHoldTogether) {
    const Bytes gameDesc = test::GameDescBytes("g", 4, {1, 2, 3});
    const Bytes playerDesc = test::PlayerDescBytes(0, "p", 0, {9});
    const auto newGame = [&](size_t carried, const std::function<void(NetPacket&)>& damage = {}) {
        NetPacket p;
        MakeNewGameReq(p, 1234, {gameDesc.data(), carried});
        if (damage) damage(p);
        return ReadNewGameReq(p).has_value();
    };
    const auto join = [&](size_t carried, const std::function<void(NetPacket&)>& damage = {}) {
        NetPacket p;
        MakeJoinGameReq(p, 1234, 0, 0, {playerDesc.data(), carried});
        if (damage) damage(p);
        return ReadJoinGameReq(p).has_value();
    };
    EXPECT_TRUE(newGame(51));
    EXPECT_FALSE(newGame(50)) << "extra bytes cut short";
    EXPECT_FALSE(newGame(40)) << "description cut short";
    EXPECT_FALSE(newGame(51, [](NetPacket& p) { PutU32BigEndian(p.Payload(), 0); })) << "reply port 0";
    EXPECT_FALSE(newGame(51, [](NetPacket& p) { PutU32BigEndian(p.Payload(), 70000); }))
        << "reply port 70000";
    EXPECT_FALSE(newGame(51, [](NetPacket& p) { std::memset(p.Payload() + 8, 'x', 32); }))
        << "name unterminated";
    EXPECT_FALSE(newGame(51, [](NetPacket& p) { PutU32(p.Payload() + 48, 0xFFFFFFFF); }))
        << "huge extra length";
    EXPECT_TRUE(join(61));
    EXPECT_FALSE(join(60)) << "extra byte missing";
    EXPECT_FALSE(join(61, [](NetPacket& p) { std::memset(p.Payload() + 20, 'x', 32); }))
        << "name unterminated";

    NetPacket words;
    MakeWords(words, MessageType::LeaveGame, 1, 2);
    EXPECT_TRUE(ReadWords(words));
    words.SetHeader(MessageType::LeaveGame, 0, 0, 9);
    EXPECT_FALSE(ReadWords(words));
    NetPacket games;
    MakeGamesReq(games, 1);
    games.SetHeader(MessageType::GamesReq, 0, 0, 7);
    EXPECT_FALSE(ReadGamesReq(games));
}

// The texts travel to other stations inside denials and reach the game as they stand.
TEST(ErrorTexts, EveryCodeHasItsText) {
    const std::vector<std::pair<NetError, std::string>> cases = {
        {NetError::Generic, "000 NETERR Generic"},
        {NetError::InvalidObject, "001 NETERR Invalid object"},
        {NetError::InvalidParameter, "002 NETERR Invalid parameter"},
        {NetError::CannotResolveHost, "003 NETERR Cannot resolve host name"},
        {NetError::CannotCreateSocket, "004 NETERR Cannot create socket"},
        {NetError::CannotSetNonBlocking, "005 NETERR Cannot set non-blocking socket mode"},
        {NetError::CannotSetBroadcast, "007 NETERR Cannot set broadcast socket mode"},
        {NetError::GameAlreadyStarted, "008 NETERR Server: Game already has started"},
        {NetError::TooManyGames, "009 NETERR Server: Too many games"},
        {NetError::OutOfMemory, "010 NETERR Server: Out of memory"},
        {NetError::NoSuchGame, "011 NETERR Server: No such game"},
        {NetError::Banned, "012 NETERR Server: You are banned"},
        {NetError::OwnerMustJoinFirst, "013 NETERR Server: Owner must join first"},
        {NetError::TooMuchData, "014 NETERR Too Much Data in packet"},
        {NetError::NotJoined, "015 NETERR You havent joined any game"},
        {NetError::NotOwner, "016 NETERR You are not owner of this game"},
        {NetError::OwnerWithoutJoin, "017 NETERR How did you do THAT?"},
        {NetError::TimeOut, "018 NETERR Time out"},
        {NetError::ConnectionLost, "021 NETERR Connection lost"},
        {NetError::AlreadyConnected, "022 NETERR Already connected"},
        {NetError::GameFull, "023 NETERR Server: Game is full"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(ErrorText(error), text);
}

class DumpFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "lanpost-dump-XXXXXX";
        folder_ = mkdtemp(pattern.data());
        path_ = folder_ + "/server.dmp";
    }
    void TearDown() override {
        std::remove(path_.c_str());
        rmdir(folder_.c_str());
    }
    std::string Contents() {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string folder_;
    std::string path_;
};

TEST_F(DumpFileTest, WritesOneEntryPerDatagramUpToItsLimit) {
    NetPacket data;
    data.SetHeader(MessageType::GameData, 5, 0, 6);
    std::memcpy(data.Payload(), Hex("00 01 02 0A FF 10").data(), 6);
    data.peer = MakeAddress(0xC0A80002, 1042);
    NetPacket hello;
    MakeEmpty(hello, MessageType::Hello);
    hello.peer = MakeAddress(0x7F000001, 7);

    const std::string dataEntry =
        "PACKET 13:GAMEDATA flags:00 sequence:5 size:6     FROM 192.168.0.2:1042\r\n00 01 02 0A FF 10 \r\n";
    const std::string helloEntry = "PACKET 2:HELLO flags:00 sequence:0 size:0     FROM 127.0.0.1:7\r\n";

    DumpFile dump;
    ASSERT_TRUE(dump.Open(path_, dataEntry.size() + helloEntry.size() + 10));
    dump.Write(data);
    dump.Write(hello);
    dump.Write(data);  // past the limit: left out
    dump.Close();
    EXPECT_EQ(Contents(), dataEntry + helloEntry);
}

}  // namespace
}  // namespace lanpost
