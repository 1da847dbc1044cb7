// What every server and connected client runs: two UDP sockets, a packet pool, a send queue, a
// receiving thread that checks and dispatches datagrams and runs the owner's timers, and a sending
// thread; both are stopped by a QUIT that the station sends to itself.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "netlib/fault_seam.h"
#include "netlib/packet_queue.h"
#include "netlib/wire.h"

namespace lanpost {

// Set once, taken by one waiter.
class AutoResetEvent {
  public:
    void Set();
    void Wait();

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

class Station {
  public:
    static constexpr size_t kPoolLimit = 20000;
    static constexpr int kSendAttempts = 3;
    // How often the receiving thread runs the owner's timers, also while nothing arrives.
    static constexpr std::chrono::milliseconds kTimerTick{10};

    Station();
    virtual ~Station();
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    // Datagrams refused by a receive check or by a handler.
    uint64_t DroppedDatagrams() const { return dropped_.load(std::memory_order_relaxed); }

  protected:
    // Makes and binds both sockets; false (and no socket) when any step fails.
    bool OpenSockets(const sockaddr_in& receiveAt, const sockaddr_in& sendFrom);
    // The receiving socket's bound address; in place of the wildcard the sending socket's address, or
    // the loop-back address when that is the wildcard too.
    sockaddr_in ReceiveAddress() const;
    void StartThreads();
    // Stops both threads (only when they were started) and closes the sockets.
    void StopThreads();

    NetPacket* Allocate() { return pool_.Allocate(); }
    void Release(NetPacket* packet) { pool_.Release(packet); }
    // Queues a filled packet for sending; a full queue drops it.
    void Send(NetPacket* packet);
    void Drop(NetPacket* packet);

    // An accepted datagram of types 0..20; the handler owns the packet from then on.
    virtual void Dispatch(NetPacket* packet) = 0;
    // Called for every datagram that passed the header check, before any other check.
    virtual void Arrived(const NetPacket&) {}
    // Datagrams other than QUIT from any other source are dropped before their checksum is tested.
    virtual bool AcceptsSource(const sockaddr_in&) const { return true; }
    virtual sockaddr_in DestinationOf(const NetPacket& packet) const = 0;
    // Runs on the receiving thread, between datagrams, about every kTimerTick.
    virtual void OnTimers() {}

  private:
    void ReceiveLoop();
    void RunTimersWhenDue(std::chrono::steady_clock::time_point& last);
    void SendLoop();
    bool FromOwnSender(const sockaddr_in& source) const;
    // A send that keeps failing is given up after kSendAttempts, so the packets behind it still leave.
    void Transmit(std::span<const uint8_t> datagram, const sockaddr_in& destination);

    PacketPool pool_{kPoolLimit};
    SendQueue sendQueue_;
    NetPacket stopPacket_;     // the QUIT: always at hand, even with the pool exhausted
    NetPacket scratchPacket_;  // receives while the pool is exhausted; its datagrams are dropped
    FaultSeam seam_;
    int receiveSocket_ = -1;
    int sendSocket_ = -1;
    sockaddr_in sendAddress_{};
    std::thread receiver_;
    std::thread sender_;
    AutoResetEvent ready_;
    bool started_ = false;
    std::atomic<int> runningThreads_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<uint64_t> dropped_{0};
};

}  // namespace lanpost
