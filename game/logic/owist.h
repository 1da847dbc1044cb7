// LeadChooser: the opening lead of a computer defender. Each of the leader's suits is scored from the lead
// table by the kind of contract, the honours held and the number of small cards, adjusted by what the
// auction has shown of partner, dummy and declarer; the card comes from the table's code for the best suit.
#pragma once

#include <cstdint>

#include "game/logic/inferred_ranges.h"
#include "game/logic/lead_table.h"
#include "game/logic/oodkarta.h"

namespace zarna {

class LeadChooser {
public:
    // `leader` in the numbering of the range table (the next seat clockwise is one more); `strain` 0..4 and
    // `level` 1..7 of the contract.
    LeadChooser(uint8_t leader, uint8_t level, uint8_t strain, const HandPairs& cards,
                const InferredRangeTable& ranges, const LeadTable& table);

    // The suit with the best score among those the leader holds (the lower suit on equal scores), and the
    // card the table names; a code that finds no card leads the lowest card of the suit.
    HandCard ChooseLead();

    // The parts of the choice.
    int SuitScore(uint8_t suit);
    int ContractOutlook() const;
    int PartnerEstimate() const;
    int PartnerSuitScore(uint8_t suit) const;
    int OpponentSuitScore(uint8_t suit) const;
    int TrumpLeadScore(uint8_t suit) const;

    const uint8_t Leader, Partner, Dummy, Declarer;
    const uint8_t Strain;
    const uint8_t Level;
    const HandEval Eval;
    int Block = 0;   // 0..3
    int Row = 0;     // 0..31
    int Column = 0;  // 0..6

private:
    void SelectBlock();
    void ClassifySuit(uint8_t suit);
    int SuitValue() const;
    int SuitBonus() const;
    uint8_t CardOfCode(uint8_t suit, uint8_t code) const;
    int Shown(uint8_t seat, uint8_t suit) const { return ranges_[seat].MinLengths[suit]; }
    int ShownByOpponents(uint8_t suit) const { return Shown(Dummy, suit) + Shown(Declarer, suit); }

    const InferredRangeTable ranges_;
    const LeadTable table_;
};

}  // namespace zarna
