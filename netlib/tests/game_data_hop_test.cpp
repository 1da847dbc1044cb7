#include "netlib/game_data_hop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lanpost {
namespace {

using namespace std::chrono_literals;

// Records what a side sends and delivers; packets come from a real pool.
struct RecordingPort : HopPort {
    NetPacket* Allocate() override { return allocationsLeft-- > 0 ? pool.Allocate() : nullptr; }
    void Release(NetPacket* packet) override {
        ++released;
        pool.Release(packet);
    }
    void Transmit(NetPacket* packet) override {
        const MessageType type = packet->Type();
        sent.push_back((type == MessageType::GameDataAck    ? "ACK "
                        : type == MessageType::GameDataNack ? "NACK "
                                                            : "") +
                       std::to_string(packet->Sequence()));
        pool.Release(packet);
    }
    void Deliver(NetPacket* packet) override {
        delivered.push_back(GetU32(packet->Payload()));
        pool.Release(packet);
    }
    std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }

    PacketPool pool{4096};
    int allocationsLeft = 1 << 30;
    int released = 0;
    std::vector<std::string> sent;
    std::vector<uint32_t> delivered;
};

// A GAMEDATA whose payload is a tag; `sequence` as a sender would have set it.
NetPacket* GameData(RecordingPort& port, uint32_t tag, uint8_t sequence = 0, uint8_t fill = 0) {
    NetPacket* packet = port.pool.Allocate();
    packet->SetHeader(MessageType::GameData, sequence, 0, 8);
    PutU32(packet->Payload(), tag);
    PutU32(packet->Payload() + 4, fill);
    packet->WriteChecksum();
    return packet;
}

const HopTimes kTimes{.resend = 200ms, .ackDelay = 40ms, .giveUp = 5000ms};
const HopTime kStart{};

struct ArrivalCase {
    const char* name;
    uint8_t reach;
    std::vector<uint8_t> arrivals;
    std::vector<uint32_t> delivered;
    std::vector<std::string> answers;  // after each arrival; "" for none
    int32_t creditAfter;
};

TEST(HopReceiver, DeliversInOrderOnceAndAnswers) {
    const uint8_t client = HopReceiver::kClientReach, server = HopReceiver::kServerReach;
    const std::vector<ArrivalCase> cases = {
        {"the first is acknowledged at once, then every eighth",
         server,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {"ACK 1", "", "", "", "", "", "", "", "ACK 9", ""},
         7},
        {"a gap draws a NACK until it is filled", client, {0, 2, 1}, {0, 1, 2}, {"ACK 1", "NACK 1", ""}, 6},
        {"every arrival behind a gap is answered with a NACK",
         server,
         {0, 3, 2, 3, 1},
         {0, 1, 2, 3},
         {"ACK 1", "NACK 1", "NACK 1", "NACK 1", ""},
         5},
        {"a duplicate waiting in the queue is kept once",
         client,
         {2, 2, 0, 1},
         {0, 1, 2},
         {"NACK 0", "NACK 0", "NACK 1", ""},
         6},
        {"an old duplicate is dropped and acknowledged",
         server,
         {0, 1, 0},
         {0, 1},
         {"ACK 1", "", "ACK 2"},
         8},
        {"128 ahead: a client keeps it", client, {128}, {}, {"NACK 0"}, 8},
        {"128 ahead: a server drops it", server, {128}, {}, {"ACK 0"}, 8},
    };
    for (const auto& c : cases) {
        RecordingPort port;
        HopReceiver receiver(c.reach, kTimes);
        std::vector<std::string> answers;
        for (uint8_t sequence : c.arrivals) {
            EXPECT_TRUE(receiver.OnGameData(GameData(port, sequence, sequence), kStart, port)) << c.name;
            const auto sent = port.TakeSent();
            answers.push_back(sent.empty() ? "" : sent.front());
            EXPECT_LE(sent.size(), 1u) << c.name;
        }
        EXPECT_EQ(port.delivered, c.delivered) << c.name;
        EXPECT_EQ(answers, c.answers) << c.name;
        EXPECT_EQ(receiver.Credit(), c.creditAfter) << c.name;
    }
}

TEST(HopReceiver, NumbersWrapAround) {
    RecordingPort port;
    HopReceiver receiver(HopReceiver::kClientReach, kTimes);
    for (uint32_t tag = 0; tag < 600; ++tag) {
        receiver.OnGameData(GameData(port, tag, static_cast<uint8_t>(tag)), kStart, port);
    }
    ASSERT_EQ(port.delivered.size(), 600u);
    for (uint32_t tag = 0; tag < 600; ++tag) ASSERT_EQ(port.delivered[tag], tag);
    EXPECT_EQ(receiver.NextExpected(), 600 % 256);
}

