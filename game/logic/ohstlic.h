// Seat models: what one seat has shown by its calls, read from the whole auction. A call is read through
// the rule lists where a rule describes it, else by hand-coded readings (ace, king and stopper answers,
// cue bids, and a reading by the call's strain and the status of its suit).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/logic/call_pair.h"
#include "game/logic/convention_block.h"
#include "game/logic/inferred_ranges.h"
#include "game/logic/olistodz.h"
#include "game/logic/oodkarta.h"
#include "game/logic/oodzywka.h"
#include "game/logic/ozakreka.h"
#include "game/logic/uZarna.h"

namespace zarna {

// The auction as the bidder reads it: pair n - 1 is call n; a bid keeps its level, a pass, double or
// redouble has level 0 whatever its record holds.
struct AuctionPairs {
    std::array<CallPair, BidList::kCapacity> Calls{};
    uint16_t Count = 0;

    std::span<const CallPair> Entries() const { return {Calls.data(), std::min<size_t>(Count, Calls.size())}; }
};

AuctionPairs AuctionPairsOf(const BidList& auction);

// The ask bytes hold this when nothing is asked.
inline constexpr uint8_t kNoAsk = 10;

// SuitStatus values.
enum SuitState : uint8_t {
    kUnbidSuit = 0,
    kOpponentsSuit = 1,
    kAgreedFitSuit = 5,
    kOwnSuit = 6,
    kPartnersSuit = 7,
};

// Option bytes of the ConventionBlock that the readings consult.
inline constexpr size_t kCueBidOption = 10;
inline constexpr size_t kNegativeDoubleOption = 18;
inline constexpr size_t kAceAskOption = 25;

class SeatModel {
public:
    static constexpr size_t kMaxRulesPerCall = 100;
    static constexpr size_t kMaxAlternatives = 200;

    // The lists, the block and the evaluator must outlive the model.
    SeatModel(uint8_t position, const AuctionPairs& auction, const BidRuleList& listA, const BidRuleList& listB,
              const ConventionBlock& conventions, const HandEval& eval);
    SeatModel(const SeatModel&) = delete;
    SeatModel& operator=(const SeatModel&) = delete;

    // The four models of one auction by position from the dealer.
    void Link(const std::array<SeatModel*, 4>& models);
    // Takes call n (1..count) of the auction; every model sees every call.
    void TakeCall(int n);
    // Working := the hull of the alternatives.
    void UpdateWorkingRange();
    void ComputeSuitStatus();
    bool AnyAgreedFit() const;

    uint8_t Strain = 0;  // the call being taken
    uint8_t Level = 0;
    int CallIndex = 0;
    uint8_t PrevStrain = 0;  // the last bid before it
    uint8_t PrevLevel = 0;
    bool UseListA = true;
    bool UseListB = true;
    bool ListBNext = true;
    bool ListBAllowed = true;
    RulePrefix PrefixA{};  // this side's calls from its first one other than a pass
    RulePrefix PrefixB{};  // both sides' calls other than pass
    bool WeOpened = false;
    uint8_t CountA = 0;
    uint8_t CountB = 0;
    const uint8_t Position;  // from the dealer
    bool CueBidding = false;
    bool BidThreeNT = false;
    bool AnswersDouble = false;
    std::vector<HandRange> Alternatives{HandRange()};  // never empty
    HandRange Working;
    std::array<uint8_t, 4> SuitStatus{};
    bool AceAskPending = false;
    bool AceAnswered = false;
    uint8_t StopperAskSuit = kNoAsk;
    uint8_t KingAskBase = kNoAsk;
    uint8_t AceAnswer = kNoAsk;

private:
    void InterpretCall();
    bool NarrowByRules(const BidRuleList& list, const RulePrefix& prefix);
    void InterpretOwnCall();
    void RecordOwnSideCall(int n);
    void RecordOpponentCall(int n);
    void ResetAsks();
    bool ReadAceAnswer();
    bool ReadCueBid();
    bool ReadStopperAnswer();
    void ReadKingAnswer();
    void ReadByMeaning();
    void ReadSuitBid();
    void ReadNoTrumpBid();
    void ReadDouble();
    bool ReadNegativeDouble();
    void ShowMinimum();
    void ShowExtraValues(int points);
    bool IsJumpBid() const;
    void ShowLength(uint8_t suit, int minLength);
    void ShowSupport(uint8_t suit);
    // Removes, going through all but the last alternative, those that `drop` selects; the last one takes
    // a removed one's place and is looked at there. True when any was removed.
    template <typename Drop>
    bool RemoveBeforeLast(Drop drop);

    const CallPair& Call(int n) const { return auction_.Calls[n - 1]; }

    AuctionPairs auction_;
    const BidRuleList& listA_;
    const BidRuleList& listB_;
    const ConventionBlock& conventions_;
    const HandEval& eval_;
    SeatModel* partner_ = nullptr;
    SeatModel* left_ = nullptr;
    SeatModel* right_ = nullptr;
};

// Four seat models, linked, that have read the whole auction.
class AuctionReading {
public:
    AuctionReading(const AuctionPairs& auction, const BidRuleList& listA, const BidRuleList& listB,
                   const ConventionBlock& conventions, const HandEval& eval);

    // By position from the dealer.
    SeatModel& Model(int position) { return *models_[position % 4]; }
    const SeatModel& Model(int position) const { return *models_[position % 4]; }

    // Writes every seat's working range into its EngineSeat entry.
    void Publish(SeatIndex dealer, InferredRangeTable& table) const;

private:
    std::array<std::unique_ptr<SeatModel>, 4> models_;
};

}  // namespace zarna
