// The bidder's building blocks for hand-coded calls: the suit marks, the point sums, stoppers, and the
// small operations that bid a suit, a game, a cue bid or a double when their conditions hold.
#include <algorithm>

#include "game/logic/olicyt.h"

namespace zarna {
namespace {

constexpr int kFitLength = 8;

}  // namespace

void Bidder::ComputeSuitMarks() {
    const HandRange& own = Own().Working;
    const HandRange& partner = Partner().Working;
    const HandRange& left = Left().Working;
    const HandRange& right = Right().Working;
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit) {
        SuitMark& mark = SuitMarks[suit];
        const int length = Eval.Lengths[suit];
        mark.AgreedFit = own.Min.Lengths[suit] + partner.Min.Lengths[suit] >= kFitLength;
        mark.HiddenFit = length + partner.Min.Lengths[suit] >= kFitLength && !mark.AgreedFit;
        mark.TheirSuit = left.Min.Lengths[suit] >= 4 || right.Min.Lengths[suit] >= 4;
        mark.PossibleFit = length + partner.Max.Lengths[suit] >= kFitLength && !mark.TheirSuit;
        mark.OwnSuit = own.Min.Lengths[suit] >= 4;
        mark.PartnerSuit = partner.Min.Lengths[suit] >= 4;
        mark.Unbid = !mark.TheirSuit && !mark.OwnSuit && !mark.PartnerSuit;
    }
}

bool Bidder::AnyAgreedFit() const {
    return std::any_of(SuitMarks.begin(), SuitMarks.end(),
                       [](const SuitMark& mark) { return mark.AgreedFit; });
}

bool Bidder::AnyHiddenFit() const {
    return std::any_of(SuitMarks.begin(), SuitMarks.end(),
                       [](const SuitMark& mark) { return mark.HiddenFit; });
}

bool Bidder::AnyUnbid() const {
    return std::any_of(SuitMarks.begin(), SuitMarks.end(), [](const SuitMark& mark) { return mark.Unbid; });
}

int Bidder::ExtraPoints() const {
    const int shown = Own().Working.Min.Points;
    if (shown != 0) return Eval.Points - shown;
    return Eval.Points < 8 ? 0 : Eval.Points - 7;
}

int Bidder::TeamPoints() const {
    const HandRange& partner = Partner().Working;
    const int spread = partner.Max.Points - partner.Min.Points;
    int team = Eval.StrainPoints(AnyAgreedFit()) + partner.Min.Points;
    if (spread > 2) ++team;
    if (spread >= 5) ++team;
    return team;
}

int Bidder::TeamMaximum() const { return Eval.StrainPoints(AnyAgreedFit()) + Partner().Working.Max.Points; }

int Bidder::StopState(uint8_t suit, int flag) const {
    if (!SuitMarks[suit].TheirSuit) return 1;
    const HandRange& partner = Partner().Working;
    int state = static_cast<int8_t>(partner.Controls[suit]);
    if (flag == 0 && Eval.TopHonour[suit]) state = 1;
    for (const HandCard& card : partner.RequiredCards)
        if (card.Suit == suit && card.Rank > kQueen) state = 1;  // the king, the ace, or either of them
    return state;
}

int Bidder::WorstStopState() const {
    int worst = 1;
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit) worst = std::min(worst, StopState(suit, 0));
    return worst;
}

bool Bidder::TheirSuitsStopped() const {
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
        if (SuitMarks[suit].TheirSuit && !Eval.TopHonour[suit]) return false;
    return true;
}

bool Bidder::HoldsTrumpKing() const {
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
        if (SuitMarks[suit].AgreedFit && Eval.Kings[suit]) return true;
    return false;
}

int Bidder::CheapestLevel(uint8_t strain) const {
    if (LastLevel == 0) return 1;
    return strain > LastStrain ? LastLevel : LastLevel + 1;
}

bool Bidder::AboveLastBid(int level, uint8_t strain) const {
    return level > LastLevel || (level == LastLevel && strain > LastStrain);
}

bool Bidder::Bid(int level, uint8_t strain) {
    if (level < 1 || level > 7) return false;
    SetCall(static_cast<uint8_t>(level), strain);
    return true;
}

void Bidder::Double(int description) {
    SetCall(0, kDouble);
    Describe(description);
}

bool Bidder::BidSuitCheapest(uint8_t suit) { return Bid(CheapestLevel(suit), suit); }

template <typename Fits>
bool Bidder::BidByLength(int from, int minLength, std::span<const uint8_t> suits, Fits fits) {
    for (int length = from; length >= minLength; --length)
        for (uint8_t suit : suits)
            if (Eval.Lengths[suit] >= length && fits(suit) && BidSuitCheapest(suit)) return true;
    return false;
}

Bidder::SuitOrder Bidder::AtLastLevel(std::initializer_list<uint8_t> suits) const {
    SuitOrder order;
    for (uint8_t suit : suits)
        if (suit > LastStrain) order.push_back(suit);
    return order;
}

