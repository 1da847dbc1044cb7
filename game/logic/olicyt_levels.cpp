// The bidder's hand-coded calls by the level of the last bid. Each routine starts from a pass and picks
// its block by who made the last bid and whether it was doubled; the operations of a block are tried in
// order and the first that makes a call ends it.
#include "game/logic/olicyt.h"

namespace zarna {

Bidder::LastBidState Bidder::StateOfLastBid() const {
    const bool ours = LastBidder == 0 || LastBidder == 2;
    if (LastRedoubled) return ours ? LastBidState::OursRedoubled : LastBidState::TheirsRedoubled;
    if (LastDoubled) return ours ? LastBidState::OursDoubled : LastBidState::TheirsDoubled;
    return ours ? LastBidState::Ours : LastBidState::Theirs;
}

bool Bidder::HoldsTheirSuit() const {
    return Eval.Lengths[LastStrain] >= 4 || Partner().Working.Min.Lengths[LastStrain] >= 4;
}

bool Bidder::MissingControl() const {
    const HandRange& partner = Partner().Working;
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
        if (partner.Controls[suit] == HandRange::kControlDenied && !Eval.TopHonour[suit]) return true;
    return false;
}

void Bidder::CallByBlocks(Block ownSide, Block answerDouble, Block theirBid) {
    switch (StateOfLastBid()) {
        case LastBidState::Ours:
            return (this->*ownSide)();
        case LastBidState::TheirsDoubled:
            return (this->*answerDouble)();
        case LastBidState::Theirs:
            return (this->*theirBid)();
        case LastBidState::TheirsRedoubled:
            return PenaltyOrSupport();
        case LastBidState::OursDoubled:
            SupportOrPass();
            return;
        case LastBidState::OursRedoubled:
            return;
    }
}

void Bidder::PenaltyOrSupport() {
    if (!PenaltyDoubles()) SupportOrPass();
}

void Bidder::GameInMajorOrNoTrump() {
    if (GameInFitMajor() || !LastBidInSuit() || BidPossibleFitMajor(4)) return;
    if (StoppedWithoutAsking()) SetCall(3, kNoTrump);
}

void Bidder::ControlsOrGame(int team) {
    if (CueBidControl()) return;
    if (team >= 30 && !AceAsk()) GameInFitMajor();
}

void Bidder::SlamWithAgreedFit(int team) {
    if (CueBidControl() || team < 30 || AceAsk()) return;
    if (team < 32) {
        if (!GameInFitMajor()) GameByTeamPoints();
        return;
    }
    BidLevelInFitSuit(team >= 36 ? 7 : 6);
}

void Bidder::BidFitsAbove(uint8_t level) {
    for (uint8_t suit = LastStrain + 1; suit <= kSpades; ++suit)
        if (HasFit(suit)) SetCall(level, suit);
}

void Bidder::CallAfterLevel0() {
    if (Eval.StrainPoints(false) <= 12) return;
    for (int minLength : {5, 4})
        for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
            if (Eval.Lengths[suit] >= minLength) return SetCall(1, suit);
}

void Bidder::CallAfterLevel1() {
    switch (StateOfLastBid()) {
        case LastBidState::Ours:
        case LastBidState::OursDoubled:
        case LastBidState::OursRedoubled:
            return OwnSideAtLevel1();
        case LastBidState::Theirs:
            return TheirBidAtLevel1();
        case LastBidState::TheirsDoubled:
        case LastBidState::TheirsRedoubled:
            // The partner's double of the left-hand opponent's bid is answered whatever followed it.
            if (LastBidder == 1) return AnswerDoubleAtLevel1();
            if (LastRedoubled) PenaltyOrSupport();
            return;
    }
}

void Bidder::OwnSideAtLevel1() {
    if (Eval.StrainPoints(AnyAgreedFit()) <= 6 && Partner().Working.Min.Points < 20) return;
    const int team = TeamPoints();
    if (ExtraPoints() < 3 || team < 23) {
        if (BidHiddenFitMajor() || BidAnyHiddenFit() || BidUnbidPossibleFit(4) || BidOwnSuitAgain(6)) return;
        if (!LastBidInNoTrump()) SetCall(1, kNoTrump);
        return;
    }
    if (BidPossibleFitMajor(5)) return;
    if (StoppedWithoutAsking()) SetCall(team < 25 ? 2 : 3, kNoTrump);
}

void Bidder::AnswerDoubleAtLevel1() {
    if (LastBidInSuit() && Eval.Lengths[LastStrain] >= 5) return;
    if (ExtraPoints() < 3) {
        if (BidHiddenFitMajor() || BidAnyHiddenFit() || BidLongSuitCheapest(4) || BidNewPossibleFit(5))
            return;
        if (LastBidInNoTrump())
            BidNewPossibleFit(4);
        else
            SetCall(1, kNoTrump);
        return;
    }
    if (BidAnyHiddenFit()) {
        Bid(Level + 1, Strain);  // a jump
        return;
    }
    if (BidUnbidSuit(4)) return;
    if (StoppedWithoutAsking()) SetCall(LastBidInNoTrump() ? 3 : 2, kNoTrump);
}

void Bidder::TheirBidAtLevel1() {
    if (Eval.StrainPoints(AnyAgreedFit()) <= 6) return;
    if (TakeOutDouble() || CallingDouble()) return;
    const bool overOneNoTrump = LastBidInNoTrump();
    if (NothingShownBySide(3)) {
        if (BidUnbidPossibleFit(5) || (Eval.Points > 10 && BidPossibleFitSuit(5)) || Eval.Points <= 18)
            return;
        if (overOneNoTrump)
            SetCall(0, kDouble);
        else
            SetCall(1, kNoTrump);
        return;
    }
    const int extra = ExtraPoints();
    const int team = TeamPoints();
    if (extra < 5 || team < 18) {
        if (Partner().Working.Min.Points < 3) return;
        if (BidHiddenFitMajor() || NegativeDouble() || BidAnyHiddenFit() || BidUnbidSuit(5) ||
            BidUnbidPossibleFit(4))
            return;
        if (!overOneNoTrump) SetCall(1, kNoTrump);
        BidNewPossibleFit(4);  // a new suit replaces the 1NT
        return;
    }
    if (team == 18) return;  // 18 exactly falls between the two bands: pass
    if (NegativeDouble() || BidUnbidSuit(4)) return;
    if (!StoppedWithoutAsking()) return;
    if (overOneNoTrump)
        SetCall(0, kDouble);
    else
        SetCall(1, kNoTrump);
}

void Bidder::CallAfterLevel2() {
    CallByBlocks(&Bidder::OwnSideAtLevel2, &Bidder::AnswerDoubleAtLevel2, &Bidder::TheirBidAtLevel2);
}

void Bidder::OwnSideAtLevel2() {
    const int team = TeamPoints();
    if (team < 21 || (team < 24 && ExtraPoints() < 3)) return ContinueInFitOrPass();
    if (team < 24) {
        if (AnyAgreedFit() && (BidUnbidSuit(5) || BidUnbidSuit(4))) return;
        return ContinueInFitOrPass();
    }
    if (team < 28) {
        if (GameInFitMajor() || BidPossibleFitMajor(5) || BidPossibleFitMajor(4)) return;
        if (StoppedWithoutAsking()) SetCall(3, kNoTrump);
        return;
    }
    if (AnyAgreedFit()) return SlamWithAgreedFit(team);
    if (JumpInHiddenFit() || BidPossibleFitSuit(5) || BidPossibleFitSuit(4) || AskStopperInTheirSuit(0))
        return;
    if (team <= 30)
        SetCall(3, kNoTrump);
    else if (!AceAsk())
        SetCall(4, kNoTrump);
}

void Bidder::AnswerDoubleAtLevel2() {
    if (LastBidInNoTrump() || HoldsTheirSuit()) return;
    const int team = TeamPoints();
    if (team < 24) {
        if (BidHiddenFitMajor() || BidAnyHiddenFit() || BidLongSuitCheapest(4) || BidNewPossibleFit(5))
            return;
        BidNewPossibleFit(4);
        return;
    }
    if (team < 28) return GameInMajorOrNoTrump();
    if (AnyAgreedFit()) return ControlsOrGame(team);
    if (JumpInHiddenFit() || BidPossibleFitSuit(4) || AskStopperInTheirSuit(0)) return;
    SetCall(team <= 30 ? 3 : 4, kNoTrump);
}

void Bidder::TheirBidAtLevel2() {
    if ((LastBidInNoTrump() || Conventions().Bytes[kNegativeDoubleOption] == 0) && PenaltyDouble()) return;
    const int points = Eval.Points;
    if (points < 7) return;
    if (TakeOutDouble() || CallingDouble()) return;
    if (NothingShownBySide(3)) {
        if (points > 10 && (BidUnbidPossibleFit(5) || BidPossibleFitSuit(5))) return;
        if (points <= 18) return;
        if (LastBidInNoTrump())
            SetCall(0, kDouble);
        else
            SetCall(2, kNoTrump);
        return;
    }
    const int team = TeamPoints();
    if (team <= 24) {
        if (Partner().Working.Min.Points <= 3) return;
        const bool extra = ExtraPoints() >= 2;
        if (BidHiddenFitMajor() || BidUnbidPossibleFit(5) || (extra && NegativeDouble()) || BidAnyHiddenFit())
            return;
        if (extra) BidUnbidPossibleFit(4);
        return;
    }
    if (NegativeDouble() || BidUnbidSuit(5) || BidUnbidPossibleFit(4) || !StoppedWithoutAsking()) return;
    if (LastBidInNoTrump())
        SetCall(0, kDouble);
    else
        SetCall(2, kNoTrump);
}

void Bidder::CallAfterLevel3() {
    CallByBlocks(&Bidder::OwnSideAtLevel3, &Bidder::AnswerDoubleAtLevel3, &Bidder::TheirBidAtLevel3);
}

void Bidder::OwnSideAtLevel3() {
    const int team = TeamPoints();
    if (team < 21 || (team < 24 && ExtraPoints() < 3)) return ContinueInFitOrPass();
    if (team < 24) {
        if (!(AnyAgreedFit() || AnyHiddenFit()) || !LastBidInSuit()) return;
        if (HasFit(LastStrain))
            GameInFitMajor();
        else
            ContinueInFitOrPass();
        return;
    }
    if (team < 29) {
        if (GameInFitMajor() || !LastBidInSuit()) return;
        if (WorstStopState() == -1) {
            if (!BidPossibleFitMajor(5) && !BidPossibleFitMajor(4)) BidNewPossibleFit(4);
        } else if (!AskStopperInTheirSuit(0)) {
            SetCall(3, kNoTrump);
        }
        return;
    }
    if (AnyAgreedFit()) return SlamWithAgreedFit(team);
    if (team <= 30) {
        if (LastBidInNoTrump()) return;
        if (WorstStopState() != -1) return SetCall(3, kNoTrump);
    }
    if (BidHiddenFitMajor() || BidAnyHiddenFit() || BidPossibleFitSuit(5) || BidPossibleFitSuit(4) ||
        CueBidTheirSuit())
        return;
    AceAsk();
}

void Bidder::AnswerDoubleAtLevel3() {
    if (LastBidInNoTrump() || HoldsTheirSuit() || PenaltyDoubles()) return;
    const int team = TeamPoints();
    if (team < 24) {
        ContinueInFitOrPass();
        if (Strain == kPass && !BidLongSuitCheapest(4)) BidNewPossibleFit(4);
        return;
    }
    if (team <= 28) return GameInMajorOrNoTrump();
    if (AnyAgreedFit()) return ControlsOrGame(team);
    BidPossibleFitSuit(4);
    CueBidTheirSuit();  // its bid replaces the suit
}

void Bidder::TheirBidAtLevel3() {
    // With negative doubles up to the three level, a double of their suit waits for an unbid suit.
    const bool negativeDoubleAhead =
        Conventions().Bytes[kNegativeDoubleOption] == 2 && LastBidInSuit() && AnyUnbid();
    if (!negativeDoubleAhead && PenaltyDouble()) return;
    if (Eval.Points <= 15) return;
    if (TakeOutDouble() || CallingDouble()) return;
    if (NothingShownBySide(3)) {
        if (!BidUnbidPossibleFit(5)) BidPossibleFitSuit(5);
        return;
    }
    const int extra = ExtraPoints();
    const int team = TeamPoints();
    if (extra < 4) {
        if (team <= 24 && RaiseFitSuit()) return;
        if (BidUnbidPossibleFit(5) || (extra >= 2 && NegativeDouble())) return;
        BidUnbidPossibleFit(4);
        return;
    }
    if (team <= 24) return;
    if (team <= 28) return GameInMajorOrNoTrump();
    if (AnyAgreedFit()) return ControlsOrGame(team);
    BidPossibleFitSuit(4);
    CueBidTheirSuit();  // its bid replaces the suit
}

void Bidder::CallAfterLevel4() {
    if (LastBidInNoTrump()) return;
    switch (StateOfLastBid()) {
        case LastBidState::Ours:
            return OwnSideAtLevel4();
        case LastBidState::Theirs:
            return TheirBidAtLevel4();
        case LastBidState::OursDoubled:
            SupportOrPass();
            return;
        case LastBidState::TheirsDoubled:
        case LastBidState::TheirsRedoubled:
        case LastBidState::OursRedoubled:
            return;
    }
}

void Bidder::OwnSideAtLevel4() {
    const int team = TeamPoints();
    if (team < 24) return ContinueInFitOrPass();
    if (team < 28) {
        if (!GameInFitMajor() && !BidPossibleFitMajor(5) && !GameByTeamPoints()) SupportOrPass();
        return;
    }
    if (AnyAgreedFit()) {
        if (team >= 30) return SlamWithAgreedFit(team);
        if (!CueBidControl() && !GameInFitMajor()) GameByTeamPoints();
        return;
    }
    if (team <= 29) {
        SupportOrPass();
        return;
    }
    if (!AceAsk() && !GameByTeamPoints() && !BidPossibleFitSuit(4) && !CueBidTheirSuit())
        SetCall(5, kNoTrump);
}

void Bidder::TheirBidAtLevel4() {
    if (PenaltyDouble()) return;
    const int team = TeamPoints();
    if (team < 24) return;
    if (team <= 28) {
        if (!GameInFitMajor() && !BidPossibleFitMajor(5) && !GameByTeamPoints()) ContinueInFitOrPass();
        return;
    }
    if (AnyAgreedFit()) {
        if (team >= 30) return ControlsOrGame(team);
        if (!CueBidControl() && !GameInFitMajor()) GameByTeamPoints();
        return;
    }
    if (!AceAsk() && !GameByTeamPoints() && !BidPossibleFitSuit(4)) CueBidTheirSuit();
}

void Bidder::CallAfterLevel5() {
    switch (StateOfLastBid()) {
        case LastBidState::Ours:
        case LastBidState::OursDoubled:
        case LastBidState::OursRedoubled:
            return OwnSideAtLevel5();
        case LastBidState::Theirs:
            return TheirBidAtLevel5();
        case LastBidState::TheirsDoubled:
        case LastBidState::TheirsRedoubled:
            return;
    }
}

void Bidder::OwnSideAtLevel5() {
    const int team = TeamPoints();
    const SeatModel& partner = Partner();
    // An answer whose count the partner's range does not hold tells nothing of the aces.
    const bool acesKnown = partner.AceAnswered && partner.Working.AcesShown != HandRange::kNotKnown;
    const int aces = partner.Working.AcesShown + Eval.Aces;
    if (team < 29 || MissingControl() || (acesKnown && aces < 3)) return ContinueInFitOrPass();
    const bool grandAces = !acesKnown || aces >= 4;
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
        if (HasFit(suit)) return SetCall(team >= 34 && grandAces ? 7 : 6, suit);
    if (team < 31) return ContinueInFitOrPass();
    SetCall(team >= 37 && grandAces ? 7 : 6, kNoTrump);
}

void Bidder::TheirBidAtLevel5() {
    if (PenaltyDouble()) return;
    const int team = TeamPoints();
    if (team < 29) return;
    if (MissingControl()) return ContinueInFitOrPass();
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
        if (HasFit(suit)) return SetCall(team < 34 ? 6 : 7, suit);
    if (team < 31) return ContinueInFitOrPass();
    SetCall(team >= 35 ? 7 : 6, kNoTrump);
}

void Bidder::CallAfterLevel6() {
    switch (StateOfLastBid()) {
        case LastBidState::Ours:
            if (!LastBidInSuit() || HasFit(LastStrain)) return;
            // Every fit is bid in turn, so the highest stands; one above the partner's suit stays at six.
            for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
                if (HasFit(suit)) SetCall(7, suit);
            BidFitsAbove(6);
            return;
        case LastBidState::Theirs:
            PenaltyDouble();
            return;
        case LastBidState::OursDoubled:
            SupportOrPass();
            return;
        case LastBidState::TheirsDoubled:
        case LastBidState::TheirsRedoubled:
        case LastBidState::OursRedoubled:
            return;
    }
}

void Bidder::CallAfterLevel7() {
    switch (StateOfLastBid()) {
        case LastBidState::Ours:
        case LastBidState::OursDoubled:
            if (!LastBidInSuit() || HasFit(LastStrain)) return;
            BidFitsAbove(7);
            return;
        case LastBidState::Theirs:
            PenaltyDouble();
            return;
        case LastBidState::TheirsDoubled:
        case LastBidState::TheirsRedoubled:
        case LastBidState::OursRedoubled:
            return;
    }
}

}  // namespace zarna
