#include "netlib/game_data_hop.h"

#include <algorithm>

#include "netlib/messages.h"

namespace lanpost {

NetPacket* SequenceSlots::Take(uint8_t sequence) {
    NetPacket* packet = slots_[sequence];
    if (packet) {
        slots_[sequence] = nullptr;
        --count_;
    }
    return packet;
}

void SequenceSlots::Put(uint8_t sequence, NetPacket* packet) {
    slots_[sequence] = packet;
    ++count_;
}

void SequenceSlots::Clear(HopPort& port) {
    for (NetPacket*& packet : slots_) {
        if (packet) port.Release(packet);
        packet = nullptr;
    }
    count_ = 0;
}

bool HopSender::Offer(NetPacket* packet, HopTime now, HopPort& port) {
    if (broken_) return false;
    if (backlog_.Empty() && InFlight() < kWindow && Launch(packet, now, port)) return true;
    if (backlog_.Count() >= kBacklogLimit) return false;
    backlog_.Append(packet);
    return true;
}

bool HopSender::Launch(NetPacket* packet, HopTime now, HopPort& port) {
    NetPacket* copy = port.Allocate();
    if (!copy) return false;
    if (InFlight() == 0) {
        waitingSince_ = now;
        interval_ = times_.resend;
        resendAt_ = now + interval_;
    }
    packet->SetHeader(MessageType::GameData, next_, 0, packet->Size());
    kept_.Put(next_++, packet);
    copy->CopyFrom(*packet);
    port.Transmit(copy);
    return true;
}

void HopSender::LaunchWaiting(HopTime now, HopPort& port) {
    while (!backlog_.Empty() && InFlight() < kWindow) {
        // Without a packet for the copy the first one waits for the next answer or timer.
        if (!Launch(backlog_.Front(), now, port)) return;
        backlog_.PopFront();
    }
}

void HopSender::SendCopy(const NetPacket& kept, HopPort& port) {
    NetPacket* copy = port.Allocate();
    if (!copy) return;
    copy->CopyFrom(kept);
    port.Transmit(copy);
}

void HopSender::Progressed(HopTime now) {
    interval_ = times_.resend;
    waitingSince_ = now;
    resendAt_ = now + interval_;
}

void HopSender::OnAnswer(MessageType type, uint8_t next, HopTime now, HopPort& port) {
    const uint8_t acknowledged = static_cast<uint8_t>(next - oldest_);
    if (acknowledged > InFlight()) return;
    if (type == MessageType::GameDataNack) {
        if (const NetPacket* missing = kept_.At(next)) SendCopy(*missing, port);
    }
    for (; oldest_ != next; ++oldest_) {
        if (NetPacket* released = kept_.Take(oldest_)) port.Release(released);
    }
    if (acknowledged > 0) Progressed(now);
    LaunchWaiting(now, port);
}

void HopSender::OnTimer(HopTime now, HopPort& port) {
    LaunchWaiting(now, port);
    if (InFlight() == 0) return;
    if (now - waitingSince_ >= times_.giveUp) {
        broken_ = true;
        return;
    }
    if (now < resendAt_) return;
    SendCopy(*kept_.At(oldest_), port);
    interval_ = std::min(interval_ * 2, times_.resend * kMaxBackoff);
    resendAt_ = now + interval_;
}

void HopSender::Clear(HopPort& port) {
    kept_.Clear(port);
    while (NetPacket* packet = backlog_.PopFront()) port.Release(packet);
    next_ = oldest_ = 0;
    broken_ = false;
}

bool HopReceiver::OnGameData(NetPacket* packet, HopTime now, HopPort& port) {
    const uint8_t sequence = packet->Sequence();
    const bool old = static_cast<uint8_t>(sequence - expected_) > reach_;
    bool clash = false;
    if (old) {
        port.Release(packet);
    } else {
        if (NetPacket* same = reorder_.Take(sequence)) {
            clash = same->Checksum() != packet->Checksum();
            port.Release(same);
        }
        reorder_.Put(sequence, packet);
    }

    bool delivered = false;
    while (NetPacket* next = reorder_.Take(expected_)) {
        port.Deliver(next);
        ++expected_;
        --credit_;
        delivered = true;
    }

    // An old packet means its sender has not heard that it arrived: it is told at once.
    if (reorder_.Count() > 0) {
        Answer(MessageType::GameDataNack, port);
    } else if (credit_ <= 0 || old) {
        Answer(MessageType::GameDataAck, port);
    } else if (delivered && !ackOwedSince_) {
        ackOwedSince_ = now;
    }
    return !clash;
}

void HopReceiver::OnTimer(HopTime now, HopPort& port) {
    if (ackOwedSince_ && now - *ackOwedSince_ >= times_.ackDelay) Answer(MessageType::GameDataAck, port);
}

void HopReceiver::Answer(MessageType type, HopPort& port) {
    NetPacket* answer = port.Allocate();
    if (!answer) return;
    MakeGameDataAnswer(*answer, type, expected_);
    port.Transmit(answer);
    credit_ = kCredit;
    ackOwedSince_.reset();
}

void HopReceiver::Clear(HopPort& port) {
    reorder_.Clear(port);
    expected_ = 0;
    credit_ = 0;
    ackOwedSince_.reset();
}

}  // namespace lanpost
