// The auction: whose call it is, the computer's call, recording and announcing a call, the end of the
// auction, the bid box and the bid hint.
#include <exception>

#include "game/logic/plain_message.h"
#include "game/logic/records_codec.h"
#include "game/table/call_sound.h"
#include "game/table/net_messages.h"
#include "game/table/table_controller.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

int ReasonOf(CallVerdict verdict) {
    switch (verdict) {
        case CallVerdict::NotACall:
            return msg::kReasonNotACall;
        case CallVerdict::TooLow:
            return msg::kReasonBidTooLow;
        case CallVerdict::DoubleRefused:
            return msg::kReasonDoubleRefused;
        case CallVerdict::RedoubleRefused:
            return msg::kReasonRedoubleRefused;
        case CallVerdict::AuctionOver:
        case CallVerdict::Legal:
            break;
    }
    return msg::kReasonAuctionOver;
}

// "1 Kier", or "PASS", "DBL", "RDBL" for the other calls.
std::string CallText(const BidRecord& call) {
    switch (call.Strain) {
        case kPass:
            return "PASS";
        case kDouble:
            return "DBL";
        case kRedouble:
            return "RDBL";
        default:
            break;
    }
    if (call.Strain >= kStrainCount) return "?";
    return std::to_string(call.Level) + " " + StrainNames()[call.Strain];
}

}  // namespace

void TableController::NextBiddingTurn() {
    Chain([&] {
        ports_.View.SetBusy(false);
        game_.Trump = kHearts;
        flags_.HumanToBid = flags_.AwaitingNetworkCall = false;
        if (flags_.StopRequested) {
            flags_.StopRequested = false;
            return;
        }
        menus_.RevealCards = !game_.SharedScreen && !ports_.Net.GameOpen();
        if (phase_ != GamePhase::Auction || !game_.CurrentBidder) return;
        flags_.DiscardComputerCard = flags_.HintRequested = false;
        const uint64_t mark = epoch_;
        ShowBiddingTurn();
        if (Moved(mark)) return;
        bidBuffer_.Strain = kPass;
        bidBuffer_.Explanation.clear();

        const SeatIndex bidder = *game_.CurrentBidder;
        const PlayerKind kind = KindOf(bidder);
        const PlayerKind partner = KindOf(PartnerSeat(bidder));
        const bool net = ports_.Net.GameOpen();
        if (testMarks_.AutoPass[bidder]) {  // this station only, nothing sent
            ApplyBid();
            return;
        }
        if (flags_.AutoPlay || flags_.AutoBid) {
            ChooseComputerBid();
            return;
        }
        if (kind == PlayerKind::LocalHuman) {
            flags_.HumanToBid = true;
        } else if (kind == PlayerKind::Computer &&
                   (partner == PlayerKind::LocalHuman || !net ||
                    (partner == PlayerKind::Computer && ports_.Net.IsHost()))) {
            ChooseComputerBid();
            return;
        } else {
            flags_.AwaitingNetworkCall = true;
        }
        menus_.Hint = flags_.HumanToBid && !flags_.AutoPlay && !flags_.AutoBid;
        menus_.AutoPlayItem = false;
        menus_.AutoBidItem =
            ((flags_.HumanToBid || flags_.AutoPlay) && !net && !game_.SharedScreen) || flags_.AutoBid;
        ports_.View.UpdateMenus();
    });
}

