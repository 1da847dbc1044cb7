// Time-outs and limits of servers and clients. Each server and client copies them when it is made;
// tests shorten them before they make one.
#pragma once

#include <chrono>
#include <cstddef>

namespace lanpost {

struct Tunables {
    std::chrono::milliseconds replyWait{10000};          // each wait for a server's answer
    std::chrono::milliseconds leavePause{2000};          // after a LEAVEGAME of one's own
    std::chrono::milliseconds playerListResend{5000};    // unacknowledged PLAYER_LIST entries
    std::chrono::milliseconds ownerlessGameLife{30000};  // a game without its owner among the players
    size_t dumpLimit = 16 * 1024 * 1024;                 // bytes of "server.dmp"
};

Tunables CurrentTunables();
void SetTunables(const Tunables& tunables);

}  // namespace lanpost
