// The play: contract, declarer and dummy from the auction, who plays each card, which hands are shown,
// the follow-suit test, the trick on the table and its collection, and the end of the deal.
#include "game/logic/auction_contract.h"
#include "game/logic/plain_message.h"
#include "game/logic/rubber_scoring.h"
#include "game/table/call_sound.h"
#include "game/table/card_rules.h"
#include "game/table/net_messages.h"
#include "game/table/table_controller.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

constexpr int kBottom = 0;  // screen position 1
constexpr int kTop = 2;     // screen position 3

std::string_view DoublingMark(bool doubled, bool redoubled) {
    if (redoubled) return "RDBL";
    return doubled ? "DBL" : "";
}

int ReasonOf(CardVerdict verdict) {
    switch (verdict) {
        case CardVerdict::NotACard:
            return msg::kReasonNotACard;
        case CardVerdict::TrickFull:
            return msg::kReasonTrickFull;
        case CardVerdict::MustFollowSuit:
            return msg::kReasonMustFollowSuit;
        case CardVerdict::NotInHand:
        case CardVerdict::Legal:
            break;
    }
    return msg::kReasonNotInHand;
}

std::string CardText(const CardEntry& card) {
    if (!IsValidCard(card)) return "?";
    return RankNames()[card.Rank] + " " + StrainNames()[card.Suit];
}

int64_t SideSum(const ScoreColumn& premiums, int32_t below) {
    int64_t sum = below;
    for (int32_t premium : premiums) sum += premium;
    return sum;
}

}  // namespace

void TableController::StartPlay() {
    Chain([&] {
        const GamePhase entry = phase_;
        const AuctionContract contract = ContractOfAuction(game_.Auction);
        const std::optional<SeatIndex> declarer =
            DeclarerOfAuction(game_.Auction, game_.Dealer.value_or(kSouth));
        if (!declarer) return;  // no bid: nothing to play
        if (game_.SharedScreen) revealedSeats_.fill(false);
        flags_.DiscardComputerCard = flags_.StopRequested = true;
        flags_.HintRequested = false;
        ReturnPlayedCards(game_);
        game_.Trump = contract.Strain;
        game_.ContractLevel = contract.Level;
        game_.ToMove = NextSeat(declarer);
        game_.Dummy = NextSeat(game_.ToMove);
        game_.AuctionActive = false;
        game_.Tricks.Count = 0;
        game_.ContractDoubled = contract.Doubled;
        game_.ContractRedoubled = contract.Redoubled;
        Advance();
        const uint64_t mark = epoch_;

        if (entry == GamePhase::Auction) {
            phase_ = GamePhase::Seating;
            if (game_.SharedScreen) faceUp_.fill(false);
            ports_.View.ShowAuctionResult();
            BoxText box{MessageText(msg::kAuctionEndTitle)};
            box.Lines[0] = FormatTemplate(MessageText(msg::kContractText), std::to_string(contract.Level),
                                          StrainNames()[contract.Strain],
                                          DoublingMark(contract.Doubled, contract.Redoubled));
            box.Lines[1] = FormatTemplate(MessageText(msg::kContractBidBy), SeatLetters()[*declarer]);
            box.Lines[3] = FormatTemplate(MessageText(msg::kDummyIs), SeatLetters()[*game_.Dummy]);
            box.Lines[4] = FormatTemplate(MessageText(msg::kOpeningLeadBy), SeatLetters()[*game_.ToMove]);
            ports_.Dialogs.Inform(box);
            if (Moved(mark)) return;
            flags_.DummyPlaysForComputer = false;
            if (KindOf(game_.Dummy) == PlayerKind::LocalHuman && KindOf(declarer) == PlayerKind::Computer &&
                !flags_.AutoPlay) {
                flags_.DummyPlaysForComputer = ports_.Dialogs.Ask(
                    MessageText(msg::kDummyIsHuman), MessageText(msg::kPlayForComputerQuestion),
                    MessageText(msg::kButtonYes), MessageText(msg::kButtonNo));
                if (Moved(mark)) return;
            }
            if (flags_.DummyPlaysForComputer && game_.HandsPrinted &&
                !ports_.View.PrintPlayerCards(*declarer)) {
                game_.HandsPrinted = false;
            }
        }
        flags_.StopRequested = flags_.HintRequested = false;
        ShowPlayLayout();
        Post(Step::NextPlayTurn);
    });
}