TEST(HopReceiver, SameNumberWithOtherContentsBreaksTheStream) {
    RecordingPort port;
    HopReceiver receiver(HopReceiver::kClientReach, kTimes);
    EXPECT_TRUE(receiver.OnGameData(GameData(port, 5, 5, 1), kStart, port));
    EXPECT_TRUE(receiver.OnGameData(GameData(port, 5, 5, 1), kStart, port)) << "a true duplicate";
    EXPECT_FALSE(receiver.OnGameData(GameData(port, 5, 5, 2), kStart, port));
    EXPECT_EQ(receiver.Waiting(), 1u);
}

TEST(HopReceiver, AcknowledgesDeliveredPacketsAfterTheDelay) {
    RecordingPort port;
    HopReceiver receiver(HopReceiver::kServerReach, kTimes);
    receiver.OnGameData(GameData(port, 0, 0), kStart, port);
    receiver.OnGameData(GameData(port, 1, 1), kStart + 10ms, port);
    EXPECT_EQ(port.TakeSent(), std::vector<std::string>{"ACK 1"});
    receiver.OnTimer(kStart + 49ms, port);
    EXPECT_TRUE(port.TakeSent().empty());
    receiver.OnTimer(kStart + 50ms, port);
    EXPECT_EQ(port.TakeSent(), std::vector<std::string>{"ACK 2"});
    EXPECT_EQ(receiver.Credit(), HopReceiver::kCredit);
    receiver.OnTimer(kStart + 500ms, port);
    EXPECT_TRUE(port.TakeSent().empty()) << "owed once";
}

// One step of a sender's life: what happens at `at`, what it sends, and its numbers afterwards.
struct SenderStep {
    std::string event;  // "offer N", "ack A", "nack A", "timer"
    std::chrono::milliseconds at;
    std::vector<std::string> sent;
    uint8_t oldest;
    size_t inFlight;
};

struct SenderCase {
    const char* name;
    std::vector<SenderStep> steps;
};

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n % 256));
    return numbers;
}

TEST(HopSender, KeepsCopiesUntilAcknowledgedAndResendsWhatIsMissing) {
    const std::vector<SenderCase> cases = {
        {"an ACK releases up to the number it names",
         {{"offer 3", 0ms, {"0", "1", "2"}, 0, 3}, {"ack 2", 0ms, {}, 2, 1}, {"ack 3", 0ms, {}, 3, 0}}},
        {"a NACK resends the named packet and releases the older ones",
         {{"offer 3", 0ms, {"0", "1", "2"}, 0, 3}, {"nack 1", 0ms, {"1"}, 1, 2}}},
        {"a NACK for a copy no longer kept resends nothing but releases",
         {{"offer 3", 0ms, {"0", "1", "2"}, 0, 3}, {"ack 2", 0ms, {}, 2, 1}, {"nack 3", 0ms, {}, 3, 0}}},
        {"an old ACK that arrives late releases nothing",
         {{"offer 3", 0ms, {"0", "1", "2"}, 0, 3},
          {"ack 3", 0ms, {}, 3, 0},
          {"offer 2", 0ms, {"3", "4"}, 3, 2},
          {"ack 1", 0ms, {}, 3, 2},
          {"nack 2", 0ms, {}, 3, 2}}},
        {"an answer beyond what was sent is ignored",
         {{"offer 2", 0ms, {"0", "1"}, 0, 2}, {"ack 5", 0ms, {}, 0, 2}, {"nack 200", 0ms, {}, 0, 2}}},
        {"no more than the window is in flight",
         {{"offer 70", 0ms, Numbers(0, 63), 0, 64}, {"ack 10", 0ms, Numbers(64, 69), 10, 60}}},
        {"numbers wrap",
         {{"offer 60", 0ms, Numbers(0, 59), 0, 60},
          {"ack 60", 0ms, {}, 60, 0},
          {"offer 60", 0ms, Numbers(60, 119), 60, 60},
          {"ack 120", 0ms, {}, 120, 0},
          {"offer 60", 0ms, Numbers(120, 179), 120, 60},
          {"ack 180", 0ms, {}, 180, 0},
          {"offer 60", 0ms, Numbers(180, 239), 180, 60},
          {"ack 240", 0ms, {}, 240, 0},
          {"offer 30", 0ms, Numbers(240, 269), 240, 30},
          {"ack 4", 0ms, {}, 4, 10}}},
        {"the oldest is resent after a time-out, less often while nothing comes",
         {{"offer 2", 0ms, {"0", "1"}, 0, 2},
          {"timer", 199ms, {}, 0, 2},
          {"timer", 200ms, {"0"}, 0, 2},
          {"timer", 599ms, {}, 0, 2},
          {"timer", 600ms, {"0"}, 0, 2},
          {"ack 1", 650ms, {}, 1, 1},
          {"timer", 849ms, {}, 1, 1},
          {"timer", 850ms, {"1"}, 1, 1},
          {"ack 2", 900ms, {}, 2, 0},
          {"timer", 5000ms, {}, 2, 0}}},
        {"the resend interval stops growing",
         {{"offer 1", 0ms, {"0"}, 0, 1},
          {"timer", 200ms, {"0"}, 0, 1},
          {"timer", 600ms, {"0"}, 0, 1},
          {"timer", 1400ms, {"0"}, 0, 1},
          {"timer", 3000ms, {"0"}, 0, 1},
          {"timer", 4600ms, {"0"}, 0, 1}}},
    };
    for (const auto& c : cases) {
        RecordingPort port;
        HopSender sender(kTimes);
        uint32_t tag = 0;
        for (const auto& step : c.steps) {
            const std::string what =
                std::string(c.name) + ": " + step.event + " at " + std::to_string(step.at.count()) + " ms";
            const auto space = step.event.find(' ');
            const std::string verb = step.event.substr(0, space);
            const int number = space == std::string::npos ? 0 : std::stoi(step.event.substr(space + 1));
            const HopTime now = kStart + step.at;
            if (verb == "offer") {
                for (int i = 0; i < number; ++i) ASSERT_TRUE(sender.Offer(GameData(port, tag++), now, port));
            } else if (verb == "ack" || verb == "nack") {
                sender.OnAnswer(verb == "ack" ? MessageType::GameDataAck : MessageType::GameDataNack,
                                static_cast<uint8_t>(number), now, port);
            } else {
                sender.OnTimer(now, port);
            }
            EXPECT_EQ(port.TakeSent(), step.sent) << what;
            EXPECT_EQ(sender.OldestUnacknowledged(), step.oldest) << what;
            EXPECT_EQ(sender.InFlight(), step.inFlight) << what;
            EXPECT_FALSE(sender.Broken()) << what;
        }
    }
}

