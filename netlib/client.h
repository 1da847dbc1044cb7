// The client: its connection to one server, the lobby requests with their waits, the player list
// the server keeps it informed of, private messages, the game-data streams to and from the server,
// and the data pack the server sends.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "netlib/game_data_hop.h"
#include "netlib/station.h"
#include "netlib/tunables.h"

namespace lanpost {

inline constexpr size_t kDescSlotSize = 1024;
inline constexpr size_t kMaxMessageData = kMaxPayload - 8;

class Client : public Station {
  public:
    static constexpr size_t kMaxPlayers = 256;
    static constexpr size_t kMaxMessages = 256;
    static constexpr int kJoinAttempts = 3;
    static constexpr uint32_t kOwnerBit = 1u << 30;
    static constexpr uint32_t kJoinedBit = 1u << 31;
    static constexpr size_t kMaxDataPack = 64 * 1024 * 1024;

    Client(uint32_t flags, uint16_t serverPort, std::span<const uint8_t> dataPack);
    ~Client() override;

    uint16_t ServerPort() const { return serverPort_; }

    // Each returns null on success, otherwise an error text of the library or of this client.
    const char* Connect(std::span<const uint8_t, kServerInfoSize> serverInfo);
    const char* CreateGame(const uint8_t* gameDesc, uint8_t* playerDesc);
    const char* ListGames(int32_t* count, uint8_t* games);
    const char* JoinGame(uint8_t* playerDesc);
    const char* ListPlayers(int32_t* count, uint8_t* players, int32_t* total, int32_t* started);
    const char* StartGame();
    const char* LeaveGame();
    const char* AbortGame();
    const char* Kick(uint32_t playerId);
    const char* KickBan(uint32_t playerId);
    const char* SendMessage(uint32_t target, const uint8_t* data, int32_t length);
    const char* ReceiveMessage(uint32_t* sender, uint8_t* buffer, int32_t* length);
    const char* Write(const uint8_t* data, int32_t length);
    const char* Read(uint32_t* sender, uint8_t* buffer, int32_t* length);
    const char* GetDataPack(uint8_t* buffer, int32_t capacity, int32_t* length);

  private:
    enum class RequestState { Answered, Denied, AwaitingNewGame, AwaitingList, AwaitingJoin };
    class StreamPort;

    void Dispatch(NetPacket* packet) override;
    bool AcceptsSource(const sockaddr_in& source) const override { return SameHost(source, server_); }
    sockaddr_in DestinationOf(const NetPacket& packet) const override;

    void OnAnswer(NetPacket* packet);
    void OnGameDesc(NetPacket* packet);
    void OnPlayerList(NetPacket* packet);
    void OnLeaveGame(NetPacket* packet);
    void OnMessage(NetPacket* packet);
    void OnGameData(NetPacket* packet);
    void OnGameDataAnswer(NetPacket* packet);
    void OnDataPack(NetPacket* packet);
    void OnTimers() override;

    const char* Flush();
    // The streams of a game the client has not been in start at number 0; so do its unread data,
    // the pack it has not received whole, and the connection-lost state.
    void PrepareStreamsFor(uint32_t gameId);
    // The game named a LEAVEGAME for this client: the server has forgotten its streams.
    void EndStreams(uint32_t gameId);
    // After a leave of its own: the next join starts afresh.
    void LeaveStreams();

    // Sends the request and waits for its answer; false when none came in time.
    bool Await(NetPacket* packet, RequestState awaiting);
    const char* DenialText();
    const char* SendWords(MessageType type, uint32_t first, uint32_t second);
    bool Joined() const { return flags_.load() & kJoinedBit; }
    bool Owner() const { return flags_.load() & kOwnerBit; }

    const Tunables tunables_;
    const uint16_t serverPort_;
    const uint32_t packLength_;
    const uint32_t packSum_;
    bool connected_ = false;
    sockaddr_in server_{};
    uint16_t replyPort_ = 0;

    std::atomic<uint32_t> flags_;
    std::atomic<uint32_t> ownId_{0};
    std::atomic<uint32_t> currentGame_{0};
    std::atomic<bool> gameStarted_{false};

    // The answer a request waits for, and what the answer brings.
    std::mutex replyMutex_;
    std::condition_variable replyEvent_;
    RequestState state_ = RequestState::Answered;
    std::string denial_;
    uint8_t* listSlots_ = nullptr;
    size_t listCapacity_ = 0;
    size_t listStored_ = 0;

    char errorText_[256] = {};  // the calling thread's copy of the last denial

    std::mutex playersMutex_;
    std::list<std::vector<uint8_t>> players_;  // descriptions, newest first

    PacketQueue messages_{kMaxMessages};

    // Game data: the stream to the server, the stream from it and the game they belong to.
    std::mutex gameDataMutex_;
    HopSender toServer_;
    HopReceiver fromServer_;
    std::optional<uint32_t> streamGame_;
    PacketQueue incoming_{tunables_.unreadGameData};
    std::atomic<bool> connectionLost_{false};  // the reader gets only the error
    std::atomic<bool> sendingLost_{false};     // the stream to the server is given up
    // The calling thread's: the packet being written, the one being read and where.
    NetPacket* outgoing_ = nullptr;
    NetPacket* reading_ = nullptr;
    size_t readPosition_ = 0;

    std::mutex packMutex_;
    std::vector<uint8_t> pack_;  // empty until the first chunk
    size_t packReceived_ = 0;
};

// Discovery: a HELLO broadcast to `port`, then the WELCOME replies for `seconds`.
const char* ScanServers(uint16_t port, int32_t* count, uint8_t* servers, int32_t seconds);

}  // namespace lanpost
