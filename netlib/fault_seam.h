// A test-only seam on the sending path that drops, duplicates and reorders datagrams. It is off
// unless a test sets a plan; each server and client takes the plan in force when it is made.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace lanpost {

struct FaultPlan {
    double dropChance = 0;
    double duplicateChance = 0;
    double reorderChance = 0;  // held back and sent after the next datagram
    uint32_t seed = 1;
    uint32_t typeMask = 0xFFFFFFFFu;  // bit t: datagrams of type t are subject to the plan
};

void SetFaultPlan(const std::optional<FaultPlan>& plan);  // none switches the seam off
std::optional<FaultPlan> CurrentFaultPlan();

struct OutgoingDatagram {
    std::vector<uint8_t> bytes;
    sockaddr_in destination;
};

class FaultSeam {
  public:
    explicit FaultSeam(std::optional<FaultPlan> plan);

    bool Active() const { return plan_.has_value(); }
    // What actually leaves for one datagram handed to the network: none, it, it twice, or it after
    // the next one.
    std::vector<OutgoingDatagram> Route(std::span<const uint8_t> datagram, const sockaddr_in& destination);

  private:
    bool Chance(double probability);

    std::optional<FaultPlan> plan_;
    std::mt19937 random_;
    std::optional<OutgoingDatagram> held_;
};

}  // namespace lanpost
