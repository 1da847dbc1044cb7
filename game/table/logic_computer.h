// The computer players of the game logic: the rule-based bidder and the opening-lead chooser.
#pragma once

#include "game/logic/ubidder.h"
#include "game/table/table_ports.h"

namespace zarna {

class LogicComputer final : public ComputerPlayers {
  public:
    void ComputerBid(GameState& game) override { zarna::ComputerBid(game); }
    CardEntry ComputerOpeningLead(const GameState& game) override {
        CardEntry card;
        zarna::ComputerOpeningLead(game, card.Suit, card.Rank);
        return card;
    }
};

}  // namespace zarna