void TableController::ShowBiddingTurn() {
    const bool net = ports_.Net.GameOpen();
    menus_.NetworkItem = net;
    if (game_.SharedScreen || net) revealedSeats_.fill(false);
    AssignScreenPositions(game_, phase_, flags_.DummyPlaysForComputer);
    faceUp_.fill(false);
    UpdateTurnIndicator();
    const SeatIndex bidder = game_.CurrentBidder.value_or(kSouth);
    const bool humanCalls = KindOf(bidder) == PlayerKind::LocalHuman;
    if (humanCalls && game_.SharedScreen) {
        ports_.View.RepaintTable();
        if (!game_.HandsPrinted) {
            const uint64_t mark = epoch_;
            BoxText box{MessageText(msg::kChangeSeatsAtComputer)};
            box.Lines[2] = FormatTemplate(MessageText(msg::kBidBy), SeatLetters()[bidder]);
            ports_.Dialogs.Inform(box);
            if (Moved(mark)) return;
        }
    }
    faceUp_[0] = (humanCalls && !game_.HandsPrinted) || !game_.SharedScreen;
    if (LocalHumans() == 0) faceUp_.fill(true);
    ports_.View.RepaintTable();
    if ((LocalHumans() > 0 || AllComputers()) && !net) {
        menus_.Undo = menus_.UndoToPosition = game_.Auction.Count >= 1;
        menus_.UndoPopups = true;
    } else {
        menus_.UndoPlay = menus_.Undo = menus_.UndoPopups = false;
    }
    UpdateBidBox();
}

void TableController::UpdateBidBox() {
    if (LocalHumans() == 0) return;
    bidBox_ = ComputeBidBox(game_.Auction);
    ports_.View.UpdateBidBox();
}

void TableController::gOdzywkiMouseDown(int row, int column) {
    Chain([&] {
        if (!flags_.HumanToBid || !game_.CurrentBidder) return;
        const std::optional<BidRecord> cell = CallOfBidBoxCell(row, column);
        if (!cell || row * 5 + column <= bidBox_.LastBidIndex) return;
        if (cell->Strain == kDouble && !bidBox_.DoubleAllowed) return;
        if (cell->Strain == kRedouble && !bidBox_.RedoubleAllowed) return;
        BidRecord call = *cell;
        call.Explanation = bidBuffer_.Explanation;
        DeliverCall(*game_.CurrentBidder, call, InputSource::LocalHuman);
    });
}

bool TableController::MayCall(SeatIndex seat, InputSource source) const {
    if (phase_ != GamePhase::Auction || !game_.AuctionActive || game_.CurrentBidder != seat) return false;
    switch (source) {
        case InputSource::LocalHuman:
            return flags_.HumanToBid && KindOf(seat) == PlayerKind::LocalHuman;
        case InputSource::Network:
            return flags_.AwaitingNetworkCall;
        case InputSource::Computer:
            return true;
    }
    return false;
}

bool TableController::DeliverCall(SeatIndex seat, const BidRecord& call, InputSource source) {
    bool applied = false;
    Chain([&] {
        const std::string what = CallText(call);
        if (seat >= kSeatCount) return;
        if (!MayCall(seat, source)) {
            const bool auction = phase_ == GamePhase::Auction && game_.AuctionActive;
            Refuse(msg::kCallRefused, what, seat, auction ? msg::kReasonNotOnTurn : msg::kReasonAuctionOver);
            return;
        }
        if (const CallVerdict verdict = CheckCall(game_.Auction, call); verdict != CallVerdict::Legal) {
            Refuse(msg::kCallRefused, what, seat, ReasonOf(verdict));
            return;
        }
        bidBuffer_ = call;
        if (bidBuffer_.Explanation.size() > BidRecord::kExplanationCapacity) {
            bidBuffer_.Explanation.resize(BidRecord::kExplanationCapacity);
        }
        if (source != InputSource::Network) Send(kMsgCall, EncodeRecord(bidBuffer_));
        applied = true;
        ApplyBid();
    });
    return applied;
}

bool TableController::ComputeBid() {
    if (phase_ != GamePhase::Auction || !game_.CurrentBidder) return false;
    const SeatIndex seat = *game_.CurrentBidder;
    const uint8_t count = game_.Auction.Count;
    try {
        ports_.Computer.ComputerBid(game_);
    } catch (const std::exception& error) {
        game_.Auction.Count = count;
        ReportComputerFailure(seat, error.what());
        return false;
    }
    game_.AuctionActive = true;
    if (game_.Auction.Count != count + 1) {
        game_.Auction.Count = count;
        ReportComputerFailure(seat, MessageText(msg::kReasonNotACall));
        return false;
    }
    bidBuffer_ = game_.Auction.Calls[count];
    game_.Auction.Count = count;
    return true;
}