void TableController::ShowPlayLayout() {
    const bool firstEntry = !game_.PlayActive;
    const bool started = game_.Tricks.Count > 0 || CardsOnTable(game_.CurrentTrick) > 0;
    phase_ = started ? GamePhase::Play : GamePhase::PlayBeforeLead;
    if (firstEntry) {
        menus_.AutoPlayItem = !ports_.Net.GameOpen() && !game_.SharedScreen && LocalHumans() > 0;
        menus_.AutoBidItem = false;
        menus_.Claim = true;
    }
    game_.AuctionActive = false;
    game_.PlayActive = true;
    ports_.View.ShowPlayLayout();
    ports_.View.FillBiddingHistory();
    UpdatePlayerPanels();
}

void TableController::NextPlayTurn() {
    Chain([&] {
        const bool net = ports_.Net.GameOpen();
        ports_.View.SetBusy(false);
        flags_.CardsWindowShown = false;
        menus_.TrickAgain = true;
        menus_.RevealCards = !game_.SharedScreen && !net;
        flags_.TrickAwaitsCollection = false;
        if (phase_ != GamePhase::PlayBeforeLead && phase_ != GamePhase::Play) return;
        if (game_.Tricks.Count > 0 || CardsOnTable(game_.CurrentTrick) > 0) phase_ = GamePhase::Play;
        if (flags_.StopRequested) {
            flags_.StopRequested = false;
            return;
        }
        if (!game_.ToMove) return;
        flags_.DiscardComputerCard = flags_.HintRequested = false;
        const uint64_t mark = epoch_;
        ShowTrickState();
        if (Moved(mark)) return;
        flags_.HumanPlaysDummy = flags_.HumanPlaysOwnHand = flags_.AwaitingNetworkCard = false;

        const SeatIndex mover = *game_.ToMove;
        const bool moverIsDummy = game_.Dummy == mover;
        const SeatIndex decider = moverIsDummy && !flags_.DummyPlaysForComputer ? Declarer() : mover;
        if (flags_.AutoPlay) {
            cardSearchLevel_ = 3;
            ChooseComputerCard();
            return;
        }
        const PlayerKind kind = KindOf(decider);
        const PlayerKind partner = KindOf(PartnerSeat(decider));
        flags_.AwaitingNetworkCard =
            kind == PlayerKind::NetworkHuman ||
            (kind == PlayerKind::Computer && net && partner == PlayerKind::NetworkHuman) ||
            (kind == PlayerKind::Computer && net && partner == PlayerKind::Computer && !ports_.Net.IsHost());
        if (kind == PlayerKind::LocalHuman) {
            flags_.HumanPlaysDummy = moverIsDummy;
            flags_.HumanPlaysOwnHand = !moverIsDummy;
        }
        if (flags_.DummyPlaysForComputer && (mover == Declarer() || moverIsDummy)) {
            flags_.HumanPlaysOwnHand = game_.Seats[mover].ScreenPos == 1;
            flags_.HumanPlaysDummy = !flags_.HumanPlaysOwnHand;
        }
        if (kind == PlayerKind::LocalHuman) flags_.HumanPlaysOwnHand = true;
        cardSearchLevel_ = game_.Seats[decider].Level;

        const bool humanPlays = flags_.HumanPlaysOwnHand || flags_.HumanPlaysDummy;
        menus_.Hint = humanPlays && !flags_.AutoPlay && !flags_.AutoBid;
        menus_.AutoPlayItem = !net && !game_.SharedScreen && LocalHumans() > 0;
        menus_.AutoBidItem = false;
        menus_.Claim = humanPlays;
        ports_.View.UpdateMenus();
        if (!humanPlays && !flags_.AwaitingNetworkCard) ChooseComputerCard();
    });
}

