#include "game/logic/olicyt.h"

#include "game/logic/call_legality.h"
#include "game/logic/game_logs.h"
#include "game/logic/text_tables.h"

namespace zarna {
namespace {

constexpr int kDefaultDescription = 1;

// For the game log: "2 Kier", "Pass", or the raw pair when it names no strain.
std::string CallText(CallPair call) {
    std::string text = call.Level == 0 ? "" : std::to_string(call.Level) + " ";
    if (call.Strain < kCallWords.size()) text += kCallWords[call.Strain];
    else text.append("(").append(std::to_string(call.Strain)).append(")");
    return text;
}

}  // namespace

Bidder::Bidder(uint8_t position, const ConventionBlock& conventions, const AuctionPairs& auction,
               const HandPairs& hand, uint8_t spread, const BidRuleList& listA, const BidRuleList& listB)
    : Position(position % 4),
      Spread(spread),
      AuctionLength(static_cast<uint8_t>(auction.Count)),
      Eval(hand, static_cast<int8_t>(spread)),
      conventions_(conventions),
      auction_(auction),
      listA_(listA),
      listB_(listB),
      reading_(auction_, listA_, listB_, conventions_, Eval) {
    FindLastBid();
}

void Bidder::FindLastBid() {
    const auto calls = auction_.Entries();
    for (int i = static_cast<int>(calls.size()) - 1; i >= 0; --i) {
        if (calls[i].Level == 0) {
            if (calls[i].Strain == kDouble) LastDoubled = true;
            if (calls[i].Strain == kRedouble) LastRedoubled = true;
            continue;
        }
        LastLevel = calls[i].Level;
        LastStrain = calls[i].Strain;
        LastBidder = static_cast<uint8_t>((i + 1 + 7 - Position) % 4);
        return;
    }
}

BidRecord Bidder::ChooseCall() {
    bool found = Own().UseListA && FindBestRule(listA_, Own().PrefixA);
    if (!found && Own().UseListB) found = FindBestRule(listB_, Own().PrefixB);
    if (!found) FallbackCall();
    MakeLegal();
    BidRecord call;
    call.Level = Level;
    call.Strain = zarna::Strain(Strain);
    call.Explanation = Explanation;
    return call;
}

bool Bidder::FindBestRule(const BidRuleList& list, const RulePrefix& prefix) {
    uint16_t bestPriority = 0;
    bool found = false;
    for (const BidRule& rule : list.Rules()) {
        if (!rule.MatchesHand(Eval) || rule.ConventionsAllow(conventions_) == 0 || !rule.FitsAuction(prefix))
            continue;
        if (rule.Priority <= bestPriority) continue;
        Level = rule.CallLevel();
        Strain = rule.CallStrain();
        Explanation = rule.Text.substr(0, BidRecord::kExplanationCapacity);
        bestPriority = rule.Priority;
        found = true;
    }
    return found;
}

void Bidder::FallbackCall() {
    SetCall(0, kPass);
    ComputeSuitMarks();
    if (SpecialSituations()) return;
    switch (LastLevel) {
        case 0: return CallAfterLevel0();
        case 1: return CallAfterLevel1();
        case 2: return CallAfterLevel2();
        case 3: return CallAfterLevel3();
        case 4: return CallAfterLevel4();
        case 5: return CallAfterLevel5();
        case 6: return CallAfterLevel6();
        default: return CallAfterLevel7();
    }
}

void Bidder::SetCall(uint8_t level, uint8_t strain) {
    Level = level;
    Strain = strain;
    Describe(kDefaultDescription);
}

void Bidder::Describe(int description) { Explanation = GameTextTables().Descriptions[description]; }

void Bidder::MakeLegal() {
    const CallPair chosen{Level, Strain};
    const CallPair legal = NearestLegalCall(auction_.Entries(), chosen);
    if (legal == chosen) return;
    GameLogLine("bidder: illegal call " + CallText(chosen) + " after " + std::to_string(auction_.Count) +
                " calls replaced by " + CallText(legal));
    SetCall(legal.Level, legal.Strain);
}

void Bidder::PublishInferences(InferredRangeTable& table, SeatIndex dealerSeat) const {
    reading_.Publish(dealerSeat, table);
}

}  // namespace zarna
