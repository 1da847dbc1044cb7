// The bidder's 4NT ace ask and its answers to the partner's ace, king and stopper asks, in the schemes of
// option byte 25: 1 aces by steps, 2 aces folded by three, 3 the same with kings beside two aces, 4 key
// cards (the aces and a trump king), 5 key cards with kings beside two of them.
#include "game/logic/olicyt.h"

namespace zarna {
namespace {

// Answers fold a count by three: 0 or 3 is the first step, 1, 4 or 5 the second, 2 the third.
int FoldedStep(int count) {
    if (count == 2) return 2;
    return count == 0 || count == 3 ? 0 : 1;
}

constexpr int kAceAskDescription = 18;      // + the variant: 19..23
constexpr int kAceCountDescription = 14;    // + the aces: 14..18
constexpr int kKingAnswerDescription = 27;  // + the steps - 1: 27..29

}  // namespace

bool Bidder::AceAsk() {
    const uint8_t variant = Conventions().Bytes[kAceAskOption];
    if (variant == 0 || Own().BidThreeNT || !AboveLastBid(4, kNoTrump)) return false;
    SetCall(4, kNoTrump);
    Describe(kAceAskDescription + variant);
    return true;
}

bool Bidder::SpecialSituations() {
    const SeatModel& own = Own();
    bool answered = false;
    if (own.AceAskPending) {
        AnswerAceAsk();
        answered = true;
    }
    if (own.KingAskBase != kNoAsk) {
        AnswerKingAsk();
        answered = true;
    }
    if (own.StopperAskSuit != kNoAsk) {
        AnswerStopperAsk();
        answered = true;
    }
    return answered;
}

void Bidder::AnswerFive(uint8_t strain, int description) {
    SetCall(5, strain);
    Describe(description);
}

void Bidder::AnswerAceAsk() {
    const int aces = Eval.Aces;
    const int trumpKing = HoldsTrumpKing() ? 1 : 0;
    const int keyCards = aces + trumpKing;
    const int aceStep = FoldedStep(aces);
    const int keyStep = FoldedStep(keyCards);
    switch (Conventions().Bytes[kAceAskOption]) {
        case 1:
            return AnswerFive(static_cast<uint8_t>(aces), kAceCountDescription + aces);
        case 2:
            return AnswerFive(static_cast<uint8_t>(aceStep), aceStep == 2 ? 7 : 2 + aceStep);
        case 3:
            if (aceStep != 2) return AnswerFive(static_cast<uint8_t>(aceStep), 2 + aceStep);
            return AnswerFive(static_cast<uint8_t>(kHearts + FoldedStep(Eval.KingCount)),
                              11 + FoldedStep(Eval.KingCount));
        case 4:
            return AnswerFive(static_cast<uint8_t>(keyStep), 4 + keyStep);
        case 5: {
            if (keyStep != 2) return AnswerFive(static_cast<uint8_t>(keyStep), 4 + keyStep);
            const int kingStep = FoldedStep(Eval.KingCount - trumpKing);
            return AnswerFive(static_cast<uint8_t>(kHearts + kingStep), 8 + kingStep);
        }
        default:
            return;  // no ace asks: the pass stands
    }
}

void Bidder::AnswerKingAsk() {
    int kings = Eval.KingCount;
    if (Conventions().Bytes[kAceAskOption] > 2 && HoldsTrumpKing()) --kings;
    const int steps = FoldedStep(kings) + 1;
    // Steps climb the strains of the ask's level and go on from clubs of the next one.
    const int rung = LastLevel * 5 + LastStrain + steps;
    if (Bid(rung / 5, static_cast<uint8_t>(rung % 5))) Describe(kKingAnswerDescription + steps - 1);
}

void Bidder::AnswerStopperAsk() {
    const uint8_t suit = Own().StopperAskSuit;
    if (suit <= kSpades && Eval.TopHonour[suit] && Bid(LastLevel, kNoTrump)) return;
    if (!SupportOrPass() && !BidNewPossibleFit(4)) BidNewPossibleFit(3);
}

}  // namespace zarna
