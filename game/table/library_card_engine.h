// The card-play engine reached through the library that the main window binds at start-up.
#pragma once

#include "game/table/table_ports.h"
#include "game/ui/core/engine_library.h"

namespace zarna {

class LibraryCardEngine final : public CardEngine {
  public:
    explicit LibraryCardEngine(EngineLibrary& library) : library_(library) {}

    bool Available() const override { return library_.Loaded(); }
    void CreateGame() override { library_.CreateGame(); }
    void GiveCard(int32_t player, int32_t suit, int32_t rank) override {
        library_.GiveCard(player, suit, rank);
    }
    void SetTrumphColor(int32_t suit) override { library_.SetTrumphColor(suit); }
    void SetBeginner(int32_t player) override { library_.SetBeginner(player); }
    void SetTurn(int32_t count) override { library_.SetTurn(count); }
    void PutCardOnTable(int32_t player, int32_t suit, int32_t rank) override {
        library_.PutCardOnTable(player, suit, rank);
    }
    void FindBestMove(int32_t level, int32_t* move) override { library_.FindBestMove(level, move); }
    void SetContractPlayer(int32_t player) override { library_.SetContractPlayer(player); }
    void HowMuchWillWeTake(int32_t* tricks, int32_t* moves) override {
        library_.HowMuchWillWeTake(tricks, moves);
    }

  private:
    EngineLibrary& library_;
};

}  // namespace zarna
