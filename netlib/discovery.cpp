#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "netlib/client.h"
#include "netlib/errors.h"
#include "netlib/messages.h"

namespace lanpost {
namespace {

constexpr size_t kWelcomeLength = kHeaderSize + kServerInfoSize;

class ScanSocket {
  public:
    ScanSocket() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~ScanSocket() {
        if (fd_ >= 0) close(fd_);
    }
    int Fd() const { return fd_; }

  private:
    int fd_;
};

// A reply is taken by its length, type and size alone (its checksum is not tested), and only when
// its texts end inside their fields.
bool IsWelcome(std::span<const uint8_t> datagram) {
    return datagram.size() == kWelcomeLength && datagram[2] == static_cast<uint8_t>(MessageType::Welcome) &&
           GetU16(&datagram[5]) == kServerInfoSize &&
           DecodeServerInfo(
               std::span<const uint8_t, kServerInfoSize>(datagram.data() + kHeaderSize, kServerInfoSize));
}

}  // namespace

const char* ScanServers(uint16_t port, int32_t* count, uint8_t* servers, int32_t seconds) {
    if (!count) return ErrorText(NetError::InvalidParameter);
    const size_t capacity = static_cast<size_t>(std::max(*count, 0));
    *count = 0;
    if (!servers || seconds <= 0) return ErrorText(NetError::InvalidParameter);

    ScanSocket scan;
    if (scan.Fd() < 0) return ErrorText(NetError::CannotCreateSocket);
    const int on = 1;
    if (setsockopt(scan.Fd(), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        return ErrorText(NetError::CannotSetBroadcast);
    }
    const int fileFlags = fcntl(scan.Fd(), F_GETFL);
    if (fileFlags < 0 || fcntl(scan.Fd(), F_SETFL, fileFlags | O_NONBLOCK) != 0) {
        return ErrorText(NetError::CannotSetNonBlocking);
    }
    NetPacket hello;
    MakeEmpty(hello, MessageType::Hello);
    hello.WriteChecksum();
    const sockaddr_in broadcast = MakeAddress(INADDR_BROADCAST, port);
    if (sendto(scan.Fd(), hello.bytes.data(), kHeaderSize, 0, reinterpret_cast<const sockaddr*>(&broadcast),
               sizeof broadcast) != static_cast<ssize_t>(kHeaderSize)) {
        return ErrorText(NetError::Generic);
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    size_t stored = 0;
    uint8_t datagram[kMaxDatagram];
    while (stored < capacity) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd waiting{scan.Fd(), POLLIN, 0};
        poll(&waiting, 1, static_cast<int>(left.count()));
        const ssize_t received = recv(scan.Fd(), datagram, sizeof datagram, 0);
        if (received < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            break;
        }
        if (!IsWelcome({datagram, static_cast<size_t>(received)})) continue;
        std::memcpy(servers + stored * kServerInfoSize, datagram + kHeaderSize, kServerInfoSize);
        ++stored;
    }
    *count = static_cast<int32_t>(stored);
    return nullptr;
}

}  // namespace lanpost
