// The claim of the remaining tricks, checked by the card-play engine's play-out, and the automatic
// play switch.
#include <array>
#include <optional>
#include <span>

#include "game/logic/plain_message.h"
#include "game/table/card_rules.h"
#include "game/table/engine_position.h"
#include "game/table/net_messages.h"
#include "game/table/table_controller.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

// The engine fills at most 40 of them: no claim is checked before three tricks are complete.
constexpr size_t kClaimMoveCount = 53;

// The deal played to its end with the engine's moves, each a legal card of the player to move; none
// when a move is not.
std::optional<GameState> PlayedOut(GameState game, std::span<const int32_t> moves) {
    size_t next = 0;
    while (game.Tricks.Count < TrickList::kCapacity) {
        TrickRecord& trick = game.CurrentTrick;
        if (TrickComplete(trick)) {
            // The player after the fourth card led the trick.
            trick.Leader = game.ToMove.value_or(kSouth);
            for (CardEntry& card : trick.Cards) card.Present = 0;
            trick.Winner = TrickWinner(trick, game.Trump);
            game.ToMove = trick.Winner;
            AppendTrick(trick, game.Tricks);
            continue;
        }
        if (next == moves.size()) return std::nullopt;
        const CardEntry card = CardOfEngineMove(moves[next++]);
        if (!IsCardLegal(game, card)) return std::nullopt;
        const SeatIndex mover = *game.ToMove;
        RemoveCard(card, game.Seats[mover].Hand);
        trick.Cards[mover] = {card.Suit, card.Rank, 1};
        game.ToMove = NextSeat(mover);
    }
    return game;
}

}  // namespace

void TableController::mBioreClick(bool claimedHere) {
    Chain([&] {
        ports_.View.SetBusy(true);
        const bool playing = game_.PlayActive && game_.ToMove && game_.Tricks.Count < TrickList::kCapacity &&
                             !TrickComplete(game_.CurrentTrick);
        if (!playing) {
            ports_.View.SetBusy(false);
            return;
        }
        if (!ports_.Engine.Available()) {
            ports_.View.SetBusy(false);
            ShowPlainMessage(MessageText(msg::kClaimNeedsEngine));
            return;
        }
        LoadEnginePosition(game_, ports_.Engine);
        int32_t tricks = 0;
        std::array<int32_t, kClaimMoveCount> moves;
        moves.fill(-1);
        ports_.Engine.HowMuchWillWeTake(&tricks, moves.data());
        ports_.View.SetBusy(false);

        std::optional<GameState> played;
        if (game_.Tricks.Count + tricks == TrickList::kCapacity) played = PlayedOut(game_, moves);
        if (!played) {
            RefuseClaim();
            return;
        }
        if (claimedHere) Send(kMsgClaim);
        PlayOutClaim(std::move(*played));
    });
}

void TableController::RefuseClaim() {
    BoxText box{MessageText(msg::kClaimTitle)};
    box.Lines[2] = MessageText(msg::kClaimRefused);
    ports_.Dialogs.Inform(box);
}

// Nothing is drawn, sounded or sent for the cards of the play-out; the deal is finished at once.
void TableController::PlayOutClaim(GameState played) {
    flags_.StopRequested = true;
    flags_.HumanPlaysOwnHand = flags_.HumanPlaysDummy = flags_.AwaitingNetworkCard = false;
    game_ = std::move(played);
    Advance();
    FinishDeal();
}

void TableController::mRozegrajClick() {
    Chain([&] {
        if (phase_ != GamePhase::Auction && phase_ != GamePhase::PlayBeforeLead && phase_ != GamePhase::Play)
            return;
        const bool play = phase_ != GamePhase::Auction;
        flags_.AutoPlay = !flags_.AutoPlay;
        if (!flags_.AutoPlay) {
            if (play && KindOf(game_.Dummy) == PlayerKind::LocalHuman) flags_.DummyPlaysForComputer = true;
        } else if (play && (flags_.HumanPlaysOwnHand || flags_.HumanPlaysDummy)) {
            Post(Step::NextPlayTurn);
        } else if (!play && flags_.HumanToBid) {
            Post(Step::NextBiddingTurn);
        }
        ports_.View.UpdateMenus();
    });
}

}  // namespace zarna
