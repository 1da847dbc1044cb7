// The record of a finished deal and the history of the current game's deals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/logic/uZarna.h"

namespace zarna {

// The premiums of one side for one deal, in the order of the score sheet.
enum Premium : uint8_t {
    kOvertricks = 0,
    kUndertricks = 1,  // penalties collected from the opponents
    kDoubledMade = 2,
    kRubberBonus = 3,
    kSmallSlam = 4,
    kGrandSlam = 5,
    kFourHonours = 6,
    kFiveHonours = 7,  // five trump honours, or four aces in no trump
};
constexpr int kPremiumCount = 8;
using ScoreColumn = std::array<int32_t, kPremiumCount>;

struct DealRecord {
    static constexpr size_t kContractTextCapacity = 10;

    BidList Auction;
    TrickList Tricks;
    std::array<CardList, kSeatCount> PlayedCards{};  // by SeatIndex, in trick order
    SeatIndex DealerSeat = kSouth;
    // During play the seat to move when the record was made; otherwise the seat after the declarer.
    SeatIndex LeadSeat = kSouth;
    Strain ContractStrain = kClubs;
    uint8_t ContractLevel = 0;
    SeatIndex DummySeat = kSouth;
    bool DeclarerNS = false;
    uint8_t DeclarerTricks = 0;
    bool Doubled = false;  // also set when redoubled
    bool Redoubled = false;

    // Written by ScoreHistory.
    ScoreColumn ScoreNS{};
    ScoreColumn ScoreWE{};
    std::string ContractTextNS;  // the contract when N-S declared, else empty
    int32_t BelowNS = 0;         // contract points below the line
    std::string ContractTextWE;
    int32_t BelowWE = 0;

    bool operator==(const DealRecord&) const = default;
};

// The deals of the current game in the order they were played.
using DealHistory = std::vector<DealRecord>;

DealRecord SnapshotDeal(const GameState& game);
void AppendDealRecord(DealHistory& history, DealRecord record);
void FreeDealHistory(DealHistory& history);

}  // namespace zarna
