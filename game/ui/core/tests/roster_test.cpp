// The roster: local persons first and numbered, the server's players rebuilt on every refresh, the
// clients left and closed with their persons.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "game/logic/game_logs.h"
#include "game/logic/tests/temp_folder.h"
#include "game/ui/core/uGracze.h"

namespace zarna {
namespace {

// The server's answer to a player-list request, and what happened to the clients.
struct FakeServer {
    std::vector<PlayerDesc> Players;
    bool Fails = false;
    int32_t Started = 0;
    std::vector<NetClient*> Left, Closed;
};
FakeServer* server = nullptr;

const char* FakePlayerList(NetClient*, int32_t* count, void* players, int32_t* total, int32_t* started) {
    *total = static_cast<int32_t>(server->Players.size());
    if (server->Fails) {
        *count = 0;
        return "021 NETERR Connection lost";
    }
    *count = std::min<int32_t>(*count, static_cast<int32_t>(server->Players.size()));
    for (int32_t i = 0; i < *count; ++i) {
        const PlayerDescSlot slot = EncodePlayerDesc(server->Players[i]);
        std::memcpy(static_cast<uint8_t*>(players) + size_t(i) * kPlayerDescSlot, slot.data(), slot.size());
    }
    *started = server->Started;
    return nullptr;
}
const char* FakeLeave(NetClient* client) {
    server->Left.push_back(client);
    return nullptr;
}
void FakeDone(NetClient* client) { server->Closed.push_back(client); }

NetClient* Handle(uintptr_t n) { return reinterpret_cast<NetClient*>(n); }

class Roster : public ::testing::Test {
  protected:
    void SetUp() override {
        server = &server_;
        saved_ = RosterNet();
        RosterNet().PlayerList = FakePlayerList;
        RosterNet().GameLeave = FakeLeave;
        RosterNet().ClientDone = FakeDone;
        GameMasterId() = 1000;
    }
    void TearDown() override {
        list_.reset();
        RosterNet() = saved_;
        server = nullptr;
    }

    void AddLocal(const char* nick, int32_t id, bool networkOn, NetClient* client = nullptr) {
        auto node = std::make_unique<TPlayerNode>();
        node->SetLocalPerson(nick, 1);
        node->Desc.PlayerId = id;
        node->Client = PersonClient(client);
        list_->AddPlayer(std::move(node), networkOn);
    }
    static PlayerDesc Player(int32_t id, std::string name, uint8_t picture = 4) {
        PlayerDesc desc;
        desc.PlayerId = id;
        desc.Name = std::move(name);
        desc.Extra = {picture};
        return desc;
    }
    std::vector<std::pair<char, int32_t>> Listed() const {
        std::vector<std::pair<char, int32_t>> listed;
        for (const auto& node : list_->Nodes()) listed.emplace_back(char(node->Kind), node->PlayerId());
        return listed;
    }