bool Bidder::BidHiddenFitSuit(uint8_t suit) { return SuitMarks[suit].HiddenFit && BidSuitCheapest(suit); }

bool Bidder::BidHiddenFitMajor() { return BidHiddenFitSuit(kSpades) || BidHiddenFitSuit(kHearts); }

bool Bidder::BidAnyHiddenFit() {
    return BidHiddenFitMajor() || BidHiddenFitSuit(kDiamonds) || BidHiddenFitSuit(kClubs);
}

bool Bidder::JumpInHiddenFit() {
    for (uint8_t suit : {kSpades, kHearts, kDiamonds, kClubs})
        if (SuitMarks[suit].HiddenFit && Bid(CheapestLevel(suit) + 1, suit)) return true;
    return false;
}

bool Bidder::RaiseFitSuit() {
    for (uint8_t suit : AtLastLevel({kHearts, kSpades, kDiamonds}))
        if (HasFit(suit) && BidSuitCheapest(suit)) return true;
    return false;
}

bool Bidder::BidLevelInFitSuit(uint8_t level) {
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
        if (HasFit(suit)) return Bid(level, suit);
    return Bid(level, kNoTrump);
}

bool Bidder::LongerThanShown(uint8_t suit) const {
    return Eval.Lengths[suit] > Own().Working.Min.Lengths[suit];
}

bool Bidder::BidPossibleFitSuit(int minLength) {
    constexpr uint8_t kOrder[] = {kHearts, kSpades, kClubs, kDiamonds};
    return BidByLength(12, minLength, kOrder,
                       [this](uint8_t suit) { return SuitMarks[suit].PossibleFit && LongerThanShown(suit); });
}

bool Bidder::BidPossibleFitMajor(int minLength) {
    constexpr uint8_t kOrder[] = {kHearts, kSpades};
    return BidByLength(12, minLength, kOrder,
                       [this](uint8_t suit) { return SuitMarks[suit].PossibleFit && LongerThanShown(suit); });
}

bool Bidder::BidUnbidSuit(int minLength) {
    constexpr uint8_t kOrder[] = {kHearts, kSpades, kClubs, kDiamonds};
    return BidByLength(12, minLength, kOrder, [this](uint8_t suit) { return SuitMarks[suit].Unbid; });
}

bool Bidder::BidUnbidPossibleFit(int minLength) {
    return BidByLength(kFitLength, minLength, AtLastLevel({kHearts, kSpades, kDiamonds}),
                       [this](uint8_t suit) { return SuitMarks[suit].PossibleFit && SuitMarks[suit].Unbid; });
}

bool Bidder::BidLongSuitCheapest(int minLength) {
    for (uint8_t suit : AtLastLevel({kHearts, kSpades, kDiamonds}))
        if (Eval.Lengths[suit] >= minLength && BidSuitCheapest(suit)) return true;
    return false;
}

// The suits that go at the level of the last bid first, then all four from clubs.
Bidder::SuitOrder Bidder::RebidOrder() const {
    SuitOrder order = AtLastLevel({kDiamonds, kHearts, kSpades});
    for (uint8_t suit : {kClubs, kDiamonds, kHearts, kSpades}) order.push_back(suit);
    return order;
}

bool Bidder::BidOwnSuitAgain(int minLength) {
    return BidByLength(kFitLength, minLength, RebidOrder(),
                       [this](uint8_t suit) { return SuitMarks[suit].OwnSuit && LongerThanShown(suit); });
}

bool Bidder::BidNewPossibleFit(int minLength) {
    return BidByLength(kFitLength, minLength, RebidOrder(),
                       [this](uint8_t suit) { return SuitMarks[suit].PossibleFit && LongerThanShown(suit); });
}

bool Bidder::GameInFitMajor() {
    bool fit = false;
    // Both majors are treated, so with two fits the spade call stands.
    for (uint8_t major : {kHearts, kSpades}) {
        if (!HasFit(major)) continue;
        fit = true;
        if (AboveLastBid(4, major))
            SetCall(4, major);
        else
            ContinueInFitOrPass();
    }
    return fit;
}

bool Bidder::GameByTeamPoints() {
    const int team = TeamPoints();
    if (team >= 24 && TeamMaximum() <= 29) {
        for (uint8_t major : {kSpades, kHearts})
            if (HasFit(major) && AboveLastBid(4, major)) return Bid(4, major);
    }
    if (team >= 26 && AboveLastBid(5, kDiamonds)) {
        if (HasFit(kDiamonds)) return Bid(5, kDiamonds);
        if (HasFit(kClubs) && LastLevel < 5) return Bid(5, kClubs);
    }
    return false;
}

void Bidder::ContinueInFitOrPass() {
    if (LastBidInSuit() && HasFit(LastStrain)) return SetCall(0, kPass);
    for (uint8_t major : {kSpades, kHearts})
        if (HasFit(major) && BidSuitCheapest(major)) return;
    if (LastLevel == 3 && LastStrain == kNoTrump) return SetCall(0, kPass);
    for (uint8_t minor : {kDiamonds, kClubs})
        if (HasFit(minor) && BidSuitCheapest(minor)) return;
    if (LastBidInNoTrump() || !BidLongSuitCheapest(LastLevel + 3)) SetCall(0, kPass);
}

