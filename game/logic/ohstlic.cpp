#include "game/logic/ohstlic.h"

#include <algorithm>

namespace zarna {
namespace {

constexpr int kFullPoints = 40;

bool IsSuit(uint8_t strain) { return strain <= kSpades; }
bool IsMajor(uint8_t suit) { return suit == kHearts || suit == kSpades; }

uint8_t ClampByte(int value, int low, int high) { return static_cast<uint8_t>(std::clamp(value, low, high)); }

}  // namespace

AuctionPairs AuctionPairsOf(const BidList& auction) {
    AuctionPairs pairs;
    for (const BidRecord& call : auction.Entries()) {
        const bool bid = call.Strain <= kNoTrump;
        pairs.Calls[pairs.Count++] = CallPair{bid ? call.Level : uint8_t(0), call.Strain};
    }
    return pairs;
}

SeatModel::SeatModel(uint8_t position, const AuctionPairs& auction, const BidRuleList& listA,
                     const BidRuleList& listB, const ConventionBlock& conventions, const HandEval& eval)
    : Position(position % 4),
      auction_(auction),
      listA_(listA),
      listB_(listB),
      conventions_(conventions),
      eval_(eval) {}

void SeatModel::Link(const std::array<SeatModel*, 4>& models) {
    partner_ = models[(Position + 2) % 4];
    left_ = models[(Position + 1) % 4];
    right_ = models[(Position + 3) % 4];
}

void SeatModel::TakeCall(int n) {
    CallIndex = n;
    if (Strain <= kNoTrump) {
        PrevStrain = Strain;
        PrevLevel = Level;
    }
    Strain = Call(n).Strain;
    Level = Call(n).Level;
    AnswersDouble = n > 2 && Call(n - 2).Strain == kDouble && IsSuit(Strain);

    const bool pass = Strain == kPass;
    switch (((n - 1) % 4 - Position + 4) % 4) {
        case 0:
            if (!(pass && CountA == 0)) RecordOwnSideCall(n);
            InterpretCall();
            UseListB = ListBNext;
            break;
        case 2:
            if (!(pass && CountA == 0)) RecordOwnSideCall(n);
            break;
        default:
            if (!pass) RecordOpponentCall(n);
            break;
    }
    if (pass && (CountB == 1 || CountB == 2)) {
        ListBAllowed = false;
        UseListB = false;
    }
}

void SeatModel::RecordOwnSideCall(int n) {
    const CallPair call = Call(n);
    if (CountA < PrefixA.size()) PrefixA[CountA++] = call;
    else UseListA = false;
    if (call.Strain == kPass) {
        ListBNext = false;
        UseListB = false;
        return;
    }
    if (CountB < PrefixB.size()) {
        if (CountB == 0) WeOpened = true;
        PrefixB[CountB++] = call;
        ListBNext = ListBAllowed && CountB > 1 && WeOpened;
    } else {
        ListBNext = false;
        UseListB = false;
    }
}

void SeatModel::RecordOpponentCall(int n) {
    const CallPair call = Call(n);
    // List A only describes auctions in which the opponents have not bid.
    if (call.Level != 0) UseListA = false;
    if (CountB < PrefixB.size()) {
        PrefixB[CountB++] = call;
        UseListB = ListBAllowed && ((CountB == 1 && !WeOpened) || (CountB == 2 && WeOpened));
    } else {
        UseListB = false;
    }
}

void SeatModel::InterpretCall() {
    bool found = UseListA && NarrowByRules(listA_, PrefixA);
    if (!found && UseListB) found = NarrowByRules(listB_, PrefixB);
    if (!found) InterpretOwnCall();
    if (Strain <= kNoTrump) {
        left_->ResetAsks();
        right_->ResetAsks();
    }
    ResetAsks();
}

void SeatModel::ResetAsks() {
    AceAskPending = false;
    StopperAskSuit = kNoAsk;
    KingAskBase = kNoAsk;
    AceAnswer = kNoAsk;
}

bool SeatModel::NarrowByRules(const BidRuleList& list, const RulePrefix& prefix) {
    std::vector<HandRange> described;
    for (const BidRule& rule : list.Rules()) {
        if (described.size() == kMaxRulesPerCall) break;
        if (rule.ConventionsAllow(conventions_) == 0 || !rule.MatchesPrefix(prefix)) continue;
        HandRange range;
        range.Intersect(rule);
        described.push_back(range);
    }
    if (described.empty()) return false;

    // Every described range with every alternative; the consistent pairs when there are any.
    std::vector<HandRange> consistent;
    std::vector<HandRange> all;
    for (const HandRange& rule : described) {
        for (const HandRange& alternative : Alternatives) {
            HandRange pair;
            pair.Min = alternative.Min;
            pair.Max = alternative.Max;
            const bool fits = pair.Intersect(rule);
            if (fits && consistent.size() < kMaxAlternatives) consistent.push_back(pair);
            if (consistent.empty() && all.size() < kMaxAlternatives) all.push_back(pair);
        }
    }
    Alternatives = consistent.empty() ? std::move(all) : std::move(consistent);
    return true;
}

void SeatModel::UpdateWorkingRange() {
    Working.Intersect(Alternatives.front());
    for (size_t i = 1; i < Alternatives.size(); ++i) Working.Union(Alternatives[i]);
}

void SeatModel::ComputeSuitStatus() {
    for (uint8_t suit = 0; suit < 4; ++suit) {
        const int own = Working.Min.Lengths[suit];
        const int partner = partner_->Working.Min.Lengths[suit];
        if (own + partner >= 8) SuitStatus[suit] = kAgreedFitSuit;
        else if (own >= 4) SuitStatus[suit] = kOwnSuit;
        else if (partner >= 4) SuitStatus[suit] = kPartnersSuit;
        else if (left_->Working.Min.Lengths[suit] >= 4 || right_->Working.Min.Lengths[suit] >= 4)
            SuitStatus[suit] = kOpponentsSuit;
        else SuitStatus[suit] = kUnbidSuit;
    }
}

bool SeatModel::AnyAgreedFit() const {
    return std::find(SuitStatus.begin(), SuitStatus.end(), kAgreedFitSuit) != SuitStatus.end();
}

void SeatModel::InterpretOwnCall() {
    ComputeSuitStatus();
    if (ReadAceAnswer() || ReadStopperAnswer()) return;
    ReadKingAnswer();
    if (ReadCueBid()) return;
    ReadByMeaning();
}

bool SeatModel::ReadAceAnswer() {
    if (!AceAskPending || Level != 5) return false;
    partner_->AceAnswer = Strain;
    AceAnswered = true;
    const int keyCards = AnyAgreedFit() ? 5 : 4;
    const uint8_t variant = conventions_.Bytes[kAceAskOption];
    auto show = [this](int aces, int kings = -1) {
        for (HandRange& range : Alternatives) {
            range.AcesShown = static_cast<uint8_t>(aces);
            if (kings >= 0) range.KingsShown = static_cast<uint8_t>(kings);
        }
    };
    if (variant == 1) {
        show(Strain);
    } else if (variant >= 2 && variant <= 5) {
        // Variants 4 and 5 count the trump king as a fifth key card when a fit is agreed; 3 and 5 show
        // kings beside two aces.
        const int limit = variant == 4 || variant == 5 ? keyCards : 4;
        const bool withKings = variant == 3 || variant == 5;
        const int shownMinimum = Working.Min.Points;
        if (Strain == kClubs) {
            show(shownMinimum >= 11 && eval_.Aces + 3 <= limit ? 3 : 0);
        } else if (Strain == kDiamonds) {
            show(shownMinimum >= 15 && eval_.Aces + 4 <= limit ? 4 : 1);
        } else if (!withKings) {
            if (Strain == kHearts) show(2);
        } else {
            show(2, Strain - kHearts);  // 5H no king, 5S one, 5NT two
            partner_->AceAnswer = kNoAsk;
        }
    }
    return true;
}

bool SeatModel::ReadStopperAnswer() {
    if (StopperAskSuit == kNoAsk) return false;
    const uint8_t suit = StopperAskSuit;
    const bool stopped = Strain == kNoTrump;
    for (HandRange& range : Alternatives)
        range.Controls[suit] = stopped ? HandRange::kControlShown : HandRange::kControlDenied;
    // Any other answer also says what it says without the ask; read once, so nothing is shown twice.
    if (!stopped) ReadByMeaning();
    return true;
}

void SeatModel::ReadKingAnswer() {
    if (AceAnswer != kNoAsk && Level == 5) {
        if (IsSuit(Strain) && Strain == AceAnswer + 1 && SuitStatus[Strain] != kAgreedFitSuit)
            partner_->KingAskBase = Strain;
        if (AceAnswer + 1 <= kSpades && Strain == AceAnswer + 2 && SuitStatus[AceAnswer + 1] == kAgreedFitSuit)
            partner_->KingAskBase = Strain;
        if (Strain == kNoTrump && AceAnswer == kSpades) partner_->KingAskBase = kNoTrump;
    }
    if (KingAskBase != kNoAsk && Strain <= kNoTrump) {
        // The answer climbs one step for no king (or three), two for one (or four), three for two,
        // going on from clubs of the next level.
        const int steps = (Strain - KingAskBase + 5) % 5;
        if (steps >= 1 && steps <= 3)
            for (HandRange& range : Alternatives) range.KingsShown = static_cast<uint8_t>(steps - 1);
    }
}

bool SeatModel::ReadCueBid() {
    if (conventions_.Bytes[kCueBidOption] != 1 || (Level != 4 && Level != 5) || !IsSuit(Strain)) return false;
    bool result = false;
    if (AnyAgreedFit() && SuitStatus[Strain] != kAgreedFitSuit) {
        result = true;
        CueBidding = true;
        partner_->CueBidding = true;
        for (HandRange& range : Alternatives) range.Controls[Strain] = HandRange::kControlShown;
    }
    if (CueBidding) {
        // A cue bid that skips a suit denies a control there.
        auto prevWas = [this](int level, int strain) { return PrevLevel == level && PrevStrain == strain; };
        auto deny = [this](uint8_t suit) {
            for (HandRange& range : Alternatives) range.Controls[suit] = HandRange::kControlDenied;
        };
        if (Level == 5 && Strain == kClubs && !prevWas(4, kNoTrump) && !prevWas(4, kSpades)) {
            deny(kSpades);
            if (!prevWas(4, kHearts)) deny(kHearts);
        }
        if (Level == 5 && Strain == kDiamonds && !prevWas(4, kNoTrump) && !prevWas(5, kClubs)) {
            deny(kClubs);
            if (!prevWas(4, kSpades)) deny(kSpades);
        }
        if (Level == 4 && Strain == kHearts && !prevWas(4, kDiamonds)) {
            deny(kDiamonds);
            if (!prevWas(4, kClubs)) deny(kClubs);
        }
        if (Level == 4 && Strain == kSpades && !prevWas(4, kHearts)) {
            deny(kHearts);
            if (!prevWas(4, kDiamonds)) deny(kDiamonds);
        }
    }
    return result;
}

void SeatModel::ReadByMeaning() {
    if (IsSuit(Strain) && Level > 0) {
        ReadSuitBid();
    } else if (Strain == kNoTrump) {
        ReadNoTrumpBid();
    } else if (Strain == kDouble) {
        ReadDouble();
    } else if (Strain == kRedouble) {
        ShowExtraValues(4);
    } else if (Strain == kPass) {
        HandRange& first = Alternatives.front();
        if (first.Max.Points == kFullPoints && first.Min.Points == 0) first.Max.Points = 11;
        else ShowMinimum();
    }
}

void SeatModel::ReadSuitBid() {
    const uint8_t suit = Strain;
    switch (SuitStatus[suit]) {
        case kUnbidSuit:
            ShowLength(suit, partner_->Working.Min.Points < 3 ? 5 : 4);
            if (!AnswersDouble) ShowExtraValues(2);
            break;
        case kOpponentsSuit:
            ShowExtraValues(IsJumpBid() ? 4 : 2);
            if (Level < 4) partner_->StopperAskSuit = suit;
            break;
        case kAgreedFitSuit:
            ShowMinimum();
            break;
        case kOwnSuit:
            ShowMinimum();
            ShowLength(suit, 4);
            break;
        case kPartnersSuit:
            if (IsJumpBid()) {
                // A jump to game in partner's suit is weak, any other jump strong.
                if ((IsMajor(suit) && Level == 4) || (!IsMajor(suit) && Level == 5)) ShowMinimum();
                else ShowExtraValues(4);
            }
            ShowSupport(suit);
            break;
    }
}

void SeatModel::ReadNoTrumpBid() {
    if (Level != 3) ShowExtraValues(IsJumpBid() ? 4 : 2);
    if (Level == 3) BidThreeNT = true;
    if (Level == 4) {
        if (BidThreeNT) ShowMinimum();
        else partner_->AceAskPending = true;  // 4NT asks for aces
    }
}

void SeatModel::ReadDouble() {
    if (Alternatives.size() == 1 && Working.Min.Points == 0 && partner_->Working.Min.Points == 0) {
        // An opening-strength double: balanced with no five-card suit, or strong.
        HandRange balanced = Alternatives.front();
        HandRange strong = Alternatives.front();
        balanced.Min.Points = 12;
        balanced.Max.Points = 15;
        for (size_t suit = 0; suit < 4; ++suit) {
            balanced.Max.Lengths[suit] = std::min<uint8_t>(balanced.Max.Lengths[suit], 4);
            balanced.Min.Lengths[suit] = std::min(balanced.Min.Lengths[suit], balanced.Max.Lengths[suit]);
        }
        strong.Min.Points = 16;
        strong.Max.Points = kFullPoints;
        Alternatives = {balanced, strong};
        return;
    }
    if (partner_->Working.Min.Points == 0) return;
    if (!ReadNegativeDouble() && IsSuit(PrevStrain)) ShowLength(PrevStrain, 4);
    ShowExtraValues(1);
}

bool SeatModel::ReadNegativeDouble() {
    if (CallIndex > 8 || !IsSuit(PrevStrain)) return false;
    if (std::find(SuitStatus.begin(), SuitStatus.end(), kUnbidSuit) == SuitStatus.end()) return false;
    const uint8_t option = conventions_.Bytes[kNegativeDoubleOption];
    if (!((option == 1 && PrevLevel < 3) || (option == 2 && PrevLevel < 4))) return false;
    auto unbid = [this](uint8_t suit) { return SuitStatus[suit] == kUnbidSuit; };
    auto unbidMinors = [&] {
        for (uint8_t minor : {kClubs, kDiamonds})
            if (unbid(minor)) ShowLength(minor, 4);
    };
    switch (PrevStrain) {
        case kClubs:
        case kDiamonds: {
            const uint8_t otherMinor = PrevStrain == kClubs ? kDiamonds : kClubs;
            if (unbid(kHearts) && unbid(kSpades)) {
                ShowLength(kHearts, 4);
                ShowLength(kSpades, 4);
            } else if (unbid(kSpades)) {
                ShowLength(kSpades, 4);
            } else if (unbid(kHearts)) {
                ShowLength(kHearts, 4);
            } else if (unbid(otherMinor)) {
                ShowLength(otherMinor, 4);
            }
            break;
        }
        case kHearts:
            if (unbid(kSpades)) ShowLength(kSpades, 4);
            else unbidMinors();
            break;
        default:
            if (unbid(kHearts)) ShowLength(kHearts, 4);
            else unbidMinors();
            break;
    }
    return true;
}

template <typename Drop>
bool SeatModel::RemoveBeforeLast(Drop drop) {
    bool removed = false;
    for (size_t i = 0; i + 1 < Alternatives.size();) {
        if (drop(Alternatives[i])) {
            Alternatives[i] = Alternatives.back();
            Alternatives.pop_back();
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

void SeatModel::ShowMinimum() {
    const uint8_t shownMinimum = Working.Min.Points;
    const bool removed = RemoveBeforeLast([&](const HandRange& range) { return range.Min.Points > shownMinimum; });
    if (removed) return;
    // A minimum narrows the range: the maximum never rises above what was shown before.
    for (HandRange& range : Alternatives) {
        int max = range.Max.Points - 1;
        if (range.Min.Points > 2) max = std::min(range.Min.Points + 2, int(range.Max.Points));
        range.Max.Points = ClampByte(max, range.Min.Points, 255);
    }
}

void SeatModel::ShowExtraValues(int points) {
    UpdateWorkingRange();
    const uint8_t shownMaximum = Working.Max.Points;
    if (points > 1 &&
        std::erase_if(Alternatives, [&](const HandRange& range) { return range.Max.Points < shownMaximum; }) > 0)
        return;
    for (HandRange& range : Alternatives) {
        const int min = range.Min.Points < 7 ? 7 : range.Min.Points + points;
        range.Min.Points = ClampByte(min, 0, range.Max.Points);
    }
}

bool SeatModel::IsJumpBid() const {
    for (int i = CallIndex - 1; i >= 1; --i) {
        const CallPair& bid = Call(i);
        if (bid.Level == 0) continue;
        return Level > bid.Level + 1 || (Strain > bid.Strain && Level > bid.Level);
    }
    return false;
}

void SeatModel::ShowLength(uint8_t suit, int minLength) {
    auto maxBelow = [&](const HandRange& range) { return range.Max.Lengths[suit] < minLength; };
    auto minBelowFive = [&](const HandRange& range) { return range.Min.Lengths[suit] < 5; };
    if (!std::all_of(Alternatives.begin(), Alternatives.end(), maxBelow)) std::erase_if(Alternatives, maxBelow);
    if (!std::all_of(Alternatives.begin(), Alternatives.end(), minBelowFive) &&
        std::erase_if(Alternatives, minBelowFive) > 0)
        return;
    for (HandRange& range : Alternatives) {
        const int min = range.Min.Lengths[suit] < minLength ? minLength : range.Min.Lengths[suit] + 1;
        range.Min.Lengths[suit] = ClampByte(min, 0, range.Max.Lengths[suit]);
    }
}

void SeatModel::ShowSupport(uint8_t suit) {
    const int need = 8 - partner_->Working.Min.Lengths[suit];
    RemoveBeforeLast([&](const HandRange& range) { return range.Max.Lengths[suit] < need; });
    for (HandRange& range : Alternatives)
        if (range.Min.Lengths[suit] < need) range.Min.Lengths[suit] = ClampByte(need, 0, range.Max.Lengths[suit]);
}

AuctionReading::AuctionReading(const AuctionPairs& auction, const BidRuleList& listA, const BidRuleList& listB,
                               const ConventionBlock& conventions, const HandEval& eval) {
    std::array<SeatModel*, 4> links{};
    for (uint8_t position = 0; position < 4; ++position) {
        models_[position] = std::make_unique<SeatModel>(position, auction, listA, listB, conventions, eval);
        links[position] = models_[position].get();
    }
    for (auto& model : models_) model->Link(links);
    for (int n = 1; n <= static_cast<int>(auction.Entries().size()); ++n) {
        for (auto& model : models_) {
            model->TakeCall(n);
            model->UpdateWorkingRange();
        }
    }
}

void AuctionReading::Publish(SeatIndex dealer, InferredRangeTable& table) const {
    for (uint8_t engineSeat = 0; engineSeat < 4; ++engineSeat) {
        const SeatIndex seat = FromEngineSeat(EngineSeat(engineSeat));
        const HandRange& working = Model((seat - dealer + 4) % 4).Working;
        table[engineSeat] = InferredRange{working.Max.Points, working.Min.Points, working.Min.Lengths,
                                          working.Max.Lengths};
    }
}

}  // namespace zarna
