// Writes the starting corpus of every harness: our own data files from the program folder, cut to a
// size the fuzzer works well with, and records made by the program's own encoders.
// Usage: zarna_fuzz_seeds <program folder> <corpus folder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/logic/records_codec.h"
#include "game/table/game_file.h"
#include "game/ui/core/local_persons.h"
#include "game/ui/core/settings_file.h"
#include "game/ui/core/uGracze.h"
#include "netlib/messages.h"
#include "platform/file_io.h"

namespace {

using namespace zarna;
namespace fs = std::filesystem;

class Corpus {
  public:
    explicit Corpus(fs::path root) : root_(std::move(root)) {}

    void Add(const std::string& harness, const std::string& name, std::span<const uint8_t> bytes) const {
        fs::create_directories(root_ / harness);
        std::ofstream(root_ / harness / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Add(const std::string& harness, const std::string& name, std::string_view text) const {
        Add(harness, name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // A data file of the program folder, or its first `limit` bytes.
    void AddFile(const std::string& harness, const fs::path& file, size_t limit = std::string::npos,
                 std::string_view prefix = {}) const {
        const std::optional<std::string> bytes = ReadWholeFile(file);
        if (!bytes) throw std::runtime_error("missing data file " + file.string());
        Add(harness, file.filename().string(), std::string(prefix) + bytes->substr(0, limit));
    }

  private:
    fs::path root_;
};

template <class Record>
std::vector<uint8_t> Selected(uint8_t selector, const Record& record) {
    std::vector<uint8_t> bytes{selector};
    const std::vector<uint8_t> encoded = EncodeRecord(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    return bytes;
}

GameState DealtGame() {
    GameState game;
    for (int seat = 0; seat < kSeatCount; ++seat) game.Seats[seat].Seat = SeatIndex(seat);
    game.Seats[kSouth].Kind = PlayerKind::LocalHuman;
    Random random(7);
    DealHands(game, random);
    game.Dealer = kWest;
    game.CurrentBidder = kWest;
    game.AuctionActive = true;
    return game;
}

void RecordSeeds(const Corpus& corpus) {
    const GameState game = DealtGame();
    BidRecord call{1, kNoTrump, "silne otwarcie"};
    BidList auction;
    AppendBid(call, auction);
    corpus.Add("records", "cards", Selected(0, game.Seats[0].Hand));
    corpus.Add("records", "call", Selected(1, call));
    corpus.Add("records", "auction", Selected(2, auction));
    corpus.Add("records", "trick", Selected(3, TrickRecord{}));
    corpus.Add("records", "tricks", Selected(4, TrickList{}));
    corpus.Add("records", "seat", Selected(5, game.Seats[1]));
    corpus.Add("records", "state", Selected(6, game));
    corpus.Add("records", "deal", Selected(7, SnapshotDeal(game)));

    GameState fresh;
    for (int seat = 0; seat < kSeatCount; ++seat) fresh.Seats[seat].Seat = SeatIndex(seat);
    corpus.Add("game_file", "new-game", EncodeGameFile(fresh, {}));
    corpus.Add("game_file", "auction", EncodeGameFile(game, {}));
}

void SettingsSeeds(const Corpus& corpus) {
    SettingsFile settings;
    const std::vector<uint8_t> head = EncodeSettingsFile(settings);
    corpus.Add("settings_file", "head", std::span(head).first(kSettingsHeadSize));
    settings.DialogFolder = "/home/gracz/partie";
    std::array<SeatRecord, kSeatCount> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) seats[seat].Seat = SeatIndex(seat);
    seats[kSouth].Kind = PlayerKind::LocalHuman;
    settings.Seats = seats;
    corpus.Add("settings_file", "whole", EncodeSettingsFile(settings));

    corpus.Add("local_persons", "two", FormatLocalPersons({{"Ala", 1}, {"Bolek", 8}}).value());
    PlayerDesc desc{3, 7, "Zenek", {}, {1, 2, 3}};
    desc.IdentityKey[0] = 9;
    corpus.Add("player_desc", "zenek", EncodePlayerDesc(desc));
    corpus.Add("manual_deal", "deal",
               std::string("As Ks Qs Js 0s 9s 8s 7s 6s 5s 4s 3s 2s") + '\0' +
                   "Ah Kh Dh Wh 0h 9h 8h 7h 6h 5h 4h 3h 2h" + '\0' +
                   "Ad Kd Dd Wd 0d 9d 8d 7d 6d 5d 4d 3d 2d" + '\0' +
                   "Ac Kc Dc Wc 0c 9c 8c 7c 6c 5c 4c 3c 2c");
    corpus.Add("eval_params", "weights",
               "a 10 b 20 c 0x20 d 010 e -5 f +6 g x h 99999999999 i 1 j 2 k -3 l 4");
    corpus.Add("cp1250", "polish", "Zażółć gęślą jaźń \xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    corpus.Add("file_io", "text", "plik\r\n");
    corpus.Add("help_page", "page", "POMOC.HTML");
    corpus.Add("help_page", "below", "dane\\opis.htm");
    corpus.Add("help_page", "up", "..\\..\\DANE/KARTY/k1.bmp");
    corpus.Add("help_page", "zero", std::string_view("zarna\0.html", 11));
}

std::vector<uint8_t> Datagram(lanpost::NetPacket& packet) {
    packet.WriteChecksum();
    const auto bytes = packet.Datagram();
    return {bytes.begin(), bytes.end()};
}

void NetworkSeeds(const Corpus& corpus) {
    using namespace lanpost;
    std::vector<uint8_t> gameDesc(game_desc::kHeader + 2, 0);
    std::memcpy(&gameDesc[game_desc::kName], "stolik", 6);
    PutU32(&gameDesc[game_desc::kMaxPlayers], 4);
    PutU32(&gameDesc[game_desc::kExtraLength], 2);
    std::vector<uint8_t> playerDesc(player_desc::kHeader, 0);
    std::memcpy(&playerDesc[player_desc::kName], "Ala", 3);
    const uint8_t four[4] = {1, 2, 3, 4};
    const uint8_t chunk[3] = {5, 6, 7};

    NetPacket packet;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> datagrams;
    MakeEmpty(packet, MessageType::Hello), datagrams.emplace_back("hello", Datagram(packet));
    MakeEcho(packet, MessageType::Echo, four), datagrams.emplace_back("echo", Datagram(packet));
    MakeNewGameReq(packet, 4000, gameDesc), datagrams.emplace_back("newgame", Datagram(packet));
    MakeGamesReq(packet, 4000), datagrams.emplace_back("games", Datagram(packet));
    MakeJoinGameReq(packet, 4000, 3000, 3000 * 0x5A, playerDesc),
        datagrams.emplace_back("join", Datagram(packet));
    MakePlayerListAck(packet, 0, 0, 0), datagrams.emplace_back("listack", Datagram(packet));
    MakeWord(packet, MessageType::StartGame, 0), datagrams.emplace_back("start", Datagram(packet));
    MakeWords(packet, MessageType::LeaveGame, 0, 0), datagrams.emplace_back("leave", Datagram(packet));
    MakeWords(packet, MessageType::KickBan, 0, 1), datagrams.emplace_back("kickban", Datagram(packet));
    MakeMessage(packet, 1, 0, four), datagrams.emplace_back("message", Datagram(packet));
    packet.SetHeader(MessageType::GameData, 0, 0, 8);
    PutU32(packet.Payload(), 0);
    std::memcpy(packet.Payload() + 4, four, 4);
    datagrams.emplace_back("gamedata", Datagram(packet));
    MakeGameDataAnswer(packet, MessageType::GameDataAck, 1), datagrams.emplace_back("ack", Datagram(packet));
    MakeDataPackChunk(packet, 3, 0, chunk), datagrams.emplace_back("datapack", Datagram(packet));
    MakeGameDesc(packet, gameDesc, kFirstOfReply | kLastOfReply),
        datagrams.emplace_back("gamedesc", Datagram(packet));
    MakePlayerListEntry(packet, playerDesc), datagrams.emplace_back("listentry", Datagram(packet));
    MakeDenial(packet, MessageType::JoinGameDenied, "Gra pelna"),
        datagrams.emplace_back("denied", Datagram(packet));
    MakeWord(packet, MessageType::JoinGameOk, 5), datagrams.emplace_back("joinok", Datagram(packet));
    MakeWelcome(packet, ServerInfo{"stol", "serwer", MakeAddress(INADDR_LOOPBACK, 4000)});
    datagrams.emplace_back("welcome", Datagram(packet));

    // The server run: [peer][how][size][bytes]; each datagram alone, then a session of two peers.
    const auto framed = [](uint8_t peer, const std::vector<uint8_t>& datagram) {
        std::vector<uint8_t> bytes{peer, 3, static_cast<uint8_t>(datagram.size()),
                                   static_cast<uint8_t>(datagram.size() >> 8)};
        bytes.insert(bytes.end(), datagram.begin(), datagram.end());
        return bytes;
    };
    std::vector<uint8_t> session;
    for (const auto& [name, datagram] : datagrams) {
        corpus.Add("datagram", name, datagram);
        corpus.Add("server", name, framed(0, datagram));
        const std::vector<uint8_t> bytes = framed(0, datagram);
        session.insert(session.end(), bytes.begin(), bytes.end());
    }
    for (const auto& [name, datagram] : datagrams) {
        if (name != "newgame" && name != "join") continue;
        const std::vector<uint8_t> bytes = framed(1, datagram);
        session.insert(session.end(), bytes.begin(), bytes.end());
    }
    corpus.Add("server", "session", session);

    // The client run: [request][how][size][bytes]; each datagram alone, then a joined client's session.
    const auto framedForClient = [](const std::vector<uint8_t>& datagram) {
        std::vector<uint8_t> bytes{1, static_cast<uint8_t>(datagram.size()),
                                   static_cast<uint8_t>(datagram.size() >> 8)};
        bytes.insert(bytes.end(), datagram.begin(), datagram.end());
        return bytes;
    };
    std::vector<uint8_t> joined{2};
    for (const auto& [name, datagram] : datagrams) {
        std::vector<uint8_t> alone{1};
        const std::vector<uint8_t> bytes = framedForClient(datagram);
        alone.insert(alone.end(), bytes.begin(), bytes.end());
        corpus.Add("client", name, alone);
    }
    for (const char* step : {"joinok", "listentry", "start", "gamedata", "datapack", "message", "leave"}) {
        for (const auto& [name, datagram] : datagrams) {
            if (name != step) continue;
            const std::vector<uint8_t> bytes = framedForClient(datagram);
            joined.insert(joined.end(), bytes.begin(), bytes.end());
        }
    }
    corpus.Add("client", "joined", joined);

    corpus.Add("game_data_hop", "stream",
               std::vector<uint8_t>{8, 0, 0, 0, 0, 1, 3, 4, 3, 5, 1, 1, 4, 9, 0, 2});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <corpus folder>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path program = argv[1];
        const Corpus corpus(argv[2]);
        // The text table harness takes the table's limits from its first byte.
        const std::pair<const char*, char> tables[] = {{"opisy.txt", 0}, {"odzywki.txt", 1}, {"konw.txt", 2}};
        for (const auto& [table, selector] : tables) {
            corpus.AddFile("text_table", program / table, 4000, std::string(1, selector));
        }
        corpus.AddFile("language_file", program / "jezyk.txt", 6000);
        corpus.AddFile("view_settings", program / "view.cfg");
        corpus.AddFile("convention_file", program / "orginal.rd");
        corpus.AddFile("bid_rules", program / "odzywki.rd", 30 * 174);
        corpus.AddFile("bid_rules", program / "odzywki2.rd", 30 * 174);
        corpus.AddFile("lead_table", program / "ws.rd");
        corpus.AddFile("cp1250", program / "jezyk.txt", 2000);
        RecordSeeds(corpus);
        SettingsSeeds(corpus);
        NetworkSeeds(corpus);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
