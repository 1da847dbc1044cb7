// The server: discovery answers, the lobby of games and players, joins and refusals, player lists,
// start, leave, kick and ban, private messages, and the relay of game data with the data pack.
// Every handler and timer runs on the receiving thread.
#pragma once

#include <netinet/in.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "netlib/dump_file.h"
#include "netlib/game_data_hop.h"
#include "netlib/station.h"
#include "netlib/tunables.h"

namespace lanpost {

inline constexpr uint32_t kDumpFlag = 1;

struct ServerOptions {
    uint32_t flags = 0;
    uint16_t port = 0;
    uint32_t maxGames = 0;
    std::span<const uint8_t> dataPack;
    std::string dumpPath;  // absolute path of "server.dmp", used with kDumpFlag
    // Picks the address to serve on when this host has several; none takes the first.
    std::function<size_t(const std::vector<in_addr>&)> chooseAddress;
};

// The address of the server that was started last in this process, while it runs.
std::optional<sockaddr_in> LocalServerAddress();

class Server : public Station {
  public:
    static constexpr size_t kMaxPlayersPerGame = 64;
    static constexpr size_t kMaxPlayers = 4096;
    static constexpr size_t kMaxBans = 64;
    // Game data from a player is refused (and so sent again later) while this many packets wait for
    // room in the window towards another player of the game.
    static constexpr size_t kRelayWaitingLimit = HopSender::kBacklogLimit / 2;

    // None when no address, socket or binding can be had.
    static std::unique_ptr<Server> Start(const ServerOptions& options);
    ~Server() override;

    const ServerInfo& Info() const { return info_; }

  private:
    struct PlayerRecord {
        explicit PlayerRecord(const HopTimes& times)
            : fromPlayer(HopReceiver::kServerReach, times), toPlayer(times) {}
        std::vector<uint8_t> desc;
        sockaddr_in joinAddress{};
        sockaddr_in replyAddress{};
        uint32_t dataPackProgress = 0;
        HopReceiver fromPlayer;
        HopSender toPlayer;
        uint32_t Id() const;
        bool HasKey() const;
    };
    using BanEntry = std::array<uint8_t, player_desc::kKeySize>;
    struct GameRecord {
        std::vector<uint8_t> desc;
        bool started = false;
        sockaddr_in owner{};
        std::list<PlayerRecord> players;  // newest first
        std::deque<BanEntry> bans;        // newest first
        std::vector<NetPacket*> pending;  // PLAYER_LIST entries sent and not yet acknowledged
        std::optional<std::chrono::steady_clock::time_point> ownerAbsentSince;
        uint32_t Id() const;
        size_t PlayerLimit() const;
    };
    using Game = std::list<GameRecord>::iterator;
    class PlayerPort;

    Server(const ServerOptions& options, in_addr address);

    void Dispatch(NetPacket* packet) override;
    void Handle(NetPacket* packet);
    void OnTimers() override;
    void Arrived(const NetPacket& packet) override;
    sockaddr_in DestinationOf(const NetPacket& packet) const override { return packet.peer; }

    void OnHello(NetPacket* packet);
    void OnEcho(NetPacket* packet);
    void OnNewGameReq(NetPacket* packet);
    void OnGamesReq(NetPacket* packet);
    void OnJoinGameReq(NetPacket* packet);
    void OnPlayerListAck(NetPacket* packet);
    void OnStartGame(NetPacket* packet);
    void OnLeaveGame(NetPacket* packet);
    void OnKickBan(NetPacket* packet);
    void OnMessage(NetPacket* packet);
    void OnGameData(NetPacket* packet);
    void OnGameDataAnswer(NetPacket* packet);

    // Sends a delivered packet of `from` on to every other player of the game.
    void Relay(GameRecord& game, const PlayerRecord& from, NetPacket* packet);
    void SendDataPackChunk(PlayerRecord& to);
    bool RelayCongested(GameRecord& game, const PlayerRecord& from) const;
    // A player whose game data can no longer be delivered is removed once the handler is done.
    void MarkBroken(const GameRecord& game, const PlayerRecord& player);
    void RemoveBrokenPlayers();
    void ForgetGameData(GameRecord& game, PlayerRecord& player);

    void Deny(NetPacket* packet, MessageType type, const char* text, const sockaddr_in& to);
    void SendTo(NetPacket* packet, const sockaddr_in& to);
    NetPacket* CopyOf(const NetPacket& packet);
    // Sends LEAVEGAME (game, player) to every player of the game.
    void AnnounceLeave(GameRecord& game, uint32_t playerId);
    void SendPlayerListEntry(GameRecord& game, const PlayerRecord& listed, const PlayerRecord& to);
    void ResendCheck(GameRecord& game);
    // Removes one player or, with kAllPlayers, every one; a game left empty goes too.
    void RemovePlayers(Game game, uint32_t playerId);
    void RemoveGame(Game game);
    void NoteOwnerPresence(GameRecord& game);
    void ExpireOwnerlessGames();

    Game FindGame(uint32_t gameId);
    static PlayerRecord* FindPlayer(GameRecord& game, uint32_t playerId);
    static PlayerRecord* FindPlayerAt(GameRecord& game, const sockaddr_in& joinAddress);
    static sockaddr_in ReplyAddress(const NetPacket& request, uint16_t replyPort);

    const Tunables tunables_;
    const uint32_t maxGames_;
    const std::vector<uint8_t> dataPack_;
    const uint32_t dataPackSum_;
    ServerInfo info_;
    sockaddr_in address_{};
    DumpFile dump_;
    uint32_t nextGameId_ = 0;
    uint32_t nextPlayerId_ = 0;
    size_t playerCount_ = 0;
    std::list<GameRecord> games_;  // newest first
    std::chrono::steady_clock::time_point lastExpiry_{};
    std::vector<std::pair<uint32_t, uint32_t>> broken_;  // game id, player id
};

}  // namespace lanpost
