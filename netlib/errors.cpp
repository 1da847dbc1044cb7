#include "netlib/errors.h"

#include <array>
#include <cstddef>

namespace lanpost {
namespace {

// Codes 006 and 019 are in the table but no call returns them; 020 has no text.
constexpr std::array<const char*, 24> kTexts = {
    "000 NETERR Generic",
    "001 NETERR Invalid object",
    "002 NETERR Invalid parameter",
    "003 NETERR Cannot resolve host name",
    "004 NETERR Cannot create socket",
    "005 NETERR Cannot set non-blocking socket mode",
    "006 NETERR Cannot connect",
    "007 NETERR Cannot set broadcast socket mode",
    "008 NETERR Server: Game already has started",
    "009 NETERR Server: Too many games",
    "010 NETERR Server: Out of memory",
    "011 NETERR Server: No such game",
    "012 NETERR Server: You are banned",
    "013 NETERR Server: Owner must join first",
    "014 NETERR Too Much Data in packet",
    "015 NETERR You havent joined any game",
    "016 NETERR You are not owner of this game",
    "017 NETERR How did you do THAT?",
    "018 NETERR Time out",
    "019 NETERR Game is not started",
    nullptr,
    "021 NETERR Connection lost",
    "022 NETERR Already connected",
    "023 NETERR Server: Game is full",
};

}  // namespace

const char* ErrorText(NetError error) { return kTexts[static_cast<size_t>(error)]; }

}  // namespace lanpost
