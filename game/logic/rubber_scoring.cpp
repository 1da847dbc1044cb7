#include "game/logic/rubber_scoring.h"

#include <string>

namespace zarna {
namespace {

constexpr int kBookTricks = 6;
constexpr int kGamePoints = 100;
constexpr int kGamesForRubber = 2;

bool IsMinor(Strain strain) { return strain == kClubs || strain == kDiamonds; }

int ContractPoints(const DealRecord& deal) {
    int points = deal.ContractLevel * (IsMinor(deal.ContractStrain) ? 20 : 30);
    if (deal.ContractStrain == kNoTrump) points += 10;
    if (deal.Doubled) points *= 2;
    if (deal.Redoubled) points *= 2;
    return points;
}

int OvertrickPoints(const DealRecord& deal, int overtricks, bool vulnerable) {
    if (!deal.Doubled && !deal.Redoubled) return overtricks * (IsMinor(deal.ContractStrain) ? 20 : 30);
    const int doubled = overtricks * (vulnerable ? 200 : 100);
    return deal.Redoubled ? 2 * doubled : doubled;
}

int UndertrickPoints(const DealRecord& deal, int undertricks, bool vulnerable) {
    if (!deal.Doubled && !deal.Redoubled) return undertricks * (vulnerable ? 100 : 50);
    const int doubled = vulnerable ? 200 + (undertricks - 1) * 300 : 100 + (undertricks - 1) * 200;
    return deal.Redoubled ? 2 * doubled : doubled;
}

// Honours are counted in each seat's played cards: four aces in no trump, or four or five of the
// trump ten to ace.
void ScoreHonours(const DealRecord& deal, ScoreColumn& ns, ScoreColumn& we) {
    for (SeatIndex seat : {kSouth, kNorth, kWest, kEast}) {
        ScoreColumn& side = seat == kSouth || seat == kNorth ? ns : we;
        int honours = 0;
        for (const CardEntry& card : deal.PlayedCards[seat].Entries()) {
            if (deal.ContractStrain == kNoTrump) {
                if (card.Rank == kAce) ++honours;
            } else if (card.Suit == deal.ContractStrain && card.Rank >= kTen) {
                ++honours;
            }
        }
        if (deal.ContractStrain == kNoTrump) {
            if (honours == 4) side[kFiveHonours] += 150;
        } else if (honours == 5) {
            side[kFiveHonours] += 150;
        } else if (honours == 4) {
            side[kFourHonours] += 100;
        }
    }
}

std::string ContractText(const DealRecord& deal, const StrainNameTable& strainNames) {
    const std::string text =
        std::to_string(deal.ContractLevel) + " " + strainNames[deal.ContractStrain % strainNames.size()];
    return text.substr(0, DealRecord::kContractTextCapacity);
}

}  // namespace

void ScoreHistory(DealHistory& history, const StrainNameTable& strainNames) {
    int gamesNS = 0;
    int gamesWE = 0;
    int totalNS = 0;
    int totalWE = 0;
    for (DealRecord& deal : history) {
        ScoreColumn& declaring = deal.DeclarerNS ? deal.ScoreNS : deal.ScoreWE;
        ScoreColumn& defending = deal.DeclarerNS ? deal.ScoreWE : deal.ScoreNS;
        const bool vulnerable = (deal.DeclarerNS ? gamesNS : gamesWE) > 0;
        const int level = deal.ContractLevel;
        const int tricks = deal.DeclarerTricks;
        const bool made = tricks >= level + kBookTricks;

        deal.ScoreNS = {};
        deal.ScoreWE = {};
        deal.BelowNS = 0;
        deal.BelowWE = 0;
        deal.ContractTextNS.clear();
        deal.ContractTextWE.clear();
        (deal.DeclarerNS ? deal.BelowNS : deal.BelowWE) = made ? ContractPoints(deal) : 0;
        (deal.DeclarerNS ? deal.ContractTextNS : deal.ContractTextWE) = ContractText(deal, strainNames);

        const int odd = tricks - level - kBookTricks;
        if (odd > 0) declaring[kOvertricks] = OvertrickPoints(deal, odd, vulnerable);
        if (odd < 0) defending[kUndertricks] = UndertrickPoints(deal, -odd, vulnerable);
        if (made && (deal.Doubled || deal.Redoubled)) declaring[kDoubledMade] = 50;
        if (level == 6 && tricks >= 12) declaring[kSmallSlam] = vulnerable ? 750 : 500;
        if (level == 7 && tricks == 13) declaring[kGrandSlam] = vulnerable ? 1500 : 1000;
        ScoreHonours(deal, deal.ScoreNS, deal.ScoreWE);

        totalNS += deal.BelowNS;
        totalWE += deal.BelowWE;
        if (totalNS >= kGamePoints || totalWE >= kGamePoints) {
            ++(totalNS >= kGamePoints ? gamesNS : gamesWE);
            totalNS = 0;
            totalWE = 0;
        }
        if (gamesNS >= kGamesForRubber) deal.ScoreNS[kRubberBonus] = gamesWE == 1 ? 500 : 700;
        if (gamesWE >= kGamesForRubber) deal.ScoreWE[kRubberBonus] = gamesNS == 1 ? 500 : 700;
    }
}

}  // namespace zarna
