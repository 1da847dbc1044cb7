#include "netlib/packet_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace lanpost {
namespace {

TEST(PacketQueue, KeepsOrderAndRefusesPastItsLimit) {
    PacketPool pool(10);
    PacketQueue queue(2);
    NetPacket* a = pool.Allocate();
    NetPacket* b = pool.Allocate();
    NetPacket* c = pool.Allocate();
    EXPECT_TRUE(queue.Push(a));
    EXPECT_TRUE(queue.Push(b));
    EXPECT_FALSE(queue.Push(c));
    EXPECT_EQ(queue.Count(), 2u);
    EXPECT_EQ(queue.Pop(), a);
    EXPECT_EQ(queue.Pop(), b);
    EXPECT_EQ(queue.Pop(), nullptr);
}

TEST(PacketPool, RecyclesAndStopsAtItsLimit) {
    PacketPool pool(2);
    NetPacket* a = pool.Allocate();
    NetPacket* b = pool.Allocate();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(pool.Allocate(), nullptr);
    pool.Release(a);
    EXPECT_EQ(pool.Allocate(), a);
}

TEST(SendQueue, PopWaitsForAPacketAndTheStopPacketPassesAFullQueue) {
    PacketPool pool(SendQueue::kLimit + 1);
    SendQueue queue;
    NetPacket* first = pool.Allocate();
    NetPacket* popped = nullptr;
    std::thread sender([&] { popped = queue.Pop(); });
    queue.Push(first);
    sender.join();
    EXPECT_EQ(popped, first);

    for (size_t i = 0; i < SendQueue::kLimit; ++i) ASSERT_TRUE(queue.Push(pool.Allocate()));
    EXPECT_FALSE(queue.Push(first));
    NetPacket stop;
    queue.PushStop(&stop);
    EXPECT_EQ(queue.Count(), SendQueue::kLimit + 1);
}

}  // namespace
}  // namespace lanpost