TEST(HopSender, GivesUpWhenNothingIsAcknowledged) {
    RecordingPort port;
    HopSender sender(kTimes);
    ASSERT_TRUE(sender.Offer(GameData(port, 0), kStart, port));
    sender.OnTimer(kStart + 3000ms, port);
    sender.OnAnswer(MessageType::GameDataNack, 0, kStart + 3000ms, port);
    sender.OnTimer(kStart + 4999ms, port);
    EXPECT_FALSE(sender.Broken()) << "a NACK is no acknowledgement";
    sender.OnTimer(kStart + 5000ms, port);
    EXPECT_TRUE(sender.Broken());
    NetPacket* refused = GameData(port, 1);
    EXPECT_FALSE(sender.Offer(refused, kStart + 5000ms, port));

    sender.Clear(port);
    EXPECT_FALSE(sender.Broken());
    port.TakeSent();
    ASSERT_TRUE(sender.Offer(refused, kStart + 6000ms, port));
    EXPECT_EQ(port.TakeSent(), std::vector<std::string>{"0"}) << "numbering starts afresh";
}

TEST(HopSender, BoundsWhatWaitsAndReleasesEverythingOnClear) {
    RecordingPort port;
    HopSender sender(kTimes);
    for (size_t i = 0; i < HopSender::kWindow + HopSender::kBacklogLimit; ++i) {
        ASSERT_TRUE(sender.Offer(GameData(port, 0), kStart, port));
    }
    NetPacket* extra = GameData(port, 0);
    EXPECT_FALSE(sender.Offer(extra, kStart, port));
    port.Release(extra);
    port.released = 0;
    sender.Clear(port);
    EXPECT_EQ(port.released, static_cast<int>(HopSender::kWindow + HopSender::kBacklogLimit));
    EXPECT_EQ(sender.InFlight(), 0u);
    EXPECT_EQ(sender.Waiting(), 0u);
}

TEST(HopSender, WaitsForAPacketWhenThePoolIsExhausted) {
    RecordingPort port;
    HopSender sender(kTimes);
    port.allocationsLeft = 0;
    ASSERT_TRUE(sender.Offer(GameData(port, 7), kStart, port));
    EXPECT_TRUE(port.TakeSent().empty());
    EXPECT_EQ(sender.Waiting(), 1u);
    port.allocationsLeft = 1;
    sender.OnTimer(kStart + 1ms, port);
    EXPECT_EQ(port.TakeSent(), std::vector<std::string>{"0"});
    EXPECT_EQ(sender.InFlight(), 1u);
}

}  // namespace
}  // namespace lanpost
