// Where the main window puts its floating windows in the seating phase, the auction and the play, and
// which menu items each of these phases enables, checks or names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/logic/uZarna.h"
#include "game/ui/core/table_geometry.h"

namespace zarna {

// Left, top, width, height in pixels of the window.
struct Bounds {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Bounds&) const = default;
};

// The table the windows are laid out around, and the size of a player panel.
struct LayoutFrame {
    TableGeometry Table;
    int32_t PanelWidth = 0, PanelHeight = 0;
};

struct LobbyBounds {
    Bounds Rose, Players;
};
struct BiddingBounds {
    Bounds Rose, BiddingHistory, BidBox;
};
struct PlayBounds {
    Bounds Rose, PlayHistory, BiddingHistory, CardsWindow;
};
struct ScoreBounds {
    Bounds Rose, PlayHistory, BiddingHistory, ScoreSheet;
};

// The players window keeps its height.
LobbyBounds LobbyLayoutBounds(const LayoutFrame& frame, int32_t playersHeight);
BiddingBounds BiddingLayoutBounds(const LayoutFrame& frame);
PlayBounds PlayLayoutBounds(const LayoutFrame& frame);
// The score phase; the bidding history is then collapsed to its header.
ScoreBounds ScoreLayoutBounds(const LayoutFrame& frame);
// The score sheet opened on demand: its size in the score phase, centred in the window.
Bounds CentredScoreSheetBounds(const LayoutFrame& frame);

// What the menu states depend on.
struct MenuContext {
    bool Net = false;    // a network game is open at this station
    bool Host = false;   // this station created it
    bool Human = false;  // some seat is a local human
    bool SharedScreen = false;
    bool AuctionActive = false;
    bool PlayActive = false;
    bool DealerPending = false;
    bool GameFileNamed = false;
    bool HistoryEmpty = true;
};

// An item the layout leaves alone has no value.
struct ItemState {
    std::optional<bool> Enabled, Checked;
    bool operator==(const ItemState&) const = default;
};

enum class StartCaption { Start, Continue };   // "&Rozpocznij", "Ko&ntynuj"
enum class NetworkCaption { Connect, Leave };  // "Połączenie &sieciowe", "&Wyjdź z gry"
enum class HintCaption { Call, Card };         // "Co &zalicytować", "Co &zagrać"

struct PhaseMenus {
    ItemState Nowa, Rozpocznij, Sieciowa, Wczytaj, Zapisz, ZapiszJako, DodajGracza, Cof, Wynik;
    ItemState RevealCards;  // mOdkryjKarty and mZakryjKarty
    ItemState Uatwienia, Konwencja, DoLicytacji, DoRozgrywki, HstLicytacji, HstRozgrywki, Gracze;
    ItemState Licytuj, ROzegraj, Biore, CoLicytowac;
    std::optional<StartCaption> RozpocznijCaption;
    std::optional<NetworkCaption> SieciowaCaption;
    std::optional<HintCaption> CoLicytowacCaption;  // the item is shown with it
};

PhaseMenus LobbyMenus(const MenuContext& context, bool startButtonVisible);
PhaseMenus BiddingMenus(const MenuContext& context);
// The history and players items are checked as their windows are shown. The automatic-play,
// automatic-bidding and claim items belong to the deal's first entry into the play (TurnMenus).
PhaseMenus PlayMenus(const MenuContext& context, bool biddingHistoryShown, bool playHistoryShown,
                     bool playersShown);
// After a scored deal: the undo items lead back into the deal; the hints, reveals and automatic play are
// off.
PhaseMenus ScoreMenus(const MenuContext& context, bool biddingHistoryShown, bool playHistoryShown,
                      bool playersShown);

// The "Odkryj karty" and "Zakryj karty" items by seat (S, W, N, E), set anew by every paint of the table.
struct RevealMenus {
    std::array<bool, kSeatCount> Reveal{}, Cover{};
    bool RevealAll = false, CoverAll = false;
    bool Submenus = false;
    bool operator==(const RevealMenus&) const = default;
};
RevealMenus RevealMenuStates(const GameState& game, const std::array<bool, kSeatCount>& revealedSeats);

}  // namespace zarna
