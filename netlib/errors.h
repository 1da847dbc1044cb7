// The library's error texts, "NNN NETERR message", by code.
#pragma once

namespace lanpost {

enum class NetError {
    Generic = 0,
    InvalidObject = 1,
    InvalidParameter = 2,
    CannotResolveHost = 3,
    CannotCreateSocket = 4,
    CannotSetNonBlocking = 5,
    CannotSetBroadcast = 7,
    GameAlreadyStarted = 8,
    TooManyGames = 9,
    OutOfMemory = 10,
    NoSuchGame = 11,
    Banned = 12,
    OwnerMustJoinFirst = 13,
    TooMuchData = 14,
    NotJoined = 15,
    NotOwner = 16,
    OwnerWithoutJoin = 17,
    TimeOut = 18,
    ConnectionLost = 21,
    AlreadyConnected = 22,
    GameFull = 23,
};

const char* ErrorText(NetError error);

}  // namespace lanpost
