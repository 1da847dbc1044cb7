// A bare UDP socket on 127.0.0.1 for the network harnesses: it speaks to a station as any peer could.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "netlib/wire.h"

namespace zarna::fuzz {

class UdpPeer {
  public:
    UdpPeer() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in at = lanpost::MakeAddress(INADDR_LOOPBACK, 0);
        bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
        socklen_t length = sizeof address_;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address_), &length);
    }
    ~UdpPeer() { close(fd_); }
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;

    uint16_t Port() const { return ntohs(address_.sin_port); }
    sockaddr_in Address() const { return address_; }

    void Send(std::span<const uint8_t> datagram, const sockaddr_in& to) const {
        sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    // The next datagram within `wait`, or none.
    std::optional<lanpost::NetPacket> Receive(std::chrono::milliseconds wait) const {
        pollfd waiting{fd_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(wait.count())) <= 0) return std::nullopt;
        lanpost::NetPacket packet;
        socklen_t length = sizeof packet.peer;
        const ssize_t received = recvfrom(fd_, packet.bytes.data(), packet.bytes.size(), 0,
                                          reinterpret_cast<sockaddr*>(&packet.peer), &length);
        if (received < static_cast<ssize_t>(lanpost::kHeaderSize)) return std::nullopt;
        return packet;
    }

  private:
    int fd_;
    sockaddr_in address_{};
};

// A UDP port of 127.0.0.1 that was free a moment ago.
inline uint16_t FreeUdpPort() { return UdpPeer().Port(); }

}  // namespace zarna::fuzz
