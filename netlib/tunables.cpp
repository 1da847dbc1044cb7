#include "netlib/tunables.h"

#include <mutex>

namespace lanpost {
namespace {
std::mutex tunablesMutex;
Tunables tunables;
}  // namespace

Tunables CurrentTunables() {
    std::lock_guard lock(tunablesMutex);
    return tunables;
}

void SetTunables(const Tunables& value) {
    std::lock_guard lock(tunablesMutex);
    tunables = value;
}

}  // namespace lanpost
