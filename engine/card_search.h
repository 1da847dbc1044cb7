// The card search: a depth-limited minimax over the play of the cards, counted in tricks, that values
// each candidate of the player to move exactly as the plain node recursion does, only faster.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

#include "engine/engine_game.h"
#include "engine/eval_params.h"
#include "engine/transposition_table.h"

namespace lewomat {

// Tricks searched by FindBestMove for the number of cards the player to move holds.
int SearchDepth(int32_t cardsHeld);

// Shared with the threads that may watch or stop a running search.
struct SearchSignals {
    std::atomic<bool> StopFlag{false};
    std::atomic<int32_t> ProgressTotal{0};
    std::atomic<int32_t> ProgressDone{0};
};

struct RootAnswer {
    int slot = -1;          // in the hand of the player to move; -1 when there is no card to play
    int32_t value = 0;      // of the chosen card, when candidates were searched
    bool searched = false;  // false when one candidate or the lowest-card rule decided
    bool stopped = false;   // the stop flag ended the search; slot holds the best card so far
    uint64_t nodes = 0;     // cards played inside the search
};

class CardSearch {
  public:
    // A search that runs longer than `budget` sets the stop flag; zero means no limit.
    void SetBudget(std::chrono::milliseconds budget) { budget_ = budget; }

    // Chooses a card for the player to move, looking `depth` tricks ahead. The game is not changed.
    RootAnswer SearchRoot(const EngineGame& game, int depth, const EvalParams& params, int32_t declarer,
                          SearchSignals& signals);

  private:
    struct Saved;

    void Setup(const EngineGame& game, int depth, const EvalParams& params, int32_t declarer);
    int Mover() const { return (leader_ + onTable_) & 3; }
    bool RootSide(int seat) const { return ((seat ^ root_) & 1) == 0; }
    uint64_t Candidates(int seat) const;
    bool LowestCardRule(uint64_t candidates) const;
    uint64_t Children(int seat) const;
    uint64_t TakersFromOpponents(int seat, uint64_t cards) const;
    Saved Play(int seat, int card);
    void TakeBack(int seat, int card, const Saved& saved);
    uint64_t PositionKey() const;
    int32_t Evaluate() const;
    int32_t EntryPenalty() const;

    int32_t Value(int64_t alpha, int64_t beta);
    int32_t ValueAfter(int card, int64_t alpha, int64_t beta);
    int32_t RootCandidateValue(int card, int32_t best);
    int32_t FirstValueReaching(int64_t bound, bool upwards);
    bool Stopped();

    // The position being searched: the hands as bit sets (bit 16 * suit + rank) and the current trick.
    std::array<uint64_t, kSeats> hands_{};
    int leader_ = 0;
    int onTable_ = 0;
    int suitLed_ = 0;
    int winningSeat_ = 0;
    int winningCard_ = 0;
    int tricksToGo_ = 0;
    int rootSideTricks_ = 0;  // won inside this search
    uint32_t strength_ = 0;   // the card-strength sum of the cards still held, modulo 2^32

    // Fixed for one root search.
    int root_ = 0;
    int trump_ = -1;
    uint64_t trumpMask_ = 0;
    uint32_t tricksBefore_ = 0;  // the root side's tricks from before the search
    std::array<std::array<uint32_t, 64>, kSeats> cardStrength_{};
    EvalParams params_;

    TranspositionTable table_;
    SearchSignals* signals_ = nullptr;
    std::chrono::milliseconds budget_{0};
    std::chrono::steady_clock::time_point deadline_;
    uint64_t nextClockCheck_ = 0;
    bool stopped_ = false;
    uint64_t nodes_ = 0;
};

}  // namespace lewomat
