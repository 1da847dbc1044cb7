#include "netlib/host_addresses.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdio>

namespace lanpost {

std::vector<in_addr> HostAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::vector<in_addr> others;
    std::vector<in_addr> loopback;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP))
            continue;
        const in_addr address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        (entry->ifa_flags & IFF_LOOPBACK ? loopback : others).push_back(address);
    }
    freeifaddrs(list);
    others.insert(others.end(), loopback.begin(), loopback.end());
    return others;
}

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "localhost";
    return name;
}

std::string DottedQuad(in_addr address) {
    const uint32_t ip = ntohl(address.s_addr);
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", static_cast<int>(ip >> 24),
                  static_cast<int>((ip >> 16) & 0xFF), static_cast<int>((ip >> 8) & 0xFF),
                  static_cast<int>(ip & 0xFF));
    return text;
}

}  // namespace lanpost
