#include "netlib/station.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

namespace lanpost {
namespace {

using namespace std::chrono_literals;

constexpr auto kQuitRepeat = 100ms;
constexpr auto kQuitGrace = 1000ms;

bool LocalAddressOf(int socket, sockaddr_in& address) {
    socklen_t length = sizeof address;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
}

int BoundSocket(const sockaddr_in& at) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

void AutoResetEvent::Set() {
    {
        std::lock_guard lock(mutex_);
        set_ = true;
    }
    changed_.notify_one();
}

void AutoResetEvent::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return set_; });
    set_ = false;
}

Station::Station() : seam_(CurrentFaultPlan()) {}

Station::~Station() {
    if (receiveSocket_ >= 0) close(receiveSocket_);
    if (sendSocket_ >= 0) close(sendSocket_);
}

bool Station::OpenSockets(const sockaddr_in& receiveAt, const sockaddr_in& sendFrom) {
    receiveSocket_ = BoundSocket(receiveAt);
    sendSocket_ = receiveSocket_ >= 0 ? BoundSocket(sendFrom) : -1;
    if (sendSocket_ >= 0 && LocalAddressOf(sendSocket_, sendAddress_)) {
        // A send that cannot leave within a second counts as failed, so the sending thread never hangs.
        timeval timeout{1, 0};
        setsockopt(sendSocket_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        // The receiving thread wakes now and then for the timers even when nothing arrives.
        const timeval tick{0, static_cast<suseconds_t>(
                                  std::chrono::duration_cast<std::chrono::microseconds>(kTimerTick).count())};
        setsockopt(receiveSocket_, SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
        return true;
    }
    if (receiveSocket_ >= 0) close(receiveSocket_);
    if (sendSocket_ >= 0) close(sendSocket_);
    receiveSocket_ = sendSocket_ = -1;
    return false;
}

sockaddr_in Station::ReceiveAddress() const {
    sockaddr_in address{};
    LocalAddressOf(receiveSocket_, address);
    if (address.sin_addr.s_addr == htonl(INADDR_ANY)) {
        const bool sendsFromOne = sendAddress_.sin_addr.s_addr != htonl(INADDR_ANY);
        address.sin_addr.s_addr = sendsFromOne ? sendAddress_.sin_addr.s_addr : htonl(INADDR_LOOPBACK);
    }
    return address;
}

void Station::StartThreads() {
    sender_ = std::thread([this] {
        ready_.Set();
        SendLoop();
    });
    ready_.Wait();
    receiver_ = std::thread([this] {
        ready_.Set();
        ReceiveLoop();
    });
    ready_.Wait();
    started_ = true;
}

void Station::StopThreads() {
    if (!started_) return;
    runningThreads_.store(2);
    stopping_.store(true);
    stopPacket_.SetHeader(MessageType::Quit, 0, 0, 0);
    stopPacket_.peer = ReceiveAddress();
    sendQueue_.PushStop(&stopPacket_);

    // Once the sending thread has gone, its QUIT may still have been lost in a full receive buffer:
    // it is sent again now and then, and in the end the socket is shut down under the receiver.
    auto lastQuit = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> senderGone;
    bool socketShutDown = false;
    while (runningThreads_.load() != 0) {
        std::this_thread::sleep_for(10ms);
        if (runningThreads_.load() != 1) continue;
        const auto now = std::chrono::steady_clock::now();
        if (!senderGone) senderGone = now;
        if (now - lastQuit > kQuitRepeat) {
            Transmit(stopPacket_.Datagram(), stopPacket_.peer);
            lastQuit = now;
        }
        if (!socketShutDown && now - *senderGone > kQuitGrace) {
            shutdown(receiveSocket_, SHUT_RD);
            socketShutDown = true;
        }
    }
    sender_.join();
    receiver_.join();
    started_ = false;
    close(receiveSocket_);
    close(sendSocket_);
    receiveSocket_ = sendSocket_ = -1;
}

void Station::Send(NetPacket* packet) {
    if (!sendQueue_.Push(packet)) Drop(packet);
}

void Station::Drop(NetPacket* packet) {
    dropped_.fetch_add(1, std::memory_order_relaxed);
    Release(packet);
}

bool Station::FromOwnSender(const sockaddr_in& source) const {
    if (source.sin_port != sendAddress_.sin_port) return false;
    if (sendAddress_.sin_addr.s_addr == htonl(INADDR_ANY))
        return (ntohl(source.sin_addr.s_addr) >> 24) == 127;
    return source.sin_addr.s_addr == sendAddress_.sin_addr.s_addr;
}

void Station::RunTimersWhenDue(std::chrono::steady_clock::time_point& last) {
    const auto now = std::chrono::steady_clock::now();
    if (now - last < kTimerTick) return;
    last = now;
    OnTimers();
}

void Station::ReceiveLoop() {
    NetPacket* packet = nullptr;
    auto timersRun = std::chrono::steady_clock::now();
    for (;;) {
        RunTimersWhenDue(timersRun);
        if (!packet) packet = pool_.Allocate();
        NetPacket* into = packet ? packet : &scratchPacket_;
        sockaddr_in source{};
        socklen_t sourceLength = sizeof source;
        const ssize_t received = recvfrom(receiveSocket_, into->bytes.data(), into->bytes.size(), 0,
                                          reinterpret_cast<sockaddr*>(&source), &sourceLength);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;  // a timer tick
        if (received <= 0) {
            if (stopping_.load()) break;
            continue;
        }
        const auto datagram = std::span<const uint8_t>(into->bytes.data(), static_cast<size_t>(received));
        if (!HeaderAcceptable(datagram) || sourceLength != sizeof source || source.sin_family != AF_INET) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        into->peer = source;
        Arrived(*into);
        if (into->Type() == MessageType::Quit) {
            if (FromOwnSender(source)) break;
            dropped_.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        if (!AcceptsSource(source) || !into->ChecksumMatches() || into == &scratchPacket_) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            continue;
        }
        Dispatch(packet);
        packet = nullptr;
    }
    if (packet) pool_.Release(packet);
    runningThreads_.fetch_sub(1);
}

void Station::Transmit(std::span<const uint8_t> datagram, const sockaddr_in& destination) {
    for (int attempt = 0; attempt < kSendAttempts; ++attempt) {
        const ssize_t sent = sendto(sendSocket_, datagram.data(), datagram.size(), 0,
                                    reinterpret_cast<const sockaddr*>(&destination), sizeof destination);
        if (sent == static_cast<ssize_t>(datagram.size())) return;
    }
}

void Station::SendLoop() {
    for (;;) {
        NetPacket* packet = sendQueue_.Pop();
        packet->WriteChecksum();
        const bool quit = packet->Type() == MessageType::Quit;
        const sockaddr_in destination = DestinationOf(*packet);
        if (quit || !seam_.Active()) {
            Transmit(packet->Datagram(), destination);
        } else {
            for (const auto& out : seam_.Route(packet->Datagram(), destination))
                Transmit(out.bytes, out.destination);
        }
        if (quit) break;
        pool_.Release(packet);
    }
    runningThreads_.fetch_sub(1);
}

}  // namespace lanpost
