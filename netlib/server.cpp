#include "netlib/server.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

#include "netlib/errors.h"
#include "netlib/host_addresses.h"
#include "netlib/messages.h"

namespace lanpost {
namespace {

using Clock = std::chrono::steady_clock;

struct LocalServer {
    std::mutex mutex;
    std::optional<sockaddr_in> address;
    const void* owner = nullptr;
};
LocalServer& TheLocalServer() {
    static LocalServer local;
    return local;
}

}  // namespace

std::optional<sockaddr_in> LocalServerAddress() {
    std::lock_guard lock(TheLocalServer().mutex);
    return TheLocalServer().address;
}

// A player's end of the game-data stream as its hops see it.
class Server::PlayerPort final : public HopPort {
  public:
    PlayerPort(Server& server, GameRecord& game, PlayerRecord& player)
        : server_(server), game_(game), player_(player) {}
    NetPacket* Allocate() override { return server_.Allocate(); }
    void Release(NetPacket* packet) override { server_.Release(packet); }
    void Transmit(NetPacket* packet) override { server_.SendTo(packet, player_.replyAddress); }
    void Deliver(NetPacket* packet) override { server_.Relay(game_, player_, packet); }

  private:
    Server& server_;
    GameRecord& game_;
    PlayerRecord& player_;
};

uint32_t Server::PlayerRecord::Id() const { return GetU32(desc.data() + player_desc::kPlayerId); }

bool Server::PlayerRecord::HasKey() const {
    const uint8_t* key = desc.data() + player_desc::kKey;
    return std::any_of(key, key + player_desc::kKeySize, [](uint8_t b) { return b != 0; });
}

uint32_t Server::GameRecord::Id() const { return GetU32(desc.data() + game_desc::kId); }

size_t Server::GameRecord::PlayerLimit() const {
    return std::min<size_t>(GetU32(desc.data() + game_desc::kMaxPlayers), kMaxPlayersPerGame);
}

Server::Server(const ServerOptions& options, in_addr address)
    : tunables_(CurrentTunables()),
      maxGames_(options.maxGames),
      dataPack_(options.dataPack.begin(), options.dataPack.end()),
      dataPackSum_(ByteSum(options.dataPack)) {
    address_ = MakeAddress(ntohl(address.s_addr), options.port);
    info_ = ServerInfo{HostName(), "volter experimental server", address_};
}

std::unique_ptr<Server> Server::Start(const ServerOptions& options) {
    if (options.port == 0) return nullptr;
    const std::vector<in_addr> addresses = HostAddresses();
    if (addresses.empty()) return nullptr;
    size_t chosen = addresses.size() > 1 && options.chooseAddress ? options.chooseAddress(addresses) : 0;
    if (chosen >= addresses.size()) chosen = 0;

    std::unique_ptr<Server> server(new Server(options, addresses[chosen]));
    // The wildcard receiving socket hears broadcast discovery; replies leave from the chosen address.
    if (!server->OpenSockets(MakeAddress(INADDR_ANY, options.port),
                             MakeAddress(ntohl(addresses[chosen].s_addr), 0))) {
        return nullptr;
    }
    // Without a writable dump file the server still serves.
    if (options.flags & kDumpFlag) server->dump_.Open(options.dumpPath, server->tunables_.dumpLimit);
    {
        std::lock_guard lock(TheLocalServer().mutex);
        TheLocalServer().address = server->address_;
        TheLocalServer().owner = server.get();
    }
    server->StartThreads();
    return server;
}

Server::~Server() {
    StopThreads();
    dump_.Close();
    std::lock_guard lock(TheLocalServer().mutex);
    if (TheLocalServer().owner == this) {
        TheLocalServer().address.reset();
        TheLocalServer().owner = nullptr;
    }
}

void Server::Arrived(const NetPacket& packet) { dump_.Write(packet); }

void Server::Dispatch(NetPacket* packet) {
    ExpireOwnerlessGames();
    Handle(packet);
    RemoveBrokenPlayers();
}

void Server::Handle(NetPacket* packet) {
    switch (packet->Type()) {
        case MessageType::Hello:
            return OnHello(packet);
        case MessageType::Echo:
            return OnEcho(packet);
        case MessageType::NewGameReq:
            return OnNewGameReq(packet);
        case MessageType::GamesReq:
            return OnGamesReq(packet);
        case MessageType::JoinGameReq:
            return OnJoinGameReq(packet);
        case MessageType::PlayerList:
            return OnPlayerListAck(packet);
        case MessageType::StartGame:
            return OnStartGame(packet);
        case MessageType::LeaveGame:
            return OnLeaveGame(packet);
        case MessageType::KickBan:
            return OnKickBan(packet);
        case MessageType::Message:
            return OnMessage(packet);
        case MessageType::GameData:
            return OnGameData(packet);
        case MessageType::GameDataAck:
        case MessageType::GameDataNack:
            return OnGameDataAnswer(packet);
        default:
            return Drop(packet);
    }
}

sockaddr_in Server::ReplyAddress(const NetPacket& request, uint16_t replyPort) {
    sockaddr_in to = request.peer;
    to.sin_port = htons(replyPort);
    return to;
}

void Server::SendTo(NetPacket* packet, const sockaddr_in& to) {
    packet->peer = to;
    Send(packet);
}

void Server::Deny(NetPacket* packet, MessageType type, const char* text, const sockaddr_in& to) {
    MakeDenial(*packet, type, text);
    SendTo(packet, to);
}

NetPacket* Server::CopyOf(const NetPacket& packet) {
    NetPacket* copy = Allocate();
    if (copy) copy->CopyFrom(packet);
    return copy;
}

Server::Game Server::FindGame(uint32_t gameId) {
    return std::find_if(games_.begin(), games_.end(), [&](const GameRecord& g) { return g.Id() == gameId; });
}

Server::PlayerRecord* Server::FindPlayer(GameRecord& game, uint32_t playerId) {
    for (auto& player : game.players) {
        if (player.Id() == playerId) return &player;
    }
    return nullptr;
}

Server::PlayerRecord* Server::FindPlayerAt(GameRecord& game, const sockaddr_in& joinAddress) {
    for (auto& player : game.players) {
        if (SameAddress(player.joinAddress, joinAddress)) return &player;
    }
    return nullptr;
}

void Server::OnHello(NetPacket* packet) {
    if (packet->Size() != 0) return Drop(packet);
    MakeWelcome(*packet, info_);
    Send(packet);
}

void Server::OnEcho(NetPacket* packet) {
    if (packet->Size() != 4) return Drop(packet);
    packet->SetHeader(MessageType::Hoho, 0, 0, 4);
    Send(packet);
}

void Server::OnNewGameReq(NetPacket* packet) {
    const auto request = ReadNewGameReq(*packet);
    if (!request) return Drop(packet);
    const sockaddr_in replyTo = ReplyAddress(*packet, request->replyPort);
    if (games_.size() >= maxGames_) {
        return Deny(packet, MessageType::NewGameDenied, ErrorText(NetError::TooManyGames), replyTo);
    }
    GameRecord game;
    game.desc.assign(request->gameDesc.begin(), request->gameDesc.end());
    PutU32(game.desc.data() + game_desc::kId, nextGameId_);
    game.owner = packet->peer;
    game.ownerAbsentSince = Clock::now();
    games_.push_front(std::move(game));
    MakeWord(*packet, MessageType::NewGameOk, nextGameId_++);
    SendTo(packet, replyTo);
}

void Server::OnGamesReq(NetPacket* packet) {
    const auto replyPort = ReadGamesReq(*packet);
    if (!replyPort) return Drop(packet);
    const sockaddr_in replyTo = ReplyAddress(*packet, *replyPort);
    std::vector<GameRecord*> joinable;
    for (auto& game : games_) {
        if (!game.started && !game.players.empty() && game.players.size() < game.PlayerLimit()) {
            joinable.push_back(&game);
        }
    }
    if (joinable.empty()) {
        MakeGameDesc(*packet, {}, kLastOfReply);
        return SendTo(packet, replyTo);
    }
    Release(packet);
    for (size_t i = 0; i < joinable.size(); ++i) {
        GameRecord& game = *joinable[i];
        PutU32(game.desc.data() + game_desc::kPlayers, static_cast<uint32_t>(game.players.size()));
        NetPacket* reply = Allocate();
        if (!reply) return;
        const uint8_t flags = (i == 0 ? kFirstOfReply : 0) | (i + 1 == joinable.size() ? kLastOfReply : 0);
        MakeGameDesc(*reply, game.desc, flags);
        SendTo(reply, replyTo);
    }
}

void Server::OnJoinGameReq(NetPacket* packet) {
    const auto request = ReadJoinGameReq(*packet);
    if (!request) return Drop(packet);
    const sockaddr_in replyTo = ReplyAddress(*packet, request->replyPort);
    const Game game = FindGame(GetU32(request->playerDesc.data() + player_desc::kGameId));
    if (game == games_.end())
        return Deny(packet, MessageType::JoinGameDenied, ErrorText(NetError::NoSuchGame), replyTo);
    if (game->started) {
        return Deny(packet, MessageType::JoinGameDenied, ErrorText(NetError::GameAlreadyStarted), replyTo);
    }
    const uint8_t* key = request->playerDesc.data() + player_desc::kKey;
    const bool banned = std::any_of(game->bans.begin(), game->bans.end(), [&](const BanEntry& ban) {
        return std::equal(ban.begin(), ban.end(), key);
    });
    if (banned) return Deny(packet, MessageType::JoinGameDenied, ErrorText(NetError::Banned), replyTo);

    PlayerRecord* joining = FindPlayerAt(*game, packet->peer);
    if (!joining) {
        if (game->players.empty() && !SameAddress(packet->peer, game->owner)) {
            return Deny(packet, MessageType::JoinGameDenied, ErrorText(NetError::OwnerMustJoinFirst),
                        replyTo);
        }
        if (game->players.size() >= game->PlayerLimit()) {
            return Deny(packet, MessageType::JoinGameDenied, ErrorText(NetError::GameFull), replyTo);
        }
        if (playerCount_ >= kMaxPlayers) {
            return Deny(packet, MessageType::JoinGameDenied, ErrorText(NetError::OutOfMemory), replyTo);
        }
        PlayerRecord player(tunables_.gameData);
        player.desc.assign(request->playerDesc.begin(), request->playerDesc.end());
        if (nextPlayerId_ == kAllPlayers) nextPlayerId_ = 0;
        PutU32(player.desc.data() + player_desc::kPlayerId, nextPlayerId_++);
        PutU32(player.desc.data() + player_desc::kGameId, game->Id());
        player.joinAddress = packet->peer;
        player.replyAddress = replyTo;
        const bool holdsPack = request->packLength == dataPack_.size() && request->packSum == dataPackSum_;
        player.dataPackProgress = holdsPack ? static_cast<uint32_t>(dataPack_.size()) : 0;
        game->players.push_front(std::move(player));
        joining = &game->players.front();
        ++playerCount_;
        NoteOwnerPresence(*game);
    }
    MakeWord(*packet, MessageType::JoinGameOk, joining->Id());
    SendTo(packet, replyTo);

    for (const auto& player : game->players) {
        if (&player == joining) {
            for (const auto& listed : game->players) SendPlayerListEntry(*game, listed, player);
        } else {
            SendPlayerListEntry(*game, *joining, player);
        }
        ResendCheck(*game);
    }
}

void Server::SendPlayerListEntry(GameRecord& game, const PlayerRecord& listed, const PlayerRecord& to) {
    NetPacket* entry = Allocate();
    if (!entry) return;
    MakePlayerListEntry(*entry, listed.desc);
    entry->peer = to.replyAddress;
    entry->stamp = Clock::now();
    const auto same = std::find_if(game.pending.begin(), game.pending.end(), [&](const NetPacket* p) {
        return GetU32(p->Payload() + player_desc::kPlayerId) == listed.Id() &&
               SameAddress(p->peer, to.replyAddress);
    });
    if (same != game.pending.end()) {
        Release(*same);
        game.pending.erase(same);
    }
    if (NetPacket* kept = CopyOf(*entry)) game.pending.insert(game.pending.begin(), kept);
    Send(entry);
}

void Server::ResendCheck(GameRecord& game) {
    const auto now = Clock::now();
    for (NetPacket* entry : game.pending) {
        if (now - entry->stamp <= tunables_.playerListResend) continue;
        entry->stamp = now;
        if (NetPacket* copy = CopyOf(*entry)) Send(copy);
    }
}

void Server::OnPlayerListAck(NetPacket* packet) {
    const auto ack = ReadPlayerListAck(*packet);
    if (!ack) return Drop(packet);
    const Game game = FindGame(ack->gameId);
    if (game == games_.end()) return Drop(packet);
    if (const PlayerRecord* acking = FindPlayer(*game, ack->ownId)) {
        if (!SameAddress(acking->joinAddress, packet->peer)) return Drop(packet);
        std::erase_if(game->pending, [&](NetPacket* entry) {
            const bool acknowledged = GetU32(entry->Payload() + player_desc::kPlayerId) == ack->listedId &&
                                      SameAddress(entry->peer, acking->replyAddress);
            if (acknowledged) Release(entry);
            return acknowledged;
        });
    }
    ResendCheck(*game);
    Release(packet);
}

void Server::OnStartGame(NetPacket* packet) {
    const auto gameId = ReadWord(*packet);
    if (!gameId) return Drop(packet);
    GameRecord* starting = nullptr;
    for (auto& game : games_) {
        ResendCheck(game);
        if (game.Id() == *gameId && SameAddress(game.owner, packet->peer)) starting = &game;
    }
    if (!starting) return Drop(packet);
    starting->started = true;
    for (const auto& player : starting->players) {
        NetPacket* start = Allocate();
        if (!start) break;
        MakeWord(*start, MessageType::StartGame, *gameId);
        SendTo(start, player.replyAddress);
    }
    Release(packet);
}

void Server::AnnounceLeave(GameRecord& game, uint32_t playerId) {
    for (const auto& player : game.players) {
        NetPacket* leave = Allocate();
        if (!leave) return;
        MakeWords(*leave, MessageType::LeaveGame, game.Id(), playerId);
        SendTo(leave, player.replyAddress);
    }
}

void Server::OnLeaveGame(NetPacket* packet) {
    const auto words = ReadWords(*packet);
    if (!words) return Drop(packet);
    const Game game = FindGame(words->first);
    if (game == games_.end()) return Drop(packet);
    const bool fromOwner = SameAddress(game->owner, packet->peer);
    if (words->second == kAllPlayers) {
        if (!fromOwner) return Drop(packet);
    } else {
        const PlayerRecord* leaving = FindPlayer(*game, words->second);
        if (!leaving || !(fromOwner || SameAddress(leaving->joinAddress, packet->peer))) return Drop(packet);
    }
    Release(packet);
    AnnounceLeave(*game, words->second);
    RemovePlayers(game, words->second);
}

void Server::OnKickBan(NetPacket* packet) {
    const auto words = ReadWords(*packet);
    if (!words) return Drop(packet);
    const Game game = FindGame(words->first);
    if (game == games_.end() || !SameAddress(game->owner, packet->peer)) return Drop(packet);
    const PlayerRecord* kicked = FindPlayer(*game, words->second);
    if (!kicked) return Drop(packet);
    if (kicked->HasKey()) {
        BanEntry key;
        std::memcpy(key.data(), kicked->desc.data() + player_desc::kKey, key.size());
        game->bans.push_front(key);
        if (game->bans.size() > kMaxBans) game->bans.pop_back();
    }
    Release(packet);
    AnnounceLeave(*game, words->second);
    RemovePlayers(game, words->second);
}

void Server::OnMessage(NetPacket* packet) {
    const auto message = ReadMessage(*packet);
    if (!message) return Drop(packet);
    bool senderKnown = false;
    PlayerRecord* target = nullptr;
    for (auto& game : games_) {
        for (auto& player : game.players) {
            if (player.Id() == message->sender && SameAddress(player.joinAddress, packet->peer))
                senderKnown = true;
            if (!target && player.Id() == message->target) target = &player;
        }
    }
    if (!senderKnown || !target) return Drop(packet);
    SendTo(packet, target->replyAddress);
}

void Server::RemovePlayers(Game game, uint32_t playerId) {
    const bool all = playerId == kAllPlayers;
    const PlayerRecord* leaving = all ? nullptr : FindPlayer(*game, playerId);
    // Entries listing a player who leaves, and entries addressed to that player, are no longer owed.
    std::erase_if(game->pending, [&](NetPacket* entry) {
        const bool gone = all || GetU32(entry->Payload() + player_desc::kPlayerId) == playerId ||
                          (leaving && SameAddress(entry->peer, leaving->replyAddress));
        if (gone) Release(entry);
        return gone;
    });
    ResendCheck(*game);
    const size_t before = game->players.size();
    std::erase_if(game->players, [&](PlayerRecord& p) {
        const bool removed = all || p.Id() == playerId;
        if (removed) ForgetGameData(*game, p);
        return removed;
    });
    playerCount_ -= before - game->players.size();
    if (game->players.empty()) {
        RemoveGame(game);
    } else {
        NoteOwnerPresence(*game);
    }
}

void Server::RemoveGame(Game game) {
    for (NetPacket* entry : game->pending) Release(entry);
    for (auto& player : game->players) ForgetGameData(*game, player);
    playerCount_ -= game->players.size();
    games_.erase(game);
}

void Server::NoteOwnerPresence(GameRecord& game) {
    if (FindPlayerAt(game, game.owner)) {
        game.ownerAbsentSince.reset();
    } else if (!game.ownerAbsentSince) {
        game.ownerAbsentSince = Clock::now();
    }
}

// A game whose owner never joined, or has left, can never start or be aborted: it ends after a while,
// and its remaining players are told so.
void Server::ExpireOwnerlessGames() {
    const auto now = Clock::now();
    if (now - lastExpiry_ < std::chrono::milliseconds(100)) return;
    lastExpiry_ = now;
    for (auto game = games_.begin(); game != games_.end();) {
        const auto current = game++;
        if (current->ownerAbsentSince && now - *current->ownerAbsentSince > tunables_.ownerlessGameLife) {
            AnnounceLeave(*current, kAllPlayers);
            RemoveGame(current);
        }
    }
}

void Server::OnGameData(NetPacket* packet) {
    const auto data = ReadGameData(*packet);
    if (!data) return Drop(packet);
    for (auto& game : games_) {
        PlayerRecord* sender = FindPlayer(game, data->sender);
        if (!sender) continue;
        if (!SameAddress(sender->joinAddress, packet->peer) || RelayCongested(game, *sender)) {
            return Drop(packet);
        }
        PlayerPort port(*this, game, *sender);
        sender->fromPlayer.OnGameData(packet, Clock::now(), port);
        return;
    }
    Drop(packet);
}

void Server::OnGameDataAnswer(NetPacket* packet) {
    if (!IsGameDataAnswer(*packet)) return Drop(packet);
    const auto now = Clock::now();
    bool known = false;
    for (auto& game : games_) {
        for (auto& player : game.players) {
            if (!SameAddress(player.joinAddress, packet->peer)) continue;
            known = true;
            PlayerPort port(*this, game, player);
            player.toPlayer.OnAnswer(packet->Type(), packet->Sequence(), now, port);
        }
    }
    if (!known) return Drop(packet);
    Release(packet);
}

void Server::Relay(GameRecord& game, const PlayerRecord& from, NetPacket* packet) {
    const auto now = Clock::now();
    for (auto& to : game.players) {
        if (&to == &from) continue;
        NetPacket* copy = Allocate();
        if (copy) copy->CopyFrom(*packet);
        PlayerPort port(*this, game, to);
        if (!copy || !to.toPlayer.Offer(copy, now, port)) {
            if (copy) Release(copy);
            MarkBroken(game, to);
            continue;
        }
        SendDataPackChunk(to);
    }
    Release(packet);
}

// The data pack travels one chunk behind each packet of game data relayed to the player.
void Server::SendDataPackChunk(PlayerRecord& to) {
    if (to.dataPackProgress >= dataPack_.size()) return;
    NetPacket* chunk = Allocate();
    if (!chunk) return;
    const size_t length = std::min(kMaxPayload - 8, dataPack_.size() - to.dataPackProgress);
    MakeDataPackChunk(*chunk, static_cast<uint32_t>(dataPack_.size()), to.dataPackProgress,
                      {dataPack_.data() + to.dataPackProgress, length});
    SendTo(chunk, to.replyAddress);
    to.dataPackProgress += static_cast<uint32_t>(length);
}

bool Server::RelayCongested(GameRecord& game, const PlayerRecord& from) const {
    return std::any_of(game.players.begin(), game.players.end(), [&](const PlayerRecord& to) {
        return &to != &from && to.toPlayer.Waiting() >= kRelayWaitingLimit;
    });
}

void Server::OnTimers() {
    const auto now = Clock::now();
    for (auto& game : games_) {
        for (auto& player : game.players) {
            PlayerPort port(*this, game, player);
            player.toPlayer.OnTimer(now, port);
            if (player.toPlayer.Broken()) MarkBroken(game, player);
            player.fromPlayer.OnTimer(now, port);
        }
    }
    RemoveBrokenPlayers();
}

void Server::MarkBroken(const GameRecord& game, const PlayerRecord& player) {
    const std::pair<uint32_t, uint32_t> ids{game.Id(), player.Id()};
    if (std::find(broken_.begin(), broken_.end(), ids) == broken_.end()) broken_.push_back(ids);
}

// Its stream cannot be kept whole any more: the player leaves the game, and everybody is told.
void Server::RemoveBrokenPlayers() {
    for (const auto& [gameId, playerId] : std::exchange(broken_, {})) {
        const Game game = FindGame(gameId);
        if (game == games_.end() || !FindPlayer(*game, playerId)) continue;
        AnnounceLeave(*game, playerId);
        RemovePlayers(game, playerId);
    }
}

void Server::ForgetGameData(GameRecord& game, PlayerRecord& player) {
    PlayerPort port(*this, game, player);
    player.fromPlayer.Clear(port);
    player.toPlayer.Clear(port);
}

}  // namespace lanpost
