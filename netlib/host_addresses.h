// This host's IPv4 addresses from the interface list, and its name.
#pragma once

#include <netinet/in.h>

#include <string>
#include <vector>

namespace lanpost {

// Addresses of the interfaces that are up: the others first, loop-back ones last, each in the order
// of the interface list.
std::vector<in_addr> HostAddresses();
std::string HostName();
std::string DottedQuad(in_addr address);

}  // namespace lanpost
