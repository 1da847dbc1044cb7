#include "game/ui/core/table_displays.h"

#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

int ClockwiseDistance(SeatIndex from, SeatIndex to) { return (to - from + kSeatCount) % kSeatCount; }

int TricksOfSide(const GameState& game, SeatIndex seat) {
    int tricks = 0;
    for (const TrickRecord& trick : game.Tricks.Entries())
        tricks += trick.Winner == seat || trick.Winner == PartnerSeat(seat) ? 1 : 0;
    return tricks;
}

const TPlayerNode* PersonOfSeat(SeatRecord& seat, const TPlayerList& roster, bool networkGame) {
    if (networkGame && seat.PersonId < 0) {
        if (const TPlayerNode* local = roster.At(-seat.PersonId)) seat.PersonId = local->PlayerId();
    }
    switch (seat.Kind) {
        case PlayerKind::LocalHuman:
            return networkGame ? roster.WithPlayerId(seat.PersonId) : roster.At(-seat.PersonId);
        case PlayerKind::NetworkHuman:
            return roster.WithPlayerId(seat.PersonId);
        case PlayerKind::Computer:
        case PlayerKind::Vacant:
            break;
    }
    return nullptr;
}

}  // namespace

PlayerPanels ComputePlayerPanels(GameState& game, GamePhase phase, const TPlayerList& roster,
                                 bool networkGame) {
    if (phase == GamePhase::Seating) game.BottomSeat = kSouth;
    PlayerPanels panels;
    SeatIndex q = game.BottomSeat < kSeatCount ? game.BottomSeat : kSouth;
    for (PlayerPanel& panel : panels.ByPosition) {
        panel.Seat = q;
        if (game.PlayActive && phase != GamePhase::Seating) {
            const int tricks = TricksOfSide(game, q);
            panel.Tricks = std::to_string(tricks);
            if (PartnerSeat(q) == kSouth) panels.TricksNS = "SN : " + panel.Tricks;
            if (PartnerSeat(q) == kWest) panels.TricksWE = "WE : " + panel.Tricks;
        }
        SeatRecord& seat = game.Seats[q];
        if (seat.Kind == PlayerKind::Computer) {
            panel.Name = MessageText(msg::kComputerNick);
            panel.Picture = PanelPicture::Computer;
        } else if (const TPlayerNode* person = PersonOfSeat(seat, roster, networkGame)) {
            panel.Name = person->Nick;
            panel.Picture = PanelPicture::Person;
            panel.PictureNumber = person->Picture;
        } else {
            seat.Kind = PlayerKind::Vacant;
            panel.Name = "???";
            panel.Picture = PanelPicture::Question;
            panels.SomeoneMissing = true;
        }
        q = NextSeat(q);
    }
    return panels;
}

std::optional<int> TurnFrame(const GameState& game) {
    std::optional<SeatIndex> onTurn;
    if (game.AuctionActive) {
        onTurn = game.CurrentBidder;
    } else if (game.PlayActive) {
        onTurn = game.ToMove;
    }
    if (!onTurn || *onTurn >= kSeatCount) return std::nullopt;
    return 2 * ClockwiseDistance(game.BottomSeat, *onTurn);
}

std::string CallCode(const BidRecord& call) {
    std::string code = IsBid(call) ? std::string{'#', char('0' + call.Level)} : std::string("#8");
    code += char('0' + call.Strain);
    return code;
}

HistoryCell CellOfCall(std::optional<SeatIndex> dealer, int callIndex) {
    const int slot = (dealer && *dealer < kSeatCount ? *dealer : kSouth) + callIndex;
    return {slot % kSeatCount, 1 + slot / kSeatCount};
}

std::vector<std::array<std::string, kSeatCount>> BiddingHistoryCells(const GameState& game) {
    std::vector<std::array<std::string, kSeatCount>> cells(kBiddingHistoryRows - 1);
    const std::span<const BidRecord> calls = game.Auction.Entries();
    for (size_t i = 0; i < calls.size(); ++i) {
        const HistoryCell cell = CellOfCall(game.Dealer, int(i));
        if (cell.Row < kBiddingHistoryRows) cells[cell.Row - 1][cell.Col] = CallCode(calls[i]);
    }
    return cells;
}

int UndoCallNumberAt(int col, int visibleRow, int topRow, const std::array<bool, 3>& emptyFirstRow) {
    int number = col + 4 * topRow + 4 * visibleRow - 7;
    for (bool empty : emptyFirstRow) {
        if (!empty) break;
        --number;
    }
    return number;
}

std::string ContractLabel(const GameState& game) {
    const std::string doubling = game.ContractRedoubled ? "RDBL" : game.ContractDoubled ? "DBL" : "";
    const std::string strain = game.Trump <= kNoTrump ? StrainNames()[game.Trump] : std::string();
    return FormatTemplate(MessageText(msg::kContractText), std::to_string(game.ContractLevel), strain,
                          doubling);
}

std::optional<PlayedCell> PlayHistoryCell(const GameState& game, int col, int row) {
    if (col < 0 || col >= kSeatCount || row < 1 || row > game.Tricks.Count || row > TrickList::kCapacity)
        return std::nullopt;
    const TrickRecord& trick = game.Tricks.Tricks[row - 1];
    return PlayedCell{trick.Cards[col], trick.Leader == col, trick.Winner == col};
}

}  // namespace zarna
