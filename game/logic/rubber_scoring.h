// Rubber scoring of the whole deal history, deal by deal from the first.
#pragma once

#include "game/logic/deal_history.h"
#include "game/logic/uZarna.h"

namespace zarna {

// Fills the premiums, contract texts and points below the line of every record. A side is vulnerable
// once it has won a game in the records before; two games win the rubber. Only finished deals belong
// in the history: a W-E declarer's tricks are counted as 13 minus N-S's.
void ScoreHistory(DealHistory& history, const StrainNameTable& strainNames = StrainNames());

}  // namespace zarna