bool Bidder::SupportOrPass() {
    if (LastBidInSuit() && !HasFit(LastStrain)) {
        for (uint8_t suit = LastStrain + 1; suit <= kSpades; ++suit)
            if (HasFit(suit) && Bid(LastLevel, suit)) return true;
        for (uint8_t suit = kClubs; suit <= kSpades; ++suit)
            if (HasFit(suit) && Bid(LastLevel + 1, suit)) return true;
    }
    if (LastLevel == 2 && !LastDoubled && (BidLongSuitCheapest(4) || BidNewPossibleFit(4))) return true;
    SetCall(0, kPass);
    return false;
}

bool Bidder::AskStopperInTheirSuit(int flag) {
    if (Conventions().Bytes[kStopperAskOption] != 1 || Partner().Working.Min.Points == 0) return false;
    bool asked = false;
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit) {
        if (!SuitMarks[suit].TheirSuit || StopState(suit, flag) != 0 || CheapestLevel(suit) >= 4) continue;
        if (BidSuitCheapest(suit)) {
            Describe(25);
            asked = true;
        }
    }
    return asked;
}

bool Bidder::StoppedWithoutAsking() { return WorstStopState() != -1 && !AskStopperInTheirSuit(0); }

bool Bidder::CueBidTheirSuit() {
    bool bid = false;
    for (uint8_t suit = kClubs; suit <= kSpades; ++suit) {
        if (!SuitMarks[suit].TheirSuit || CheapestLevel(suit) >= 4) continue;
        if (BidSuitCheapest(suit)) {
            Describe(30);
            bid = true;
        }
    }
    return bid;
}

bool Bidder::CueBidControl() {
    if (Conventions().Bytes[kCueBidOption] != 1) return false;
    bool bid = false;
    // Each control is bid in turn, so the lowest one stands.
    for (uint8_t suit : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (!AboveLastBid(4, suit) || SuitMarks[suit].AgreedFit) continue;
        if (Eval.TopHonour[suit] || Eval.Lengths[suit] <= 1) {
            SetCall(4, suit);
            Describe(24);
            bid = true;
        }
    }
    return bid;
}

bool Bidder::NothingShownBySide(int points) const {
    return Own().Working.Min.Points < points && Partner().Working.Min.Points < points;
}

bool Bidder::CallingDouble() {
    if (Conventions().Bytes[kCallingDoubleOption] != 1 || !NothingShownBySide(1) || Eval.Points < 13)
        return false;
    if (std::any_of(Eval.Lengths.begin(), Eval.Lengths.end(), [](uint8_t length) { return length >= 5; }))
        return false;
    Double(31);
    return true;
}

bool Bidder::TakeOutDouble() {
    if (Conventions().Bytes[kTakeOutDoubleOption] != 1 || !NothingShownBySide(1) || Eval.Points < 16)
        return false;
    Double(31);
    return true;
}

bool Bidder::NegativeDouble() {
    if (AuctionLength >= 8 || !LastBidInSuit() || Partner().Working.Min.Points == 0) return false;
    const uint8_t option = Conventions().Bytes[kNegativeDoubleOption];
    if (!((option == 1 && LastLevel < 3) || (option == 2 && LastLevel < 4))) return false;
    auto unbid = [this](uint8_t suit) { return SuitMarks[suit].Unbid; };
    auto four = [this](uint8_t suit) { return Eval.Lengths[suit] >= 4; };
    bool held = false;
    switch (LastStrain) {
        case kClubs:
        case kDiamonds: {
            const uint8_t otherMinor = LastStrain == kClubs ? kDiamonds : kClubs;
            if (unbid(kHearts) && unbid(kSpades))
                held = four(kHearts) && four(kSpades);
            else if (unbid(kHearts))
                held = four(kHearts);
            else if (unbid(kSpades))
                held = four(kSpades);
            else if (unbid(otherMinor))
                held = four(otherMinor);
            break;
        }
        case kHearts:
            held = unbid(kSpades) ? four(kSpades) : four(kClubs) && four(kDiamonds);
            break;
        default:
            held = unbid(kHearts) ? four(kHearts) : four(kClubs) && four(kDiamonds);
            break;
    }
    if (!held) return false;
    Double(32);
    return true;
}

bool Bidder::PenaltyDoubles() const {
    const int points = Partner().Working.Min.Points + Eval.Points;
    if (LastBidInNoTrump()) return points > 26 - 3 * LastLevel;
    if (!LastBidInSuit()) return false;
    const int tricks = points >= 40 ? 8 : points / 5;
    const int longest = *std::max_element(Eval.Lengths.begin(), Eval.Lengths.end());
    return tricks + Eval.Lengths[LastStrain] + 6 - longest > 11 - LastLevel;
}

bool Bidder::PenaltyDouble() {
    if (!PenaltyDoubles()) return false;
    SetCall(0, kDouble);
    return true;
}

}  // namespace zarna
