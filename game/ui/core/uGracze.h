// The roster: the persons this station knows, the local ones first, then the players of the network
// game as the server last listed them. Each local person in a network game owns its network client.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "netlib/lanpost.h"

namespace zarna {

inline constexpr size_t kPlayerDescSlot = LANPOST_DESC_SLOT_SIZE;
inline constexpr size_t kPlayerDescNameCapacity = 31;  // without its terminating zero
inline constexpr size_t kPlayerNickCapacity = 20;
inline constexpr int32_t kMaxListedPlayers = 100;

// A person as the network library describes it, in one 1024-byte slot.
struct PlayerDesc {
    int32_t GameId = 0;
    int32_t PlayerId = 0;
    std::string Name;  // CP1250, at most 31 characters
    std::array<uint8_t, 16> IdentityKey{};
    std::vector<uint8_t> Extra;

    bool operator==(const PlayerDesc&) const = default;
};

using PlayerDescSlot = std::array<uint8_t, kPlayerDescSlot>;
PlayerDescSlot EncodePlayerDesc(const PlayerDesc& desc);
// The name is read up to its zero; an extra length beyond the slot is cut to what the slot holds.
PlayerDesc DecodePlayerDesc(std::span<const uint8_t, kPlayerDescSlot> slot);

// The library calls made for the persons of the roster; a test puts its own in their place.
struct RosterNetCalls {
    NetClient* (*ClientInit)(uint32_t flags, int32_t port, const void* dataPack,
                             int32_t dataPackLength) = net_client_init;
    const char* (*Connect)(NetClient*, const void* serverInfo) = net_client_connect;
    const char* (*GameJoin)(NetClient*, void* playerDesc) = net_client_game_join;
    const char* (*PlayerList)(NetClient*, int32_t* count, void* players, int32_t* total,
                              int32_t* started) = net_client_player_list;
    const char* (*GameLeave)(NetClient*) = net_client_game_leave;
    void (*ClientDone)(NetClient*) = net_client_done;
};
RosterNetCalls& RosterNet();

// One network client, left and closed when it is replaced or dropped.
class PersonClient {
  public:
    PersonClient() = default;
    explicit PersonClient(NetClient* client) : client_(client) {}
    PersonClient(PersonClient&& other) noexcept : client_(std::exchange(other.client_, nullptr)) {}
    PersonClient& operator=(PersonClient&& other) noexcept;
    PersonClient(const PersonClient&) = delete;
    PersonClient& operator=(const PersonClient&) = delete;
    ~PersonClient() { Close(); }

    NetClient* Get() const { return client_; }
    explicit operator bool() const { return client_ != nullptr; }
    // Leaves the network game and closes the client; the results are ignored.
    void Close();

  private:
    NetClient* client_ = nullptr;
};

enum class PersonKind : char { None = 0, Local = 'e', Network = 'd' };

struct TPlayerNode {
    TPlayerNode();
    ~TPlayerNode();
    TPlayerNode(const TPlayerNode&) = delete;
    TPlayerNode& operator=(const TPlayerNode&) = delete;

    int32_t PlayerId() const { return Desc.PlayerId; }
    // A local person's nick and picture, written into its description too.
    void SetLocalPerson(std::string_view nick, int32_t picture);

    PersonKind Kind = PersonKind::None;
    std::string Nick;  // CP1250, at most 20 characters
    int32_t Picture = 0;
    PlayerDesc Desc;
    PersonClient Client;
    bool Silent = false;
};

class TPlayerList {
  public:
    TPlayerList();
    ~TPlayerList();
    TPlayerList(const TPlayerList&) = delete;
    TPlayerList& operator=(const TPlayerList&) = delete;

    int PlayerCount() const;
    // The person at roster position 1.., or null.
    TPlayerNode* At(int position) const;
    TPlayerNode* WithPlayerId(int32_t playerId) const;
    int LocalCount() const;
    std::span<const std::unique_ptr<TPlayerNode>> Nodes() const { return nodes_; }

    void RemoveNetworkPlayers();
    // Appends the players of the current network game; true when the game has started.
    bool AddNetworkPlayers();
    // Rebuilds the network persons (or drops them when `networkOn` is false); true when the game has
    // started. A failed request keeps the network persons as they were.
    bool RefreshPlayerList(bool networkOn);
    // Appends a local person; outside a network game the local persons are numbered -1, -2, ...
    void AddPlayer(std::unique_ptr<TPlayerNode> node, bool networkOn);
    // Unlinks the person at `position` and gives it to the caller.
    std::unique_ptr<TPlayerNode> Unlink(int position);
    // The local persons numbered -1, -2, ... in roster order.
    void RenumberLocalPersons();
    // Every node dropped: each local person leaves its network game and closes its client.
    void Clear();

    int32_t Count = 0;  // entries of the last player-list answer
    int32_t Total = 0;  // players that answer reported

  private:
    using Chain = std::vector<std::unique_ptr<TPlayerNode>>;
    Chain DetachNetworkPlayers();
    // The request itself: the new network persons, or false when it failed.
    bool RequestNetworkPlayers(Chain& added, bool& started);

    Chain nodes_;
};

// The roster of the run.
TPlayerList& PlayerRoster();
// The id of the person whose silence ends the network game for the other stations.
int32_t& GameMasterId();

}  // namespace zarna
