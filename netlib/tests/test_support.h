// Helpers for the network library's tests: loop-back ports and peers, records, waiting.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "netlib/lanpost.h"
#include "netlib/tunables.h"
#include "netlib/wire.h"

namespace lanpost::test {

using namespace std::chrono_literals;

// A UDP port that was free a moment ago.
uint16_t FreePort();

std::vector<uint8_t> GameDescBytes(const std::string& name, uint32_t maxPlayers,
                                   std::vector<uint8_t> extra = {});
std::vector<uint8_t> PlayerDescBytes(uint32_t gameId, const std::string& name, uint8_t keyByte = 0,
                                     std::vector<uint8_t> extra = {});
uint32_t PlayerIdOf(const std::vector<uint8_t>& desc);
std::string NameOf(const uint8_t* desc, size_t nameOffset);

// A ServerInfo naming 127.0.0.1 at `port`.
std::vector<uint8_t> LoopbackServerInfo(uint16_t port);

// Tunables with short waits, in force until the guard ends.
class QuickTunables {
  public:
    QuickTunables();
    explicit QuickTunables(const Tunables& tunables);
    ~QuickTunables();
    static Tunables Quick();

  private:
    Tunables saved_;
};

// A server on 127.0.0.1 through the C interface.
NetServer* StartLoopbackServer(uint16_t port, uint32_t maxGames = 100, uint32_t flags = 0,
                               const char* dumpFolder = nullptr, const std::vector<uint8_t>& dataPack = {});

std::string TextOrNull(const char* text);

// A player at this computer: its client, connected to the loop-back server at `port`, and its
// description.
struct Player {
    Player(uint16_t port, const std::string& name, uint8_t key = 0,
           const std::vector<uint8_t>& dataPack = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::string Create(const std::string& gameName, uint32_t maxPlayers = 4);
    std::string Join(uint32_t gameId);
    uint32_t Id() const { return PlayerIdOf(desc); }
    uint32_t GameId() const { return GetU32(&desc[player_desc::kGameId]); }
    // Names of the players this client knows, newest first, and whether its game has started.
    std::vector<std::string> Names(int32_t* started = nullptr);
    // Whether the client comes to know exactly these players, in any order.
    bool Knows(std::vector<std::string> expected);

    NetClient* client;
    std::vector<uint8_t> desc;
};

// A bare UDP socket on a loop-back address, for speaking to a server or posing as one.
class RawPeer {
  public:
    explicit RawPeer(const char* address = "127.0.0.1", uint16_t port = 0);
    ~RawPeer();
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    sockaddr_in Address() const { return address_; }
    uint16_t Port() const { return ntohs(address_.sin_port); }
    void SendBytes(const std::vector<uint8_t>& bytes, const sockaddr_in& to);
    // Fills in the checksum of a packet built with the message builders and sends it.
    void Send(NetPacket packet, const sockaddr_in& to);
    // The next datagram within `wait`, or none.
    std::optional<NetPacket> Receive(std::chrono::milliseconds wait = 1000ms);
    // Every datagram that arrives within `wait`.
    std::vector<NetPacket> Drain(std::chrono::milliseconds wait = 300ms);

  private:
    int fd_;
    sockaddr_in address_{};
};

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3000ms);

}  // namespace lanpost::test

#include <memory>
#include <span>
#include <variant>

#include "netlib/server.h"

namespace lanpost::test {

// A server on 127.0.0.1 through the internal interface, so a test can read its counters.
std::unique_ptr<Server> StartTestServer(uint16_t port, uint32_t maxGames = 100, uint32_t flags = 0,
                                        const std::string& dumpPath = {},
                                        std::span<const uint8_t> dataPack = {});

// Speaks to a server as a client does: requests from one socket, answers to another.
struct FakeClient {
    explicit FakeClient(sockaddr_in serverAddress) : server(serverAddress) {}

    void Send(NetPacket packet) { out.Send(packet, server); }
    // The next datagram of `type`, skipping others.
    std::optional<NetPacket> Next(MessageType type, std::chrono::milliseconds wait = 1000ms);
    std::optional<uint32_t> CreateGame(const std::string& name, uint32_t maxPlayers);
    void SendJoin(uint32_t gameId, const std::string& name, uint8_t key = 0, uint32_t packLength = 0,
                  uint32_t packSum = 0);
    // The answer to a join: the player id, or the denial text.
    std::variant<uint32_t, std::string> Join(uint32_t gameId, const std::string& name, uint8_t key = 0,
                                             uint32_t packLength = 0, uint32_t packSum = 0);
    uint32_t JoinOk(uint32_t gameId, const std::string& name, uint8_t key = 0, uint32_t packLength = 0,
                    uint32_t packSum = 0);
    // Names in the PLAYER_LIST entries that arrive within `wait` (and those collected during a join).
    std::vector<std::string> ListedNames(std::chrono::milliseconds wait = 300ms);
    std::vector<MessageType> TypesReceived(std::chrono::milliseconds wait = 300ms);

    sockaddr_in server;
    RawPeer out;
    RawPeer in;
    std::vector<NetPacket> entries;
};

}  // namespace lanpost::test
