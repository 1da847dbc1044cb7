/* A stand-in for the card-play engine that keeps the position it is given and answers with the first
   card of the player to move that follows suit. */
#include <stdint.h>

static int32_t hands[4][13][2];
static int32_t handSize[4];
static int32_t onTable[4];
static int32_t beginner;
static int32_t turn;
static int32_t ledSuit;

void CreateGame(void) {
    for (int p = 0; p < 4; ++p) handSize[p] = 0, onTable[p] = 0;
    beginner = turn = 0;
    ledSuit = -1;
}
void GiveCard(int32_t player, int32_t suit, int32_t rank) {
    if (player < 0 || player > 3 || handSize[player] >= 13) return;
    hands[player][handSize[player]][0] = suit;
    hands[player][handSize[player]][1] = rank;
    ++handSize[player];
}
void SetTrumphColor(int32_t suit) { (void)suit; }
void SetBeginner(int32_t player) { beginner = player; }
void SetTurn(int32_t count) { turn = count; }
void PutCardOnTable(int32_t player, int32_t suit, int32_t rank) {
    (void)rank;
    if (player >= 0 && player < 4) onTable[player] = 1;
    if (player == beginner) ledSuit = suit;
}
void FindBestMove(int32_t level, int32_t* move) {
    (void)level;
    const int32_t mover = (beginner + turn) % 4;
    int32_t chosen = 0;
    for (int i = 0; i < handSize[mover]; ++i) {
        if (hands[mover][i][0] == ledSuit) {
            chosen = i;
            break;
        }
    }
    *move = hands[mover][chosen][1] * 256 + hands[mover][chosen][0];
}
void GetProgress(int32_t* total, int32_t* done) { *total = 1, *done = 1; }
void SetContractPlayer(int32_t player) { (void)player; }
void HowMuchWillWeTake(int32_t* tricks, int32_t* moves) { (void)moves; *tricks = 0; }
void BrakeFindingBestMove(void) {}
