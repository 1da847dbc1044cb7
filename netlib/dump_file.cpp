#include "netlib/dump_file.h"

#include <arpa/inet.h>

namespace lanpost {

bool DumpFile::Open(const std::string& path, size_t limit) {
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    written_ = 0;
    limit_ = limit;
    return file_ != nullptr;
}

void DumpFile::Write(const NetPacket& packet) {
    if (!file_) return;
    std::string entry(160 + 3 * packet.Size(), '\0');
    const uint32_t ip = ntohl(packet.peer.sin_addr.s_addr);
    int length = std::snprintf(
        entry.data(), entry.size(), "PACKET %d:%s flags:%02X sequence:%d size:%d     FROM %d.%d.%d.%d:%d\r\n",
        static_cast<int>(packet.Type()), MessageTypeName(static_cast<uint8_t>(packet.Type())), packet.Flags(),
        packet.Sequence(), packet.Size(), static_cast<int>(ip >> 24), static_cast<int>((ip >> 16) & 0xFF),
        static_cast<int>((ip >> 8) & 0xFF), static_cast<int>(ip & 0xFF),
        static_cast<int>(ntohs(packet.peer.sin_port)));
    if (packet.Size() != 0) {
        for (uint8_t b : packet.PayloadBytes()) length += std::snprintf(entry.data() + length, 4, "%02X ", b);
        entry[length++] = '\r';
        entry[length++] = '\n';
    }
    if (written_ + length > limit_) return;
    written_ += length;
    std::fwrite(entry.data(), 1, length, file_);
    std::fflush(file_);
}

void DumpFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace lanpost
