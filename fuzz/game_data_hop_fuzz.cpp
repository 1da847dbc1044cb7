// One hop of the game-data stream: a sender and a receiver driven by the input, each byte pair an
// event (a GAMEDATA arriving with any number, an answer arriving, a packet offered, time passing).
// The receiver delivers numbers in order, each once; the sender keeps its window; no packet is lost
// or freed twice.
#include <memory>
#include <set>

#include "fuzz/fuzz_support.h"
#include "netlib/game_data_hop.h"
#include "netlib/messages.h"

namespace {

using namespace lanpost;
using zarna::fuzz::Require;

class CountingPort : public HopPort {
  public:
    explicit CountingPort(size_t limit) : limit_(limit) {}
    ~CountingPort() { Require(live_.empty(), "every packet comes back to its port"); }

    NetPacket* Allocate() override {
        if (live_.size() >= limit_) return nullptr;
        NetPacket* packet = new NetPacket;
        live_.insert(packet);
        return packet;
    }
    void Release(NetPacket* packet) override {
        Require(live_.erase(packet) == 1, "a packet is released once");
        delete packet;
    }
    void Transmit(NetPacket* packet) override {
        if (packet->Type() == MessageType::GameData) {
            Require(packet->Size() > 0, "game data carries bytes");
        } else {
            Require(IsGameDataAnswer(*packet), "answers carry nothing");
        }
        Release(packet);
    }
    void Deliver(NetPacket* packet) override {
        Require(packet->Sequence() == delivered_, "packets are delivered in order, each once");
        ++delivered_;
        Release(packet);
    }

  private:
    size_t limit_;
    std::set<NetPacket*> live_;
    uint8_t delivered_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const HopTimes times;
    CountingPort port(size > 0 ? 16 + data[0] * 4 : 16);
    HopSender sender(times);
    HopReceiver receiver(size > 1 && (data[1] & 1) ? HopReceiver::kClientReach : HopReceiver::kServerReach,
                         times);
    HopTime now{};
    for (size_t at = 2; at + 2 <= size; at += 2) {
        const uint8_t value = data[at + 1];
        switch (data[at] % 5) {
            case 0: {
                NetPacket* packet = port.Allocate();
                if (!packet) break;
                packet->SetHeader(MessageType::GameData, value, 0, 5);
                packet->Payload()[4] = data[at] / 5;
                packet->WriteChecksum();
                receiver.OnGameData(packet, now, port);
                break;
            }
            case 1:
            case 2:
                sender.OnAnswer(data[at] % 5 == 1 ? MessageType::GameDataAck : MessageType::GameDataNack,
                                value, now, port);
                break;
            case 3: {
                NetPacket* packet = port.Allocate();
                if (!packet) break;
                packet->SetHeader(MessageType::GameData, 0, 0, 1 + value % 16);
                if (!sender.Offer(packet, now, port)) port.Release(packet);
                break;
            }
            case 4:
                now += std::chrono::milliseconds(value * 50);
                sender.OnTimer(now, port);
                receiver.OnTimer(now, port);
                break;
        }
        Require(sender.InFlight() <= HopSender::kWindow, "the window holds");
        Require(sender.Waiting() <= HopSender::kBacklogLimit, "the backlog holds");
        Require(receiver.Waiting() <= size_t{HopReceiver::kClientReach} + 1, "the reorder slots hold");
    }
    sender.Clear(port);
    receiver.Clear(port);
    return 0;
}
