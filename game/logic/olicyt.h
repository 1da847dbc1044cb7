// Bidder: the computer's choice of one call. It reads the auction into four seat models, looks for the
// best rule of the two rule lists that fits the hand, the conventions and the auction, and where no rule
// applies falls back to the hand-coded calls: ordered lists of small operations, each of which either
// makes a call and reports true or leaves the call alone.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "game/logic/convention_block.h"
#include "game/logic/ohstlic.h"
#include "game/logic/olistodz.h"
#include "game/logic/oodkarta.h"
#include "game/logic/uZarna.h"

namespace zarna {

// What the auction has shown of one suit, for the deciding player.
struct SuitMark {
    bool Unbid = false;        // none of the three below
    bool TheirSuit = false;    // an opponent has shown four cards
    bool HiddenFit = false;    // the hand and the partner's shown cards make eight, the side has not shown it
    bool PossibleFit = false;  // the hand and the partner's most cards could make eight; not their suit
    bool AgreedFit = false;    // both hands of the side have shown eight between them
    bool OwnSuit = false;      // this seat has shown four cards
    bool PartnerSuit = false;  // the partner has shown four cards
};

// Option bytes of the ConventionBlock that the hand-coded calls consult, besides those of the seat models.
inline constexpr size_t kStopperAskOption = 11;
inline constexpr size_t kCallingDoubleOption = 16;
inline constexpr size_t kTakeOutDoubleOption = 17;

class Bidder {
public:
    // `position` is the bidder's place from the dealer; the two lists (list A from "odzywki.rd", list B
    // from "odzywki2.rd") must outlive the bidder.
    Bidder(uint8_t position, const ConventionBlock& conventions, const AuctionPairs& auction,
           const HandPairs& hand, uint8_t spread, const BidRuleList& listA, const BidRuleList& listB);
    Bidder(const Bidder&) = delete;
    Bidder& operator=(const Bidder&) = delete;

    // The whole decision: a rule of list A, else of list B, else the hand-coded fallback. The call is
    // always legal: one that is not is replaced by the nearest legal call and the event is logged.
    BidRecord ChooseCall();
    // The applicable rule of highest priority (the first of equal ones); false when none applies.
    bool FindBestRule(const BidRuleList& list, const RulePrefix& prefix);
    // The hand-coded choice, reached when no rule applies: the answers to asks, else the routine of the
    // level of the last bid; a pass where none makes a call.
    void FallbackCall();
    // Sets the call with the default explanation of hand-coded calls, description 1.
    void SetCall(uint8_t level, uint8_t strain);

    // The hand-coded calls by the level of the last bid (0: nobody has bid). Each starts from the pass
    // that FallbackCall sets.
    void CallAfterLevel0();
    void CallAfterLevel1();
    void CallAfterLevel2();
    void CallAfterLevel3();
    void CallAfterLevel4();
    void CallAfterLevel5();
    void CallAfterLevel6();
    void CallAfterLevel7();
    // The answers to the partner's ace, king and stopper asks; true when one was pending.
    bool SpecialSituations();
    // 4NT asks for aces (or key cards), by the variant of option byte 25.
    bool AceAsk();

    // The marks of each suit, from the working ranges of the four models and the hand.
    void ComputeSuitMarks();
    bool AnyAgreedFit() const;
    bool AnyHiddenFit() const;
    // The hand's points beyond the own shown minimum; without one, beyond 7 (0 below 8 points).
    int ExtraPoints() const;
    // The side's points: the hand's for play in a fit plus the partner's shown minimum, a little more
    // when the partner's range is wide; TeamMaximum with the partner's shown maximum.
    int TeamPoints() const;
    int TeamMaximum() const;
    // 1 when the suit is not theirs or is known to be stopped, -1 when the partner has denied a stopper
    // and the hand shows none, 0 when not known. With `flag` 0 the hand's ace or king stops the suit.
    int StopState(uint8_t suit, int flag) const;
    // The smallest StopState(s, 0) of the four suits, at most 1.
    int WorstStopState() const;
    // The hand holds the ace or the king of every suit of theirs.
    bool TheirSuitsStopped() const;

    // Operations that bid a suit, reporting whether they bid. "Cheapest" is the lowest level at which
    // the suit is above the last bid; none of them bids above seven.
    bool BidSuitCheapest(uint8_t suit);
    bool BidHiddenFitSuit(uint8_t suit);
    bool BidHiddenFitMajor();
    bool BidAnyHiddenFit();
    bool JumpInHiddenFit();
    bool RaiseFitSuit();
    bool BidLevelInFitSuit(uint8_t level);  // NT at that level without a fit
    bool BidPossibleFitSuit(int minLength);
    bool BidPossibleFitMajor(int minLength);
    bool BidUnbidSuit(int minLength);
    bool BidUnbidPossibleFit(int minLength);
    bool BidLongSuitCheapest(int minLength);
    bool BidOwnSuitAgain(int minLength);
    bool BidNewPossibleFit(int minLength);
    // Composites. GameInFitMajor reports whether a major has a fit, whatever it bid.
    bool GameInFitMajor();
    bool GameByTeamPoints();
    void ContinueInFitOrPass();
    bool SupportOrPass();  // false when it passed
    bool AskStopperInTheirSuit(int flag);
    bool CueBidTheirSuit();
    bool CueBidControl();
    // The doubles. PenaltyDoubles tells whether PenaltyDouble would double.
    bool CallingDouble();
    bool TakeOutDouble();
    bool NegativeDouble();
    bool PenaltyDouble();
    bool PenaltyDoubles() const;
    // Writes what every seat has shown into its EngineSeat entry of the table.
    void PublishInferences(InferredRangeTable& table, SeatIndex dealerSeat) const;