    FakeServer server_;
    RosterNetCalls saved_;
    std::unique_ptr<TPlayerList> list_ = std::make_unique<TPlayerList>();
};

TEST_F(Roster, AnEmptyListAsksNothingAndTheFirstPersonIsMinusOne) {
    EXPECT_EQ(list_->PlayerCount(), 0);
    EXPECT_FALSE(list_->AddNetworkPlayers());
    EXPECT_FALSE(list_->RefreshPlayerList(true));
    EXPECT_EQ(list_->PlayerCount(), 0);
    AddLocal("Ania", 7, false);
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', -1}}));
}

TEST_F(Roster, LocalPersonsAreRenumberedOnlyOutsideANetworkGame) {
    AddLocal("A", 1, true);
    AddLocal("B", 2, true);
    AddLocal("C", 3, true);
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', 1}, {'e', 2}, {'e', 3}}));
    AddLocal("D", 9, false);
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', -1}, {'e', -2}, {'e', -3}, {'e', -4}}));
}

TEST_F(Roster, TheServersPlayersFollowTheLocalPersonsWithoutThemselves) {
    server_.Players = {Player(5, "Ania"), Player(3, "Krzysztof_Wielkopolski_z_Poznania", 6),
                       Player(8, "Olek")};
    server_.Started = 1;
    AddLocal("Ania", 5, true, Handle(0x10));
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', 5}, {'d', 3}, {'d', 8}}));
    const TPlayerNode& far = *list_->At(2);
    EXPECT_EQ(far.Nick, "Krzysztof_Wielkopols");  // cut to 20
    EXPECT_EQ(far.Picture, 6);
    EXPECT_EQ(far.Desc.Name, "Krzysztof_Wielkopolski_z_Poznan");  // the server's entry, whole
    EXPECT_EQ(list_->Count, 3);
    EXPECT_EQ(list_->Total, 3);
    EXPECT_TRUE(list_->RefreshPlayerList(true));
    EXPECT_EQ(GameMasterId(), 3);  // lowered by the lower id, never raised
}

TEST_F(Roster, ARefreshKeepsTheSilenceOfThoseWhoStay) {
    server_.Players = {Player(3, "Ola"), Player(4, "Ela")};
    AddLocal("Ania", 5, true, Handle(0x10));
    list_->At(2)->Silent = true;
    list_->At(3)->Silent = true;
    server_.Players = {Player(3, "Ola"), Player(6, "Nowy")};
    list_->RefreshPlayerList(true);
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', 5}, {'d', 3}, {'d', 6}}));
    EXPECT_TRUE(list_->At(2)->Silent);
    EXPECT_FALSE(list_->At(3)->Silent);
    list_->RefreshPlayerList(false);
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', 5}}));
}

TEST_F(Roster, AFailedPlayerListRequestKeepsTheNetworkPlayers) {
    server_.Players = {Player(3, "Ola"), Player(4, "Ela")};
    AddLocal("Ania", 5, true, Handle(0x10));
    list_->At(2)->Silent = true;
    server_.Fails = true;
    EXPECT_FALSE(list_->RefreshPlayerList(true));
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', 5}, {'d', 3}, {'d', 4}}));
    EXPECT_TRUE(list_->At(2)->Silent);
    EXPECT_EQ(list_->Total, 2);  // what the library wrote
    EXPECT_EQ(list_->Count, 0);
    AddLocal("Bolek", 9, true, Handle(0x20));
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', 5}, {'e', 9}, {'d', 3}, {'d', 4}}));
    list_->RemoveNetworkPlayers();
    list_->RemoveNetworkPlayers();  // nothing left to remove
    EXPECT_EQ(Listed(), (std::vector<std::pair<char, int32_t>>{{'e', 5}, {'e', 9}}));
}

TEST_F(Roster, DroppingTheListLeavesAndClosesEveryLocalClient) {
    server_.Players = {Player(3, "Ola")};
    AddLocal("Ania", 5, true, Handle(0x10));
    AddLocal("Bolek", 6, true, Handle(0x20));
    AddLocal("Cela", 7, true);
    list_.reset();
    EXPECT_EQ(server_.Left, (std::vector<NetClient*>{Handle(0x10), Handle(0x20)}));
    EXPECT_EQ(server_.Closed, server_.Left);
}

TEST_F(Roster, AReplacedClientIsLeftAndClosedFirst) {
    PersonClient client(Handle(0x10));
    client = PersonClient(Handle(0x20));
    EXPECT_EQ(server_.Closed, (std::vector<NetClient*>{Handle(0x10)}));
    client = PersonClient();
    EXPECT_EQ(server_.Closed, (std::vector<NetClient*>{Handle(0x10), Handle(0x20)}));
}

using RosterLog = TempFolderTest;

TEST_F(RosterLog, AddingAPersonLogsTheNetworkPlayersDroppedAndAskedFor) {
    Logs().SetDebugFlag(true);
    OpenLogs(folder_);
    TPlayerList list;
    auto node = std::make_unique<TPlayerNode>();
    node->SetLocalPerson("Ania", 1);
    list.AddPlayer(std::move(node), false);
    EXPECT_EQ(Read("statelog.txt"), "Dodaje graczy sieciowych\r\n");
    Logs().SetDebugFlag(false);
}

TEST(PlayerDescLayout, FieldsSitWhereTheLibraryReadsThem) {
    PlayerDesc desc;
    desc.GameId = 0x01020304;
    desc.PlayerId = -2;
    desc.Name = "Ania";
    desc.IdentityKey[0] = 0xAB;
    desc.Extra = {7};
    const PlayerDescSlot slot = EncodePlayerDesc(desc);
    EXPECT_EQ(slot[0], 0x04);
    EXPECT_EQ(slot[3], 0x01);
    EXPECT_EQ(slot[4], 0xFE);
    EXPECT_EQ(slot[7], 0xFF);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&slot[8])), "Ania");
    EXPECT_EQ(slot[40], 0xAB);
    EXPECT_EQ(slot[56], 1);  // extra length
    EXPECT_EQ(slot[60], 7);  // the picture number
    EXPECT_EQ(DecodePlayerDesc(slot), desc);

    PlayerDescSlot damaged = slot;
    std::fill(damaged.begin() + 8, damaged.begin() + 40, 'x');  // no terminating zero
    damaged[56] = 0xFF;                                         // an extra length past the slot
    damaged[57] = 0xFF;
    const PlayerDesc read = DecodePlayerDesc(damaged);
    EXPECT_EQ(read.Name, std::string(31, 'x'));
    EXPECT_EQ(read.Extra.size(), kPlayerDescSlot - 60);
}

}  // namespace
}  // namespace zarna
