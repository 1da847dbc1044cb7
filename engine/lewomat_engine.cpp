#include "engine/lewomat_engine.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace lewomat {

int32_t EncodeMove(EngineCard card) { return card.Rank * 256 + card.Suit; }

std::chrono::milliseconds SearchBudgetFromEnvironment() {
    const char* text = std::getenv("LEWOMAT_SEARCH_BUDGET_MS");
    if (!text) return kDefaultSearchBudget;
    int64_t milliseconds = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, milliseconds);
    if (error != std::errc() || stop != end || milliseconds < 0) return kDefaultSearchBudget;
    return std::chrono::milliseconds(milliseconds);
}

Engine::Engine(std::filesystem::path weightsFile, std::chrono::milliseconds searchBudget)
    : weightsFile_(std::move(weightsFile)) {
    search_.SetBudget(searchBudget);
}

void Engine::CreateGame() { game_.emplace(); }

void Engine::GiveCard(int32_t player, int32_t suit, int32_t rank) {
    if (!game_ || player < 0 || player >= kSeats) return;
    EngineHand& hand = game_->Hands[player];
    if (hand.Count >= kMaxHandCards) return;
    hand.Cards[hand.Count++] = MakeEngineCard(suit, rank);
}

void Engine::SetTrumphColor(int32_t suit) {
    if (game_) game_->Trump = suit;
}

void Engine::SetBeginner(int32_t player) {
    if (game_) game_->Leader = player;
}

void Engine::SetTurn(int32_t count) {
    if (game_) game_->CardsOnTable = count;
}

void Engine::PutCardOnTable(int32_t player, int32_t suit, int32_t rank) {
    if (!game_ || player < 0 || player >= kSeats) return;
    game_->Table[player] = MakeEngineCard(suit, rank);
}

void Engine::SetContractPlayer(int32_t player) { declarerSeat_ = player; }

const RootAnswer& Engine::SearchRoot(int depth) {
    ReadEvalParams(weightsFile_, params_);
    lastAnswer_ = search_.SearchRoot(*game_, depth, params_, declarerSeat_, signals_);
    return lastAnswer_;
}

void Engine::FindBestMove(int32_t /*level*/, int32_t* move) {
    signals_.StopFlag = false;
    if (!game_) return;
    const EngineHand& hand = game_->Hands[PlayerToMove(*game_)];
    const RootAnswer& answer = SearchRoot(SearchDepth(hand.Count));
    if (answer.slot >= 0 && move) *move = EncodeMove(hand.Cards[answer.slot]);
}

void Engine::HowMuchWillWeTake(int32_t* tricks, int32_t* moves) {
    if (tricks) *tricks = 0;
    if (!game_) return;
    EngineGame& game = *game_;
    const int mover = PlayerToMove(game);
    if (game.Hands[mover].Count > 10 || !IsSearchable(game)) return;
    signals_.StopFlag = false;
    const int partner = (mover + 2) % kSeats;
    const int64_t tricksBefore = int64_t{game.Hands[mover].Tricks} + game.Hands[partner].Tricks;
    int written = 0;
    for (;;) {
        const int slot = SearchRoot(2).slot;
        if (slot < 0) break;  // the player to move holds no card
        const EngineCard card = game.Hands[PlayerToMove(game)].Cards[slot];
        if (moves && written < kMaxPlayOutMoves) moves[written++] = EncodeMove(card);
        const PlayResult result = PlayEngineCard(game, slot);
        if (result != kTrickOpen) CloseTrick(game);
        if (result == kDealOver) break;
    }
    if (tricks) {
        *tricks = static_cast<int32_t>(int64_t{game.Hands[mover].Tricks} + game.Hands[partner].Tricks -
                                       tricksBefore);
    }
}

void Engine::GetProgress(int32_t* total, int32_t* done) const {
    if (total) *total = signals_.ProgressTotal;
    if (done) *done = signals_.ProgressDone;
}

void Engine::BrakeFindingBestMove() { signals_.StopFlag = true; }

}  // namespace lewomat
