/* Lewomat, the card-play engine: holds one position of a bridge deal in the play and chooses a card for
 * the player to move, or plays the deal out and counts the tricks of the side to move.
 *
 * Seats: 0 N, 1 E, 2 S, 3 W. Suits: 0 clubs, 1 diamonds, 2 hearts, 3 spades; 4 (or any value outside
 * 0..3) as trump is no trump. Ranks: 0 for the two up to 12 for the ace. A move is rank * 256 + suit.
 *
 * For every question: CreateGame; GiveCard for every card held; SetTrumphColor, SetBeginner, SetTurn;
 * PutCardOnTable for every card of the current trick; SetContractPlayer; then FindBestMove or
 * HowMuchWillWeTake. The weights of the evaluation are read from "params.txt" in the current directory
 * at the start of every search. A search stops after LEWOMAT_SEARCH_BUDGET_MS milliseconds (default
 * 5000, 0 for no limit) and answers its best card so far. */
#ifndef LEWOMAT_H
#define LEWOMAT_H

#include <stdint.h>

#if defined(__GNUC__)
#define LEWOMAT_API __attribute__((visibility("default")))
#else
#define LEWOMAT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Starts a new position with four empty hands. */
LEWOMAT_API void CreateGame(void);
/* Adds a card to a hand; a hand holding 13 cards ignores it. */
LEWOMAT_API void GiveCard(int32_t player, int32_t suit, int32_t rank);
LEWOMAT_API void SetTrumphColor(int32_t suit);
/* The player who led the current trick. */
LEWOMAT_API void SetBeginner(int32_t player);
/* The number of cards already played to the current trick, 0..3. */
LEWOMAT_API void SetTurn(int32_t count);
LEWOMAT_API void PutCardOnTable(int32_t player, int32_t suit, int32_t rank);
/* The declarer; kept across CreateGame. */
LEWOMAT_API void SetContractPlayer(int32_t player);
/* Writes the chosen card of the player to move; level is not read. The position is not changed. */
LEWOMAT_API void FindBestMove(int32_t level, int32_t* move);
/* Plays the deal out and writes the tricks the side to move wins; moves (or NULL) receives every card
 * played, at most 40. Writes 0 and plays nothing while the player to move holds more than 10 cards. */
LEWOMAT_API void HowMuchWillWeTake(int32_t* tricks, int32_t* moves);
/* The candidates of the running search and how many of them are done. */
LEWOMAT_API void GetProgress(int32_t* total, int32_t* done);
/* Stops a running search; may be called from another thread. */
LEWOMAT_API void BrakeFindingBestMove(void);

#ifdef __cplusplus
}
#endif

#endif