void TableController::ShowTrickState() {
    const bool net = ports_.Net.GameOpen();
    const bool shared = game_.SharedScreen;
    const bool printed = game_.HandsPrinted;
    const bool dpfc = flags_.DummyPlaysForComputer;
    const bool play = phase_ == GamePhase::Play;
    const SeatIndex mover = game_.ToMove.value_or(kSouth);
    const SeatIndex declarer = Declarer();
    const bool dummyHuman = KindOf(game_.Dummy) == PlayerKind::LocalHuman;
    const bool declarerHuman = KindOf(declarer) == PlayerKind::LocalHuman;
    const bool moverHuman = KindOf(mover) == PlayerKind::LocalHuman;
    const bool moverIsDummy = game_.Dummy == mover;
    const int humans = LocalHumans();
    const int handsToHide = humans - (dummyHuman && !dpfc ? 1 : 0);
    const bool humanPartners = humans == 2 && dummyHuman && declarerHuman;

    menus_.NetworkItem = net;
    if (shared || net) revealedSeats_.fill(false);
    AssignScreenPositions(game_, phase_, dpfc);
    UpdateTurnIndicator();
    faceUp_.fill(false);
    flags_.CardsWindowShown = false;
    const int dummyAt = ScreenIndexOf(game_.Dummy);
    bool& bottom = faceUp_[kBottom];
    if (play) faceUp_[dummyAt] = true;
    if (shared && !printed && handsToHide <= 1) bottom = true;
    if (handsToHide == 0 && net) faceUp_.fill(true);
    if (flags_.TrickAwaitsCollection && shared) {
        if (humanPartners) bottom = true;
        ports_.View.RepaintTable();
        return;
    }

    const SeatIndex atScreen = dpfc && mover == declarer ? *game_.Dummy : mover;
    const bool handOver =
        shared &&
        (KindOf(atScreen) == PlayerKind::LocalHuman ||
         (atScreen == game_.Dummy && KindOf(PartnerSeat(atScreen)) == PlayerKind::LocalHuman)) &&
        !(moverHuman && moverIsDummy && !dpfc && KindOf(declarer) == PlayerKind::Computer);
    if (handOver) {
        if (!printed && handsToHide > 1) faceUp_.fill(false);
        if (humanPartners) bottom = true;
        ports_.View.RepaintTable();
        if (printed) {
            flags_.CardsWindowShown = game_.Dummy != atScreen || dpfc;
        } else if (handsToHide < 2) {
            bottom = true;
        } else {
            const uint64_t mark = epoch_;
            BoxText box{MessageText(msg::kChangeSeatsAtComputer)};
            box.Lines[2] = FormatTemplate(MessageText(msg::kPlayedBy), SeatLetters()[mover]);
            ports_.Dialogs.Inform(box);
            if (Moved(mark)) return;
            if (phase_ == GamePhase::Play) faceUp_[dummyAt] = true;
        }
    }

    if (dpfc && mover == declarer && shared && !printed) bottom = true;
    if (humans == 1) bottom = true;
    if (shared && !printed && handsToHide <= 1) bottom = true;
    if (play && dummyAt == kBottom) bottom = true;
    if (moverHuman && !printed) bottom = true;
    if (moverHuman && moverIsDummy && handsToHide == 2 && !dpfc) bottom = false;
    if (moverIsDummy && KindOf(PartnerSeat(mover)) == PlayerKind::LocalHuman && !printed) bottom = true;
    if (humans == 0) faceUp_.fill(true);
    if (phase_ != GamePhase::PlayBeforeLead && dpfc && !printed && (!shared || mover == declarer)) {
        faceUp_[kTop] = true;
    }
    if (humanPartners) {
        bottom = true;
        flags_.CardsWindowShown = false;
    }
    if (phase_ != GamePhase::PlayBeforeLead) faceUp_[dummyAt] = true;
    ports_.View.RepaintTable();
    ports_.View.FillPlayHistory();

    if ((humans > 0 || AllComputers()) && !net) {
        menus_.UndoToPosition = menus_.UndoPlay = game_.Tricks.Count >= 1;
        menus_.Undo = menus_.UndoPopups = true;
    } else {
        menus_.Undo = menus_.UndoPopups = false;
    }
    ports_.View.UpdateMenus();
}

