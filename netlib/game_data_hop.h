// One hop of the game-data stream (a client to its server, or the server to one player). The sending
// side numbers packets and keeps a copy of each until it is acknowledged; the receiving side puts
// packets back in order, delivers each once and answers with acknowledgements. Neither touches a
// socket or a clock: they work through a HopPort and the times they are given.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "netlib/packet_queue.h"
#include "netlib/tunables.h"
#include "netlib/wire.h"

namespace lanpost {

using HopTime = std::chrono::steady_clock::time_point;

// What a side needs from its station. Every packet handed to Transmit, Deliver or Release belongs to
// the port from then on.
class HopPort {
  public:
    virtual NetPacket* Allocate() = 0;  // none when the pool is exhausted
    virtual void Release(NetPacket* packet) = 0;
    virtual void Transmit(NetPacket* packet) = 0;
    virtual void Deliver(NetPacket* packet) = 0;  // the next GAMEDATA of the stream

  protected:
    ~HopPort() = default;
};

// At most one packet per sequence number.
class SequenceSlots {
  public:
    NetPacket* At(uint8_t sequence) const { return slots_[sequence]; }
    NetPacket* Take(uint8_t sequence);
    // The slot must be empty.
    void Put(uint8_t sequence, NetPacket* packet);
    size_t Count() const { return count_; }
    void Clear(HopPort& port);

  private:
    std::array<NetPacket*, 256> slots_{};
    size_t count_ = 0;
};

class HopSender {
  public:
    // Unacknowledged packets in flight: fewer than half the sequence numbers, so that an answer can
    // never be mistaken for one about another round of numbers.
    static constexpr uint8_t kWindow = 64;
    // Packets waiting for room in the window.
    static constexpr size_t kBacklogLimit = 1024;
    // The resend interval doubles while nothing is acknowledged, up to this many times the first.
    static constexpr int kMaxBackoff = 8;

    explicit HopSender(const HopTimes& times) : times_(times) {}

    // Takes a filled GAMEDATA packet, numbers and sends it, or holds it back while the window is full.
    // False when the backlog is full or the hop is broken; the packet stays the caller's then.
    bool Offer(NetPacket* packet, HopTime now, HopPort& port);
    // GAMEDATA_ACK or GAMEDATA_NACK with `next`, the receiver's next expected number. An answer that
    // names a number outside what is in flight is stale and changes nothing.
    void OnAnswer(MessageType type, uint8_t next, HopTime now, HopPort& port);
    // Resends the oldest unacknowledged packet when its time has come; breaks the hop when nothing has
    // been acknowledged for the give-up time.
    void OnTimer(HopTime now, HopPort& port);
    bool Broken() const { return broken_; }
    // Forgets every packet; numbering starts at 0 again.
    void Clear(HopPort& port);

    uint8_t NextSequence() const { return next_; }
    uint8_t OldestUnacknowledged() const { return oldest_; }
    size_t InFlight() const { return static_cast<uint8_t>(next_ - oldest_); }
    size_t Waiting() const { return backlog_.Count(); }

  private:
    void LaunchWaiting(HopTime now, HopPort& port);
    bool Launch(NetPacket* packet, HopTime now, HopPort& port);
    void SendCopy(const NetPacket& kept, HopPort& port);
    void Progressed(HopTime now);

    HopTimes times_;
    SequenceSlots kept_;
    PacketList backlog_;
    uint8_t next_ = 0;
    uint8_t oldest_ = 0;
    std::chrono::milliseconds interval_{};
    HopTime resendAt_{};
    HopTime waitingSince_{};
    bool broken_ = false;
};

class HopReceiver {
  public:
    // How far ahead of the next expected number a packet is still taken.
    static constexpr uint8_t kServerReach = 127;
    static constexpr uint8_t kClientReach = 128;
    static constexpr int32_t kCredit = 8;

    HopReceiver(uint8_t reach, const HopTimes& times) : reach_(reach), times_(times) {}

    // One GAMEDATA: delivers what is now in order and answers. False when it carries the number of a
    // waiting packet with other contents (the stream can no longer be trusted).
    bool OnGameData(NetPacket* packet, HopTime now, HopPort& port);
    // Acknowledges delivered packets that no answer has covered for the acknowledgement delay.
    void OnTimer(HopTime now, HopPort& port);
    void Clear(HopPort& port);

    uint8_t NextExpected() const { return expected_; }
    int32_t Credit() const { return credit_; }
    size_t Waiting() const { return reorder_.Count(); }

  private:
    void Answer(MessageType type, HopPort& port);

    uint8_t reach_;
    HopTimes times_;
    SequenceSlots reorder_;
    uint8_t expected_ = 0;
    int32_t credit_ = 0;
    std::optional<HopTime> ackOwedSince_;
};

}  // namespace lanpost
