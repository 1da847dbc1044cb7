// The computer's card and the play hint: the opening lead from the lead chooser, every other card from
// one engine query.
#include <exception>

#include "game/logic/plain_message.h"
#include "game/table/engine_position.h"
#include "game/table/table_controller.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"

namespace zarna {

void TableController::ChooseComputerCard() {
    Chain([&] {
        if (!game_.ToMove) return;
        const SeatIndex mover = *game_.ToMove;
        const bool openingLead =
            game_.Tricks.Count == 0 && mover == PreviousSeat(game_.Dummy.value_or(kSouth));
        CardEntry card;
        ports_.View.SetBusy(true);
        if (openingLead) {
            try {
                card = ports_.Computer.ComputerOpeningLead(game_);
            } catch (const std::exception& error) {
                ports_.View.SetBusy(false);
                ReportComputerFailure(mover, error.what());
                return;
            }
        } else {
            if (!ports_.Engine.Available()) {
                ports_.View.SetBusy(false);
                ShowPlainMessage(MessageText(msg::kEngineRefused));
                return;
            }
            LoadEnginePosition(game_, ports_.Engine);
            int32_t move = -1;
            ports_.Engine.FindBestMove(cardSearchLevel_, &move);
            card = CardOfEngineMove(move);
        }
        ports_.View.SetBusy(false);
        chosenCard_ = card;
        if (flags_.DiscardComputerCard) {
            flags_.DiscardComputerCard = false;
            return;
        }
        if (!flags_.HintRequested) {
            DeliverCard(mover, card, InputSource::Computer);
            return;
        }
        if (phase_ != GamePhase::PlayBeforeLead && phase_ != GamePhase::Play) return;
        const uint64_t mark = epoch_;
        const std::string text =
            FormatTemplate(MessageText(msg::kPlayHintText), RankNames()[card.Rank % kRankCount],
                           StrainNames()[card.Suit % kSuitCount]);
        const bool accepted =
            ports_.Dialogs.Ask(MessageText(msg::kPlayHintTitle), text, MessageText(msg::kButtonPlay),
                               MessageText(msg::kButtonCancel));
        if (!Moved(mark) && accepted) DeliverCard(mover, card, InputSource::LocalHuman);
    });
}

void TableController::mCoZagracClick() {
    Chain([&] {
        flags_.HintRequested = true;
        ChooseComputerCard();
        flags_.HintRequested = false;
    });
}

}  // namespace zarna
