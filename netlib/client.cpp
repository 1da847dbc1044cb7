#include "netlib/client.h"

#include <netdb.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>

#include "netlib/errors.h"
#include "netlib/host_addresses.h"
#include "netlib/messages.h"
#include "netlib/server.h"

namespace lanpost {
namespace {

std::optional<sockaddr_in> Resolve(const std::string& host, uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    return address;
}

}  // namespace

// The client's end of both game-data streams as its hops see it.
class Client::StreamPort final : public HopPort {
  public:
    explicit StreamPort(Client& client) : client_(client) {}
    NetPacket* Allocate() override { return client_.Allocate(); }
    void Release(NetPacket* packet) override { client_.Release(packet); }
    void Transmit(NetPacket* packet) override { client_.Send(packet); }
    // A reader that is far behind, or never reads, loses the stream: what arrives is still answered,
    // so the game goes on for the others, and let go.
    void Deliver(NetPacket* packet) override {
        if (!client_.connectionLost_.load() && client_.incoming_.Push(packet)) return;
        client_.Release(packet);
        client_.connectionLost_.store(true);
    }

  private:
    Client& client_;
};

Client::Client(uint32_t flags, uint16_t serverPort, std::span<const uint8_t> dataPack)
    : tunables_(CurrentTunables()),
      serverPort_(serverPort),
      packLength_(static_cast<uint32_t>(dataPack.size())),
      packSum_(ByteSum(dataPack)),
      flags_(flags & ~(kOwnerBit | kJoinedBit)),
      toServer_(tunables_.gameData),
      fromServer_(HopReceiver::kClientReach, tunables_.gameData) {}

Client::~Client() { StopThreads(); }

sockaddr_in Client::DestinationOf(const NetPacket& packet) const {
    return packet.Type() == MessageType::Quit ? packet.peer : server_;
}

const char* Client::Connect(std::span<const uint8_t, kServerInfoSize> serverInfo) {
    if (connected_) return ErrorText(NetError::AlreadyConnected);
    const auto info = DecodeServerInfo(serverInfo);
    if (!info) return ErrorText(NetError::InvalidParameter);
    std::optional<sockaddr_in> target = info->address;
    if (!target) target = Resolve(info->host, serverPort_);
    if (!target) return ErrorText(NetError::CannotResolveHost);

    // A server of this process that serves on another interface than this host's first address.
    const auto local = LocalServerAddress();
    const auto addresses = HostAddresses();
    if (local && !addresses.empty() &&
        SameAddress(*target, MakeAddress(ntohl(addresses.front().s_addr), serverPort_)) &&
        !SameAddress(*local, *target)) {
        target = local;
    }

    // Wildcard sockets: the kernel sends from the address that routes to the server.
    if (!OpenSockets(MakeAddress(INADDR_ANY, 0), MakeAddress(INADDR_ANY, 0))) {
        return ErrorText(NetError::CannotCreateSocket);
    }
    server_ = *target;
    replyPort_ = ntohs(ReceiveAddress().sin_port);
    StartThreads();
    connected_ = true;
    return nullptr;
}

bool Client::Await(NetPacket* packet, RequestState awaiting) {
    std::unique_lock lock(replyMutex_);
    state_ = awaiting;
    lock.unlock();
    Send(packet);
    lock.lock();
    const bool answered = replyEvent_.wait_for(lock, tunables_.replyWait, [&] { return state_ != awaiting; });
    if (!answered) state_ = RequestState::Answered;
    return answered;
}

const char* Client::DenialText() {
    std::lock_guard lock(replyMutex_);
    const size_t length = std::min(denial_.size(), sizeof errorText_ - 1);
    std::memcpy(errorText_, denial_.data(), length);
    errorText_[length] = 0;
    return errorText_;
}

const char* Client::CreateGame(const uint8_t* gameDesc, uint8_t* playerDesc) {
    if (!gameDesc || !playerDesc) return ErrorText(NetError::InvalidParameter);
    const auto length = GameDescLength({gameDesc, kDescSlotSize});
    if (!length || *length > kMaxNewGameDesc || !PlayerDescLength({playerDesc, kDescSlotSize})) {
        return ErrorText(NetError::InvalidParameter);
    }
    NetPacket* packet = Allocate();
    if (!packet) return ErrorText(NetError::Generic);
    MakeNewGameReq(*packet, replyPort_, {gameDesc, *length});
    if (!Await(packet, RequestState::AwaitingNewGame)) return ErrorText(NetError::TimeOut);
    bool denied;
    {
        std::lock_guard lock(replyMutex_);
        denied = state_ == RequestState::Denied;
    }
    if (denied) return DenialText();
    PutU32(playerDesc + player_desc::kGameId, currentGame_.load());
    return JoinGame(playerDesc);
}

const char* Client::JoinGame(uint8_t* playerDesc) {
    if (!playerDesc) return ErrorText(NetError::InvalidParameter);
    const auto length = PlayerDescLength({playerDesc, kDescSlotSize});
    if (!length || *length > kMaxJoinPlayerDesc) return ErrorText(NetError::InvalidParameter);
    const uint32_t gameId = GetU32(playerDesc + player_desc::kGameId);
    currentGame_.store(gameId);
    PrepareStreamsFor(gameId);
    for (int attempt = 0; attempt < kJoinAttempts; ++attempt) {
        NetPacket* packet = Allocate();
        if (!packet) return ErrorText(NetError::Generic);
        MakeJoinGameReq(*packet, replyPort_, packLength_, packSum_, {playerDesc, *length});
        if (!Await(packet, RequestState::AwaitingJoin)) continue;
        bool denied;
        {
            std::lock_guard lock(replyMutex_);
            denied = state_ == RequestState::Denied;
        }
        if (denied) return DenialText();
        PutU32(playerDesc + player_desc::kPlayerId, ownId_.load());
        return nullptr;
    }
    return ErrorText(NetError::ConnectionLost);
}

const char* Client::ListGames(int32_t* count, uint8_t* games) {
    if (!count || (!games && *count > 0)) return ErrorText(NetError::InvalidParameter);
    NetPacket* packet = Allocate();
    if (!packet) return ErrorText(NetError::Generic);
    MakeGamesReq(*packet, replyPort_);
    {
        std::lock_guard lock(replyMutex_);
        listSlots_ = games;
        listCapacity_ = static_cast<size_t>(std::max(*count, 0));
        listStored_ = 0;
    }
    const bool answered = Await(packet, RequestState::AwaitingList);
    std::lock_guard lock(replyMutex_);
    // After a time-out no late GAME_DESC may write into the caller's array.
    listSlots_ = nullptr;
    listCapacity_ = 0;
    if (!answered) {
        *count = 0;
        return errorText_;
    }
    *count = static_cast<int32_t>(listStored_);
    return nullptr;
}

const char* Client::ListPlayers(int32_t* count, uint8_t* players, int32_t* total, int32_t* started) {
    if (!count || !players || !total) return ErrorText(NetError::InvalidParameter);
    std::lock_guard lock(playersMutex_);
    *total = static_cast<int32_t>(players_.size());
    int32_t copied = 0;
    for (const auto& desc : players_) {
        if (copied >= *count) break;
        std::memcpy(players + static_cast<size_t>(copied) * kDescSlotSize, desc.data(), desc.size());
        ++copied;
    }
    *count = copied;
    if (started) *started = gameStarted_.load() ? 1 : 0;
    return nullptr;
}

const char* Client::SendWords(MessageType type, uint32_t first, uint32_t second) {
    NetPacket* packet = Allocate();
    if (!packet) return ErrorText(NetError::Generic);
    MakeWords(*packet, type, first, second);
    Send(packet);
    return nullptr;
}

const char* Client::StartGame() {
    NetPacket* packet = Allocate();
    if (!packet) return ErrorText(NetError::Generic);
    MakeWord(*packet, MessageType::StartGame, currentGame_.load());
    Send(packet);
    return nullptr;
}

const char* Client::LeaveGame() {
    if (!Joined()) return ErrorText(NetError::NotJoined);
    LeaveStreams();
    if (const char* error = SendWords(MessageType::LeaveGame, currentGame_.load(), ownId_.load()))
        return error;
    std::this_thread::sleep_for(tunables_.leavePause);
    return nullptr;
}

const char* Client::AbortGame() {
    if (Joined() && Owner()) {
        LeaveStreams();
        if (const char* error = SendWords(MessageType::LeaveGame, currentGame_.load(), kAllPlayers))
            return error;
        std::this_thread::sleep_for(tunables_.leavePause);
        return nullptr;
    }
    if (Joined()) return ErrorText(NetError::NotOwner);
    if (Owner()) return ErrorText(NetError::OwnerWithoutJoin);
    return ErrorText(NetError::NotJoined);
}

const char* Client::Kick(uint32_t playerId) {
    if (!Joined()) return ErrorText(NetError::NotJoined);
    if (playerId == ownId_.load()) {
        if (Owner()) return AbortGame();
        LeaveStreams();
        return SendWords(MessageType::LeaveGame, currentGame_.load(), playerId);
    }
    if (!Owner()) return ErrorText(NetError::NotOwner);
    return SendWords(MessageType::LeaveGame, currentGame_.load(), playerId);
}

const char* Client::KickBan(uint32_t playerId) {
    if (!Joined()) return ErrorText(NetError::NotJoined);
    if (!Owner()) return ErrorText(NetError::NotOwner);
    if (playerId == ownId_.load()) return AbortGame();
    return SendWords(MessageType::KickBan, currentGame_.load(), playerId);
}

const char* Client::SendMessage(uint32_t target, const uint8_t* data, int32_t length) {
    if (length > static_cast<int32_t>(kMaxMessageData)) return ErrorText(NetError::TooMuchData);
    if (length < 0 || (!data && length > 0)) return ErrorText(NetError::InvalidParameter);
    NetPacket* packet = Allocate();
    if (!packet) return ErrorText(NetError::Generic);
    MakeMessage(*packet, target, ownId_.load(), {data, static_cast<size_t>(length)});
    Send(packet);
    return nullptr;
}

const char* Client::ReceiveMessage(uint32_t* sender, uint8_t* buffer, int32_t* length) {
    if (!sender || !length || (!buffer && *length > 0)) return ErrorText(NetError::InvalidParameter);
    NetPacket* packet = messages_.Pop();
    if (!packet) {
        *length = 0;
        return nullptr;
    }
    const auto message = ReadMessage(*packet);
    *sender = message->sender;
    const size_t room = static_cast<size_t>(std::max(*length, 0));
    const size_t copied = std::min(room, message->data.size());
    if (copied) std::memcpy(buffer, message->data.data(), copied);
    const bool tooLong = message->data.size() > room;
    Release(packet);
    if (tooLong) return ErrorText(NetError::TooMuchData);
    *length = static_cast<int32_t>(copied);
    return nullptr;
}

void Client::Dispatch(NetPacket* packet) {
    switch (packet->Type()) {
        case MessageType::Echo:
            if (packet->Size() != 4) return Drop(packet);
            packet->SetHeader(MessageType::Hoho, 0, 0, 4);
            return Send(packet);
        case MessageType::NewGameOk:
        case MessageType::NewGameDenied:
        case MessageType::JoinGameOk:
        case MessageType::JoinGameDenied:
            return OnAnswer(packet);
        case MessageType::GameDesc:
            return OnGameDesc(packet);
        case MessageType::PlayerList:
            return OnPlayerList(packet);
        case MessageType::StartGame:
            if (!ReadWord(*packet)) return Drop(packet);
            gameStarted_.store(true);
            return Release(packet);
        case MessageType::LeaveGame:
            return OnLeaveGame(packet);
        case MessageType::Message:
            return OnMessage(packet);
        case MessageType::GameData:
            return OnGameData(packet);
        case MessageType::GameDataAck:
        case MessageType::GameDataNack:
            return OnGameDataAnswer(packet);
        case MessageType::DataPack:
            return OnDataPack(packet);
        default:
            return Drop(packet);
    }
}

// NEWGAME_OK and NEWGAME_DENIED end a create, or come late with no request waiting; JOINGAME_OK and
// JOINGAME_DENIED are taken only while a join waits.
void Client::OnAnswer(NetPacket* packet) {
    const MessageType type = packet->Type();
    const bool ok = type == MessageType::NewGameOk || type == MessageType::JoinGameOk;
    const bool toJoin = type == MessageType::JoinGameOk || type == MessageType::JoinGameDenied;
    const auto word = ReadWord(*packet);
    if (ok && !word) return Drop(packet);
    {
        std::lock_guard lock(replyMutex_);
        const bool taken = toJoin
                               ? state_ == RequestState::AwaitingJoin
                               : state_ != RequestState::AwaitingList && state_ != RequestState::AwaitingJoin;
        if (!taken) return Drop(packet);
        if (!ok) {
            denial_ = ReadDenial(*packet, sizeof errorText_ - 1);
            state_ = RequestState::Denied;
        } else if (toJoin) {
            ownId_.store(*word);
            flags_.fetch_or(kJoinedBit);
            {
                std::lock_guard streams(gameDataMutex_);
                streamGame_ = currentGame_.load();
            }
            state_ = RequestState::Answered;
        } else {
            flags_.fetch_or(kOwnerBit);
            currentGame_.store(*word);
            state_ = RequestState::Answered;
        }
    }
    replyEvent_.notify_all();
    Release(packet);
}

void Client::OnGameDesc(NetPacket* packet) {
    const auto desc = ReadGameDesc(*packet);
    if (!desc) return Drop(packet);
    {
        std::lock_guard lock(replyMutex_);
        if (state_ != RequestState::AwaitingList) return Drop(packet);
        // Without room nothing is stored, and the list still ends with the last description.
        if (!desc->empty() && listStored_ < listCapacity_) {
            std::memcpy(listSlots_ + listStored_ * kDescSlotSize, desc->data(), desc->size());
            if (++listStored_ == listCapacity_) state_ = RequestState::Answered;
        }
        if (packet->Flags() & kLastOfReply) state_ = RequestState::Answered;
    }
    replyEvent_.notify_all();
    Release(packet);
}

void Client::OnPlayerList(NetPacket* packet) {
    const auto desc = ReadPlayerListEntry(*packet);
    if (!desc) return Drop(packet);
    const uint32_t gameId = GetU32(desc->data() + player_desc::kGameId);
    const uint32_t listedId = GetU32(desc->data() + player_desc::kPlayerId);
    {
        std::lock_guard lock(playersMutex_);
        auto known = std::find_if(players_.begin(), players_.end(), [&](const std::vector<uint8_t>& p) {
            return GetU32(p.data() + player_desc::kPlayerId) == listedId;
        });
        if (known != players_.end()) {
            known->assign(desc->begin(), desc->end());
        } else if (players_.size() < kMaxPlayers) {
            players_.emplace_front(desc->begin(), desc->end());
        }
    }
    MakePlayerListAck(*packet, gameId, listedId, ownId_.load());
    Send(packet);
}

void Client::OnLeaveGame(NetPacket* packet) {
    const auto words = ReadWords(*packet);
    if (!words) return Drop(packet);
    const uint32_t playerId = words->second;
    {
        std::lock_guard lock(playersMutex_);
        std::erase_if(players_, [&](const std::vector<uint8_t>& p) {
            return playerId == kAllPlayers || GetU32(p.data() + player_desc::kPlayerId) == playerId;
        });
    }
    if (playerId == kAllPlayers || playerId == ownId_.load()) {
        gameStarted_.store(false);
        EndStreams(words->first);
    }
    Release(packet);
}

void Client::OnMessage(NetPacket* packet) {
    if (!ReadMessage(*packet) || !messages_.Push(packet)) return Drop(packet);
}

const char* Client::Write(const uint8_t* data, int32_t length) {
    if (!data || length == 0) return Flush();
    if (length < 0) return ErrorText(NetError::InvalidParameter);
    if (sendingLost_.load()) return ErrorText(NetError::ConnectionLost);
    {
        std::lock_guard lock(gameDataMutex_);
        if (!streamGame_) return ErrorText(NetError::NotJoined);
    }
    const auto bytes = std::span<const uint8_t>(data, static_cast<size_t>(length));
    for (size_t done = 0; done < bytes.size();) {
        if (!outgoing_) {
            outgoing_ = Allocate();
            if (!outgoing_) return ErrorText(NetError::Generic);
            outgoing_->SetHeader(MessageType::GameData, 0, 0, 4);
            PutU32(outgoing_->Payload(), ownId_.load());
        }
        const size_t filled = outgoing_->Size();
        const size_t taken = std::min(kMaxPayload - filled, bytes.size() - done);
        std::memcpy(outgoing_->Payload() + filled, bytes.data() + done, taken);
        outgoing_->SetHeader(MessageType::GameData, 0, 0, static_cast<uint16_t>(filled + taken));
        done += taken;
        if (outgoing_->Size() == kMaxPayload) {
            if (const char* error = Flush()) return error;
        }
    }
    return nullptr;
}

// A packet holding only the sender's id waits for the next bytes.
const char* Client::Flush() {
    if (!outgoing_ || outgoing_->Size() <= 4) return nullptr;
    NetPacket* packet = std::exchange(outgoing_, nullptr);
    std::lock_guard lock(gameDataMutex_);
    StreamPort port(*this);
    if (!streamGame_) {
        Release(packet);
        return ErrorText(NetError::NotJoined);
    }
    if (sendingLost_.load() || !toServer_.Offer(packet, std::chrono::steady_clock::now(), port)) {
        Release(packet);
        sendingLost_.store(true);
        connectionLost_.store(true);
        return ErrorText(NetError::ConnectionLost);
    }
    return nullptr;
}

const char* Client::Read(uint32_t* sender, uint8_t* buffer, int32_t* length) {
    if (!sender || !length || (!buffer && *length > 0)) return ErrorText(NetError::InvalidParameter);
    if (connectionLost_.load()) return ErrorText(NetError::ConnectionLost);
    if (!reading_) {
        reading_ = incoming_.Pop();
        readPosition_ = 4;
    }
    if (!reading_) {
        *length = 0;
        return nullptr;
    }
    *sender = GetU32(reading_->Payload());
    const size_t copied = std::min<size_t>(std::max(*length, 0), reading_->Size() - readPosition_);
    if (copied) std::memcpy(buffer, reading_->Payload() + readPosition_, copied);
    readPosition_ += copied;
    *length = static_cast<int32_t>(copied);
    if (readPosition_ >= reading_->Size()) Release(std::exchange(reading_, nullptr));
    return nullptr;
}

const char* Client::GetDataPack(uint8_t* buffer, int32_t capacity, int32_t* length) {
    if (!length) return ErrorText(NetError::InvalidParameter);
    std::lock_guard lock(packMutex_);
    const bool complete = !pack_.empty() && packReceived_ == pack_.size();
    *length = complete ? static_cast<int32_t>(pack_.size()) : 0;
    if (complete && buffer && capacity >= *length) std::memcpy(buffer, pack_.data(), pack_.size());
    return nullptr;
}

void Client::PrepareStreamsFor(uint32_t gameId) {
    {
        std::lock_guard lock(gameDataMutex_);
        if (streamGame_ == gameId) return;  // a repeated join: the server keeps the streams too
        streamGame_.reset();
        StreamPort port(*this);
        toServer_.Clear(port);
        fromServer_.Clear(port);
        while (NetPacket* unread = incoming_.Pop()) Release(unread);
        connectionLost_.store(false);
        sendingLost_.store(false);
    }
    if (outgoing_) Release(std::exchange(outgoing_, nullptr));
    if (reading_) Release(std::exchange(reading_, nullptr));
    std::lock_guard lock(packMutex_);
    if (packReceived_ < pack_.size()) {
        pack_.clear();
        packReceived_ = 0;
    }
}

void Client::EndStreams(uint32_t gameId) {
    std::lock_guard lock(gameDataMutex_);
    if (streamGame_ && *streamGame_ != gameId) return;  // a late word about an earlier game
    streamGame_.reset();
    StreamPort port(*this);
    toServer_.Clear(port);
    fromServer_.Clear(port);
}

void Client::LeaveStreams() {
    std::lock_guard lock(gameDataMutex_);
    streamGame_.reset();
}

void Client::OnGameData(NetPacket* packet) {
    if (!ReadGameData(*packet)) return Drop(packet);
    std::lock_guard lock(gameDataMutex_);
    if (!streamGame_) return Drop(packet);
    StreamPort port(*this);
    if (!fromServer_.OnGameData(packet, std::chrono::steady_clock::now(), port)) connectionLost_.store(true);
}

void Client::OnGameDataAnswer(NetPacket* packet) {
    if (!IsGameDataAnswer(*packet)) return Drop(packet);
    {
        std::lock_guard lock(gameDataMutex_);
        StreamPort port(*this);
        toServer_.OnAnswer(packet->Type(), packet->Sequence(), std::chrono::steady_clock::now(), port);
    }
    Release(packet);
}

void Client::OnTimers() {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(gameDataMutex_);
    StreamPort port(*this);
    toServer_.OnTimer(now, port);
    if (toServer_.Broken()) {
        toServer_.Clear(port);
        sendingLost_.store(true);
        connectionLost_.store(true);
    }
    fromServer_.OnTimer(now, port);
}

// Chunks are taken only in order, so a lost or reordered one leaves the pack incomplete rather than
// wrong.
void Client::OnDataPack(NetPacket* packet) {
    const auto chunk = ReadDataPackChunk(*packet);
    if (!chunk || chunk->totalLength == 0 || chunk->totalLength > kMaxDataPack) return Drop(packet);
    {
        std::lock_guard lock(packMutex_);
        if (pack_.empty() && chunk->offset == 0) {
            pack_.assign(chunk->totalLength, 0);
            packReceived_ = 0;
        }
        const bool next = chunk->totalLength == pack_.size() && chunk->offset == packReceived_ &&
                          chunk->bytes.size() <= pack_.size() - packReceived_;
        if (!next) return Drop(packet);
        std::memcpy(pack_.data() + packReceived_, chunk->bytes.data(), chunk->bytes.size());
        packReceived_ += chunk->bytes.size();
    }
    Release(packet);
}

}  // namespace lanpost
