// The packet pool and the bounded first-in first-out packet queues. Packets live in their pool for
// the owner's whole life; queues only link them.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <semaphore>
#include <vector>

#include "netlib/wire.h"

namespace lanpost {

class PacketPool {
  public:
    explicit PacketPool(size_t limit) : limit_(limit) {}

    // A recycled packet, or a new zero-filled one; none once `limit` packets exist and all are in use.
    NetPacket* Allocate();
    void Release(NetPacket* packet);

  private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<NetPacket>> packets_;
    NetPacket* free_ = nullptr;
    const size_t limit_;
};

// A first-in first-out list of packets linked through their `next`, with no lock and no bound of its
// own; the owner guards and bounds it.
class PacketList {
  public:
    void Append(NetPacket* packet);
    NetPacket* Front() const { return first_; }  // none when empty
    NetPacket* PopFront();                       // none when empty
    size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

  private:
    NetPacket* first_ = nullptr;
    NetPacket* last_ = nullptr;
    size_t count_ = 0;
};

class PacketQueue {
  public:
    explicit PacketQueue(size_t limit) : limit_(limit) {}
    PacketQueue(const PacketQueue&) = delete;
    PacketQueue& operator=(const PacketQueue&) = delete;

    // False when the queue holds `limit` packets already; the caller keeps the packet.
    bool Push(NetPacket* packet);
    NetPacket* Pop();  // none when empty
    size_t Count() const { return count_.load(std::memory_order_relaxed); }

  private:
    friend class SendQueue;
    void Append(NetPacket* packet);  // under mutex_

    std::mutex mutex_;
    PacketList list_;
    std::atomic<size_t> count_{0};  // the list's count, readable without the mutex
    const size_t limit_;
};

// The queue a sending thread drains: Pop blocks until a packet is there.
class SendQueue {
  public:
    static constexpr size_t kLimit = 10000;

    bool Push(NetPacket* packet);
    // Past the limit: the one QUIT that stops the sending thread must always get in.
    void PushStop(NetPacket* packet);
    NetPacket* Pop();
    size_t Count() const { return queue_.Count(); }

  private:
    PacketQueue queue_{kLimit};
    std::counting_semaphore<kLimit + 1> waiting_{0};
};

}  // namespace lanpost
