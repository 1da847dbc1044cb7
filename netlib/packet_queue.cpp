#include "netlib/packet_queue.h"

namespace lanpost {

NetPacket* PacketPool::Allocate() {
    std::lock_guard lock(mutex_);
    if (free_) {
        NetPacket* packet = free_;
        free_ = packet->next;
        packet->next = nullptr;
        return packet;
    }
    if (packets_.size() >= limit_) return nullptr;
    packets_.push_back(std::make_unique<NetPacket>());
    return packets_.back().get();
}

void PacketPool::Release(NetPacket* packet) {
    std::lock_guard lock(mutex_);
    packet->next = free_;
    free_ = packet;
}

void PacketList::Append(NetPacket* packet) {
    packet->next = nullptr;
    if (last_) {
        last_->next = packet;
    } else {
        first_ = packet;
    }
    last_ = packet;
    ++count_;
}

NetPacket* PacketList::PopFront() {
    NetPacket* packet = first_;
    if (!packet) return nullptr;
    first_ = packet->next;
    if (!first_) last_ = nullptr;
    packet->next = nullptr;
    --count_;
    return packet;
}

void PacketQueue::Append(NetPacket* packet) {
    list_.Append(packet);
    count_.store(list_.Count(), std::memory_order_relaxed);
}

bool PacketQueue::Push(NetPacket* packet) {
    std::lock_guard lock(mutex_);
    if (count_.load(std::memory_order_relaxed) >= limit_) return false;
    Append(packet);
    return true;
}

NetPacket* PacketQueue::Pop() {
    std::lock_guard lock(mutex_);
    NetPacket* packet = list_.PopFront();
    count_.store(list_.Count(), std::memory_order_relaxed);
    return packet;
}

bool SendQueue::Push(NetPacket* packet) {
    if (!queue_.Push(packet)) return false;
    waiting_.release();
    return true;
}

void SendQueue::PushStop(NetPacket* packet) {
    {
        std::lock_guard lock(queue_.mutex_);
        queue_.Append(packet);
    }
    waiting_.release();
}

NetPacket* SendQueue::Pop() {
    waiting_.acquire();
    return queue_.Pop();
}

}  // namespace lanpost
