// The engine's state behind its eleven exports: the position, the declarer, the weights and the search.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/card_search.h"
#include "engine/engine_game.h"
#include "engine/eval_params.h"

namespace lewomat {

// The most moves a play-out writes: four hands of at most ten cards.
constexpr int kMaxPlayOutMoves = 40;
// The time a search may take before it stops and answers its best card so far.
constexpr std::chrono::milliseconds kDefaultSearchBudget{5000};

// Rank * 256 + suit.
int32_t EncodeMove(EngineCard card);

// LEWOMAT_SEARCH_BUDGET_MS: milliseconds, 0 for no limit; the default when unset or not a number.
std::chrono::milliseconds SearchBudgetFromEnvironment();

class Engine {
  public:
    // `weightsFile` is read at the start of every root search.
    Engine(std::filesystem::path weightsFile, std::chrono::milliseconds searchBudget);

    void CreateGame();
    void GiveCard(int32_t player, int32_t suit, int32_t rank);
    void SetTrumphColor(int32_t suit);
    void SetBeginner(int32_t player);
    void SetTurn(int32_t count);
    void PutCardOnTable(int32_t player, int32_t suit, int32_t rank);
    void SetContractPlayer(int32_t player);
    void FindBestMove(int32_t level, int32_t* move);
    void HowMuchWillWeTake(int32_t* tricks, int32_t* moves);
    void GetProgress(int32_t* total, int32_t* done) const;
    void BrakeFindingBestMove();

    const std::optional<EngineGame>& Game() const { return game_; }
    const EvalParams& Params() const { return params_; }
    const RootAnswer& LastAnswer() const { return lastAnswer_; }

  private:
    const RootAnswer& SearchRoot(int depth);

    std::filesystem::path weightsFile_;
    std::optional<EngineGame> game_;
    int32_t declarerSeat_ = 0;
    EvalParams params_;
    SearchSignals signals_;
    CardSearch search_;
    RootAnswer lastAnswer_;
};

}  // namespace lewomat
