// A plain computer player: it opens one of its longest suit with 12 points or more while nobody has
// bid, passes otherwise, and leads the first card of its hand.
#pragma once

#include "game/table/table_ports.h"

namespace zarna {

class PointsComputer final : public ComputerPlayers {
  public:
    void ComputerBid(GameState& game) override;
    CardEntry ComputerOpeningLead(const GameState& game) override;
};

}  // namespace zarna
