#include "netlib/fault_seam.h"

#include <mutex>

namespace lanpost {
namespace {
std::mutex planMutex;
std::optional<FaultPlan> plan;
}  // namespace

void SetFaultPlan(const std::optional<FaultPlan>& value) {
    std::lock_guard lock(planMutex);
    plan = value;
}

std::optional<FaultPlan> CurrentFaultPlan() {
    std::lock_guard lock(planMutex);
    return plan;
}

FaultSeam::FaultSeam(std::optional<FaultPlan> plan) : plan_(plan), random_(plan ? plan->seed : 0) {}

bool FaultSeam::Chance(double probability) {
    return probability > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

std::vector<OutgoingDatagram> FaultSeam::Route(std::span<const uint8_t> datagram,
                                               const sockaddr_in& destination) {
    OutgoingDatagram current{{datagram.begin(), datagram.end()}, destination};
    const uint8_t type = datagram.size() > 2 ? datagram[2] : 0;
    if (!plan_ || type >= 32 || !(plan_->typeMask & (1u << type))) return {std::move(current)};

    std::vector<OutgoingDatagram> out;
    if (Chance(plan_->dropChance)) {
        // dropped
    } else if (!held_ && Chance(plan_->reorderChance)) {
        held_ = std::move(current);
        return out;
    } else {
        if (Chance(plan_->duplicateChance)) out.push_back(current);
        out.push_back(std::move(current));
    }
    if (held_) {
        out.push_back(std::move(*held_));
        held_.reset();
    }
    return out;
}

}  // namespace lanpost
