// The server's "server.dmp": one entry for every datagram that passed the header check.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "netlib/wire.h"

namespace lanpost {

class DumpFile {
  public:
    DumpFile() = default;
    DumpFile(const DumpFile&) = delete;
    DumpFile& operator=(const DumpFile&) = delete;
    ~DumpFile() { Close(); }

    // Creates (or empties) the file; false when it cannot be written.
    bool Open(const std::string& path, size_t limit);
    // Entries that would take the file past its limit are left out.
    void Write(const NetPacket& packet);
    void Close();

  private:
    std::FILE* file_ = nullptr;
    size_t written_ = 0;
    size_t limit_ = 0;
};

}  // namespace lanpost