bool TableController::MayPlay(SeatIndex seat, InputSource source) const {
    if ((phase_ != GamePhase::PlayBeforeLead && phase_ != GamePhase::Play) || !game_.PlayActive ||
        game_.ToMove != seat) {
        return false;
    }
    switch (source) {
        case InputSource::LocalHuman:
            return flags_.HumanPlaysOwnHand || flags_.HumanPlaysDummy;
        case InputSource::Network:
            return flags_.AwaitingNetworkCard;
        case InputSource::Computer:
            return true;
    }
    return false;
}

bool TableController::DeliverCard(SeatIndex seat, const CardEntry& card, InputSource source) {
    bool played = false;
    Chain([&] {
        if (seat >= kSeatCount) return;
        const std::string what = CardText(card);
        if (!MayPlay(seat, source)) {
            const bool playing = game_.PlayActive && game_.ToMove;
            Refuse(msg::kCardRefused, what, seat, playing ? msg::kReasonNotOnTurn : msg::kReasonNoPlay);
            return;
        }
        if (const CardVerdict verdict = CheckCard(game_, card); verdict != CardVerdict::Legal) {
            Refuse(msg::kCardRefused, what, seat, ReasonOf(verdict));
            return;
        }
        chosenCard_ = {card.Suit, card.Rank, 0};
        played = true;
        PlayChosenCard(source == InputSource::Network);
    });
    return played;
}

void TableController::PlayChosenCard(bool fromNetwork) {
    Chain([&] {
        menus_.Hint = false;
        if (phase_ == GamePhase::PlayBeforeLead) phase_ = GamePhase::Play;
        const SeatIndex mover = game_.ToMove.value_or(kSouth);
        game_.CurrentTrick.Cards[mover] = {chosenCard_.Suit, chosenCard_.Rank, 1};
        if (!flags_.AwaitingNetworkCard && !fromNetwork) {
            const uint8_t payload[] = {chosenCard_.Suit, chosenCard_.Rank, 0};
            Send(kMsgCard, payload);
        }
        flags_.HumanPlaysOwnHand = flags_.AwaitingNetworkCard = flags_.HumanPlaysDummy = false;
        Advance();
        AfterCardPlayed();
    });
}

void TableController::AfterCardPlayed() {
    Chain([&] {
        for (SeatIndex seat : {kSouth, kNorth, kEast, kWest}) RemoveCard(chosenCard_, game_.Seats[seat].Hand);
        if (!TrickComplete(game_.CurrentTrick)) {
            game_.ToMove = NextSeat(game_.ToMove);
            Post(Step::NextPlayTurn);
            return;
        }
        // A station without a human at the table waits for the host to collect.
        flags_.TrickAwaitsCollection = LocalHumans() > 0 || AllComputers() || ports_.Net.IsHost();
        ShowTrickState();
        menus_.Claim = false;
        ports_.View.UpdateMenus();
    });
}

void TableController::CollectTrick(bool clicked) {
    Chain([&] {
        if (!TrickComplete(game_.CurrentTrick)) return;
        flags_.TrickAwaitsCollection = false;
        if (ports_.Net.GameOpen() && clicked) {
            if (!ports_.Net.IsHost()) {
                Send(kMsgAskCollect);
                return;
            }
            Send(kMsgCollect);
        }
        TrickRecord& trick = game_.CurrentTrick;
        for (CardEntry& card : trick.Cards) card.Present = 0;
        trick.Leader = NextSeat(game_.ToMove);
        trick.Winner = TrickWinner(trick, game_.Trump);
        game_.ToMove = trick.Winner;
        AppendTrick(trick, game_.Tricks);
        Advance();
        Post(game_.Seats[trick.Winner].Hand.Count > 0 ? Step::NextPlayTurn : Step::FinishDeal);
    });
}

