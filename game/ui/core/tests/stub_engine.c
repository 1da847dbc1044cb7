/* A stand-in for the card-play engine: it answers with the last card it was given. */
#include <stdint.h>

static int32_t lastCard = -1;
static int32_t declarer = -1;

void CreateGame(void) { lastCard = -1; }
void GiveCard(int32_t player, int32_t suit, int32_t rank) { (void)player; lastCard = rank * 256 + suit; }
void SetTrumphColor(int32_t suit) { (void)suit; }
void SetBeginner(int32_t player) { (void)player; }
void SetTurn(int32_t count) { (void)count; }
void PutCardOnTable(int32_t player, int32_t suit, int32_t rank) { (void)player; (void)suit; (void)rank; }
void FindBestMove(int32_t level, int32_t* move) { (void)level; *move = lastCard; }
void GetProgress(int32_t* total, int32_t* done) { *total = 10; *done = declarer; }
void SetContractPlayer(int32_t player) { declarer = player; }
void HowMuchWillWeTake(int32_t* tricks, int32_t* moves) { (void)moves; *tricks = 7; }
#ifndef STUB_WITHOUT_BRAKE
void BrakeFindingBestMove(void) {}
#endif