void TableController::ChooseComputerBid() {
    Chain([&] {
        if (!ComputeBid() || flags_.HintRequested) return;
        const BidRecord call = bidBuffer_;
        DeliverCall(*game_.CurrentBidder, call, InputSource::Computer);
    });
}

void TableController::ApplyBid() {
    Chain([&] {
        menus_.Hint = false;
        if (phase_ != GamePhase::Auction) return;
        if (bidBuffer_.Level > 7) bidBuffer_.Level = 0;
        const SeatIndex caller = game_.CurrentBidder.value_or(kSouth);
        if (!AppendBid(bidBuffer_, game_.Auction)) return;
        flags_.HumanToBid = flags_.AwaitingNetworkCall = false;
        Advance();
        const uint64_t mark = epoch_;
        const int voice = VoiceNumber(caller, ports_.Persons.PictureOfPerson(game_.Seats[caller].PersonId));
        ports_.View.FillBiddingHistory();
        PlaySoundFile(CallSoundName(voice, bidBuffer_), false);
        if (Moved(mark)) return;
        CheckAuctionEnd();
    });
}

void TableController::CheckAuctionEnd() {
    Chain([&] {
        if (phase_ != GamePhase::Auction) return;
        game_.CurrentBidder = NextSeat(game_.CurrentBidder);
        const uint64_t mark = epoch_;
        ports_.View.ProcessPendingEvents();
        if (Moved(mark) || phase_ != GamePhase::Auction) return;
        switch (AuctionOutcomeOf(game_.Auction)) {
            case AuctionOutcome::PassedOut: {
                ports_.View.FillBiddingHistory();
                BoxText box{MessageText(msg::kAuctionTitle)};
                box.Lines[1] = MessageText(msg::kAllPassed);
                box.Lines[3] = MessageText(msg::kNextDealTitle);
                ports_.Dialogs.Inform(box);
                if (Moved(mark)) return;
                game_.Auction.Count = 0;
                game_.Dealer = NextSeat(game_.Dealer);
                Post(Step::StartNextDeal);
                break;
            }
            case AuctionOutcome::Ended:
                ports_.View.FillBiddingHistory();
                UpdateBidBox();
                Post(Step::StartPlay);
                break;
            case AuctionOutcome::Continues:
                Post(Step::NextBiddingTurn);
                break;
        }
    });
}

void TableController::mCOLicytowacClick() {
    Chain([&] {
        if (!menus_.Hint) return;
        if (game_.PlayActive) {
            const std::optional<SeatIndex> mover = game_.ToMove;
            const bool declarerOfComputer = KindOf(mover) != PlayerKind::LocalHuman &&
                                            !flags_.DummyPlaysForComputer && mover == Declarer();
            const bool placed = mover && game_.CurrentTrick.Cards[*mover].Present;
            if (!declarerOfComputer && !flags_.TrickAwaitsCollection && !placed) mCoZagracClick();
            return;
        }
        if (!game_.CurrentBidder || KindOf(game_.CurrentBidder) != PlayerKind::LocalHuman) return;
        const SeatIndex seat = *game_.CurrentBidder;
        const uint64_t mark = epoch_;
        flags_.HintRequested = true;
        const bool computed = ComputeBid();
        flags_.HintRequested = false;
        if (!computed) return;

        BoxText box{MessageText(msg::kBidHintTitle)};
        const BidRecord hint = bidBuffer_;
        const bool bid = IsBid(hint);
        box.Lines[1] =
            FormatTemplate(MessageText(msg::kBidHintText), bid ? std::to_string(hint.Level) : CallText(hint),
                           bid ? StrainNames()[hint.Strain] : std::string());
        box.Lines[3] = hint.Explanation;
        const bool accepted =
            ports_.Dialogs.Choose(box, MessageText(msg::kButtonBid), MessageText(msg::kButtonCancel));
        if (Moved(mark)) return;
        if (accepted) {
            DeliverCall(seat, hint, InputSource::LocalHuman);
        } else {
            bidBuffer_.Explanation.clear();
        }
    });
}

}  // namespace zarna