void TableController::PlayClickedCard(const CardEntry& card) {
    if (IsCardLegal(game_, card)) {
        DeliverCard(*game_.ToMove, card, InputSource::LocalHuman);
    } else {
        PlaySoundFile(kIllegalCardSound, false);
    }
}

void TableController::FormMouseDown(const TableHit& hit) {
    Chain([&] {
        if (phase_ != GamePhase::PlayBeforeLead && phase_ != GamePhase::Play) return;
        if (flags_.HumanPlaysOwnHand && !hit.CardsWindowVisible && hit.BottomCard) {
            PlayClickedCard(*hit.BottomCard);
        } else if (flags_.HumanPlaysDummy && hit.TopCard) {
            PlayClickedCard(*hit.TopCard);
        } else if (flags_.TrickAwaitsCollection && hit.TrickArea) {
            CollectTrick(true);
        }
    });
}

void TableController::CollectKey() {
    if (flags_.TrickAwaitsCollection) CollectTrick(true);
}

void TableController::gKartyClick(int column, int row) {
    Chain([&] {
        if (column < 1 || column > kRankCount || row < 0 || row > 3 || !game_.ToMove) return;
        const CardEntry card{static_cast<uint8_t>(3 - row), static_cast<uint8_t>(13 - column), 0};
        const bool mayPlay = KindOf(game_.ToMove) == PlayerKind::LocalHuman ||
                             (flags_.DummyPlaysForComputer && game_.ToMove == Declarer());
        if (mayPlay && (flags_.HumanPlaysOwnHand || flags_.HumanPlaysDummy)) {
            PlayClickedCard(card);
        } else {
            PlaySoundFile(kIllegalCardSound, false);
        }
    });
}

void TableController::FinishDeal() {
    Chain([&] {
        flags_.CardsWindowShown = false;
        ports_.View.SetBusy(false);
        phase_ = GamePhase::Idle;
        ports_.View.RepaintTable();
        UpdatePlayerPanels();
        menus_.AutoPlayItem = menus_.AutoBidItem = false;
        ports_.View.UpdateMenus();
        AppendDealRecord(history_, SnapshotDeal(game_));
        ScoreHistory(history_);
        ports_.View.FillPlayHistory();
        Advance();
        const uint64_t mark = epoch_;

        const DealRecord& deal = history_.back();
        const std::string_view side = deal.DeclarerNS ? "SN" : "WE";
        BoxText box{MessageText(msg::kPlayEndTitle)};
        box.Lines[0] = FormatTemplate(MessageText(msg::kPlayersBid), side, std::to_string(deal.ContractLevel),
                                      StrainNames()[deal.ContractStrain % 5],
                                      DoublingMark(deal.Doubled, deal.Redoubled));
        box.Lines[1] = FormatTemplate(MessageText(msg::kTricksTaken), std::to_string(deal.DeclarerTricks));
        const int64_t sumNS = SideSum(deal.ScoreNS, deal.BelowNS);
        const int64_t sumWE = SideSum(deal.ScoreWE, deal.BelowWE);
        if (sumNS > 0)
            box.Lines[3] = FormatTemplate(MessageText(msg::kPlayersScored), "SN", std::to_string(sumNS));
        if (sumWE > 0)
            box.Lines[4] = FormatTemplate(MessageText(msg::kPlayersScored), "WE", std::to_string(sumWE));
        ports_.Dialogs.Inform(box);
        if (Moved(mark)) return;

        Send(kMsgDealEnd);
        ScoreHistory(history_);
        if (game_.PlayActive) UstawPunktacje();
    });
}

}  // namespace zarna
