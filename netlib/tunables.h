// Time-outs and limits of servers and clients. Each server and client copies them when it is made;
// tests shorten them before they make one.
#pragma once

#include <chrono>
#include <cstddef>

namespace lanpost {

// The timers of one hop of the game-data stream.
struct HopTimes {
    std::chrono::milliseconds resend{200};    // first resend of the oldest unacknowledged packet
    std::chrono::milliseconds ackDelay{40};   // an acknowledgement owed for delivered packets
    std::chrono::milliseconds giveUp{30000};  // nothing acknowledged for this long: the hop is broken
};

struct Tunables {
    std::chrono::milliseconds replyWait{10000};          // each wait for a server's answer
    std::chrono::milliseconds leavePause{2000};          // after a LEAVEGAME of one's own
    std::chrono::milliseconds playerListResend{5000};    // unacknowledged PLAYER_LIST entries
    std::chrono::milliseconds ownerlessGameLife{30000};  // a game without its owner among the players
    size_t dumpLimit = 16 * 1024 * 1024;                 // bytes of "server.dmp"
    size_t unreadGameData = 4096;                        // packets a client keeps for its reader
    HopTimes gameData;
};

Tunables CurrentTunables();
void SetTunables(const Tunables& tunables);

}  // namespace lanpost