    const ConventionBlock& Conventions() const { return conventions_; }
    const AuctionPairs& Auction() const { return auction_; }
    // The seat models by position from the dealer, and seen from the bidder (Left calls next).
    // A test may set what a model has shown between the construction and the call.
    SeatModel& Model(int position) { return reading_.Model(position); }
    const SeatModel& Model(int position) const { return reading_.Model(position); }
    SeatModel& Own() { return Model(Position); }
    SeatModel& Partner() { return Model(Position + 2); }
    SeatModel& Left() { return Model(Position + 1); }
    SeatModel& Right() { return Model(Position + 3); }
    const SeatModel& Own() const { return Model(Position); }
    const SeatModel& Partner() const { return Model(Position + 2); }
    const SeatModel& Left() const { return Model(Position + 1); }
    const SeatModel& Right() const { return Model(Position + 3); }

    uint8_t Level = 0;  // the chosen call
    uint8_t Strain = kPass;
    std::string Explanation;  // code page 1250, at most 70 characters
    const uint8_t Position;
    const uint8_t Spread;
    const uint8_t AuctionLength;  // calls made so far, low byte
    const HandEval Eval;
    // The last bid and what followed it.
    bool LastDoubled = false;
    bool LastRedoubled = false;
    uint8_t LastLevel = 0;  // 0 when nobody has bid
    uint8_t LastStrain = 0;
    uint8_t LastBidder = 0;  // 0 the bidder, 1 left, 2 partner, 3 right
    std::array<SuitMark, 4> SuitMarks{};

private:
    // Who made the last bid, seen from the bidder's side, and whether it was doubled or redoubled.
    enum class LastBidState : uint8_t {
        Ours,
        OursDoubled,
        OursRedoubled,
        Theirs,
        TheirsDoubled,
        TheirsRedoubled
    };
    using SuitOrder = std::vector<uint8_t>;

    void FindLastBid();
    void MakeLegal();
    // Replaces the explanation with a description of "opisy.txt".
    void Describe(int description);
    // Sets a bid unless it is above 7NT; reports whether it did.
    bool Bid(int level, uint8_t strain);
    void Double(int description);
    // The lowest level at which the strain is above the last bid.
    int CheapestLevel(uint8_t strain) const;
    bool AboveLastBid(int level, uint8_t strain) const;
    bool LastBidInSuit() const { return LastLevel > 0 && LastStrain <= kSpades; }
    bool LastBidInNoTrump() const { return LastLevel > 0 && LastStrain == kNoTrump; }
    LastBidState StateOfLastBid() const;
    bool HasFit(uint8_t suit) const { return SuitMarks[suit].AgreedFit || SuitMarks[suit].HiddenFit; }
    bool AnyUnbid() const;
    bool HoldsTrumpKing() const;
    // Neither this seat nor its partner has shown `points` or more.
    bool NothingShownBySide(int points) const;
    // The hand holds more cards of the suit than this seat has shown.
    bool LongerThanShown(uint8_t suit) const;
    // The hand or the partner's shown cards hold four of the suit of the last bid.
    bool HoldsTheirSuit() const;
    // The partner has denied a control in a suit where the hand holds neither the ace nor the king.
    bool MissingControl() const;
    // For a length from `from` down to `minLength`, the first suit of `suits` that `fits` and is that
    // long is bid cheapest: the longest wins, the order breaks ties.
    template <typename Fits>
    bool BidByLength(int from, int minLength, std::span<const uint8_t> suits, Fits fits);
    // Those of `suits` that rank above the last bid, so that they go at its level.
    SuitOrder AtLastLevel(std::initializer_list<uint8_t> suits) const;
    SuitOrder RebidOrder() const;
    // No suit of theirs is known to be unstopped and no stopper ask was made instead.
    bool StoppedWithoutAsking();

    // Blocks shared by the level routines. CallByBlocks picks the block of the last bid: its own for our
    // side's bid, an answer to the partner's double of theirs, a call over theirs; over their redoubled
    // bid PenaltyOrSupport, over ours doubled SupportOrPass.
    using Block = void (Bidder::*)();
    void CallByBlocks(Block ownSide, Block answerDouble, Block theirBid);
    void PenaltyOrSupport();
    void GameInMajorOrNoTrump();
    void ControlsOrGame(int team);
    void SlamWithAgreedFit(int team);
    // Each fit above the suit of the last bid at `level` in turn, so the highest stands.
    void BidFitsAbove(uint8_t level);
    void OwnSideAtLevel1();
    void AnswerDoubleAtLevel1();
    void TheirBidAtLevel1();
    void OwnSideAtLevel2();
    void AnswerDoubleAtLevel2();
    void TheirBidAtLevel2();
    void OwnSideAtLevel3();
    void AnswerDoubleAtLevel3();
    void TheirBidAtLevel3();
    void OwnSideAtLevel4();
    void TheirBidAtLevel4();
    void OwnSideAtLevel5();
    void TheirBidAtLevel5();
    // The answers of SpecialSituations.
    void AnswerAceAsk();
    void AnswerKingAsk();
    void AnswerStopperAsk();
    void AnswerFive(uint8_t strain, int description);

    const ConventionBlock conventions_;
    const AuctionPairs auction_;
    const BidRuleList& listA_;
    const BidRuleList& listB_;
    AuctionReading reading_;
};

}  // namespace zarna
