// The exported functions of liblewomat.so.
#include "engine/lewomat.h"

#include "engine/lewomat_engine.h"

namespace {

lewomat::Engine& TheEngine() {
    static lewomat::Engine engine("params.txt", lewomat::SearchBudgetFromEnvironment());
    return engine;
}

}  // namespace

extern "C" {

LEWOMAT_API void CreateGame(void) { TheEngine().CreateGame(); }
LEWOMAT_API void GiveCard(int32_t player, int32_t suit, int32_t rank) {
    TheEngine().GiveCard(player, suit, rank);
}
LEWOMAT_API void SetTrumphColor(int32_t suit) { TheEngine().SetTrumphColor(suit); }
LEWOMAT_API void SetBeginner(int32_t player) { TheEngine().SetBeginner(player); }
LEWOMAT_API void SetTurn(int32_t count) { TheEngine().SetTurn(count); }
LEWOMAT_API void PutCardOnTable(int32_t player, int32_t suit, int32_t rank) {
    TheEngine().PutCardOnTable(player, suit, rank);
}
LEWOMAT_API void SetContractPlayer(int32_t player) { TheEngine().SetContractPlayer(player); }
LEWOMAT_API void FindBestMove(int32_t level, int32_t* move) { TheEngine().FindBestMove(level, move); }
LEWOMAT_API void HowMuchWillWeTake(int32_t* tricks, int32_t* moves) {
    TheEngine().HowMuchWillWeTake(tricks, moves);
}
LEWOMAT_API void GetProgress(int32_t* total, int32_t* done) { TheEngine().GetProgress(total, done); }
LEWOMAT_API void BrakeFindingBestMove(void) { TheEngine().BrakeFindingBestMove(); }

}  // extern "C"
