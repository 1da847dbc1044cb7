#include "game/ui/core/phase_layouts.h"

namespace zarna {
namespace {

// R: the right edge of the flat table area.
int32_t TableAreaRight(const TableGeometry& table) {
    return table.Scale().ScaleX(2 * table.Card().Height + table.SideLength());
}

Bounds RoseSize(const ScreenScale& s) { return {0, 0, s.ScaleX(120), s.ScaleY(120)}; }

Bounds PerspectiveRose(const LayoutFrame& frame) {
    Bounds rose = RoseSize(frame.Table.Scale());
    rose.Left = frame.PanelWidth + 10;
    rose.Top = frame.PanelHeight + 10;
    return rose;
}

ItemState On(bool enabled) { return {enabled, std::nullopt}; }
ItemState OnChecked(bool enabled, bool checked) { return {enabled, checked}; }

// The items every layout sets the same way.
PhaseMenus CommonMenus(const MenuContext& c) {
    PhaseMenus m;
    m.Nowa = On(!c.Net || c.Host);
    m.Wczytaj = On(!c.Net);
    m.Zapisz = On(c.GameFileNamed && !c.Net);
    m.ZapiszJako = On(!c.DealerPending && !c.Net);
    m.Wynik = On(!c.HistoryEmpty);
    return m;
}

void RevealItems(PhaseMenus& m, bool enabled) {
    m.RevealCards = On(enabled);
    m.Uatwienia = On(enabled);
}

}  // namespace

LobbyBounds LobbyLayoutBounds(const LayoutFrame& frame, int32_t playersHeight) {
    const ScreenScale& s = frame.Table.Scale();
    Bounds rose = RoseSize(s);
    rose.Left = (s.ScreenWidth() - rose.Width) / 2;
    rose.Top = (s.ScreenHeight() - rose.Height) / 2 + 20 + frame.PanelHeight;
    return {rose, {5, 5, s.ScreenWidth() - 15, playersHeight}};
}

BiddingBounds BiddingLayoutBounds(const LayoutFrame& frame) {
    const TableGeometry& t = frame.Table;
    const ScreenScale& s = t.Scale();
    const int32_t cw = t.ClientWidth(), ch = t.ClientHeight();
    BiddingBounds b;
    if (t.View3D()) {
        b.Rose = PerspectiveRose(frame);
        b.BiddingHistory = {cw - s.ScaleX(250) - 4, 2, s.ScaleX(250), s.ScaleY(200)};
        b.BidBox = {b.BiddingHistory.Left - s.ScaleX(230) - 2, 2, s.ScaleX(230), s.ScaleY(200)};
        return b;
    }
    const int32_t middle = (t.SideLength() - 120) / 2 + t.Card().Height;
    b.Rose = RoseSize(s);
    b.Rose.Left = s.ScaleX(middle) + 20;
    b.Rose.Top = s.ScaleY(middle) + 20;
    const int32_t right = TableAreaRight(t);
    b.BiddingHistory = {right + 35, 10, cw - right - 40, ch - s.ScaleY(230) - 20};
    b.BidBox = {b.BiddingHistory.Left, ch - s.ScaleY(230) - 5, b.BiddingHistory.Width, s.ScaleY(230)};
    return b;
}

PlayBounds PlayLayoutBounds(const LayoutFrame& frame) {
    const TableGeometry& t = frame.Table;
    const ScreenScale& s = t.Scale();
    const int32_t cw = t.ClientWidth(), ch = t.ClientHeight();
    PlayBounds b;
    if (t.View3D()) {
        b.Rose = PerspectiveRose(frame);
        b.PlayHistory = {cw - s.ScaleX(250) - 2, 2, s.ScaleX(250), s.ScaleY(180)};
    } else {
        b.Rose = RoseSize(s);
        b.Rose.Left = cw - b.Rose.Width - frame.PanelWidth - 10;
        b.Rose.Top = ch - b.Rose.Height - frame.PanelHeight - 10;
        const int32_t right = TableAreaRight(t);
        b.PlayHistory = {right + 35, 2, cw - right - 40, s.ScaleY(180)};
    }
    const Bounds& play = b.PlayHistory;
    b.BiddingHistory = {play.Left, play.Height + 4, play.Width, ch - 6 - play.Height};
    b.CardsWindow = {cw - s.ScaleX(340), 0, s.ScaleX(340), s.ScaleY(140)};
    return b;
}

ScoreBounds ScoreLayoutBounds(const LayoutFrame& frame) {
    const TableGeometry& t = frame.Table;
    const ScreenScale& s = t.Scale();
    const int32_t cw = t.ClientWidth(), ch = t.ClientHeight();
    const int32_t card = t.Card().Height, side = t.SideLength();
    ScoreBounds b;
    b.PlayHistory = {2, 2, s.ScaleX(250), s.ScaleY(180)};
    if (!t.View3D()) {
        b.PlayHistory.Left = TableAreaRight(t) + 35;
        b.PlayHistory.Width = cw - TableAreaRight(t) - 40;
    }
    b.BiddingHistory = {b.PlayHistory.Left, s.ScaleY(180) + 4, b.PlayHistory.Width, ch - s.ScaleY(180) - 6};
    b.Rose = RoseSize(s);
    b.Rose.Left = cw - frame.PanelWidth - b.Rose.Width - 10;
    b.Rose.Top = t.View3D() ? frame.PanelHeight + 10 : ch - frame.PanelHeight - b.Rose.Height - 10;
    b.ScoreSheet = {0, 0, s.ScaleX(card + side), s.ScaleY(side)};
    if (t.View3D()) {
        b.ScoreSheet.Left = (cw - b.ScoreSheet.Width) / 2;
        b.ScoreSheet.Top = ch - 15 - b.ScoreSheet.Height;
    } else {
        b.ScoreSheet.Left = s.ScaleY(card) / 2 + 20;
        b.ScoreSheet.Top = s.ScaleY(card) + 20;
    }
    return b;
}

Bounds CentredScoreSheetBounds(const LayoutFrame& frame) {
    Bounds sheet = ScoreLayoutBounds(frame).ScoreSheet;
    sheet.Left = (frame.Table.ClientWidth() - sheet.Width) / 2;
    sheet.Top = (frame.Table.ClientHeight() - sheet.Height) / 2;
    return sheet;
}

PhaseMenus LobbyMenus(const MenuContext& c, bool startButtonVisible) {
    PhaseMenus m = CommonMenus(c);
    m.Rozpocznij = On(startButtonVisible);
    m.RozpocznijCaption = c.DealerPending ? StartCaption::Start : StartCaption::Continue;
    m.Sieciowa = On(!(c.AuctionActive || c.PlayActive) || c.Net);
    m.SieciowaCaption = c.Net ? NetworkCaption::Leave : NetworkCaption::Connect;
    m.DodajGracza = On(!c.Net);
    m.Cof = On(false);
    RevealItems(m, false);
    m.Konwencja = On(true);
    m.HstLicytacji = OnChecked(false, false);
    m.HstRozgrywki = OnChecked(false, false);
    m.Gracze = OnChecked(true, true);
    m.Licytuj = m.ROzegraj = m.Biore = m.CoLicytowac = On(false);
    return m;
}

PhaseMenus BiddingMenus(const MenuContext& c) {
    PhaseMenus m = CommonMenus(c);
    m.Rozpocznij = On(false);
    m.DodajGracza = On(false);
    RevealItems(m, !c.SharedScreen && !c.Net);
    m.Konwencja = On(!c.Net);
    m.DoLicytacji = On(true);
    m.DoRozgrywki = On(false);
    m.HstLicytacji = OnChecked(true, true);
    m.HstRozgrywki = OnChecked(false, false);
    m.Gracze = OnChecked(true, false);  // the layout hides the players window
    m.Licytuj = On(!c.Net && !c.SharedScreen && c.Human);
    m.ROzegraj = m.Biore = On(false);
    m.CoLicytowacCaption = HintCaption::Call;
    return m;
}

PhaseMenus PlayMenus(const MenuContext& c, bool biddingHistoryShown, bool playHistoryShown,
                     bool playersShown) {
    PhaseMenus m = CommonMenus(c);
    m.Rozpocznij = On(false);
    m.DodajGracza = On(false);
    m.Cof = On(true);
    RevealItems(m, !c.SharedScreen && !c.Net);
    m.Konwencja = On(c.Human || !c.Net);
    m.DoLicytacji = m.DoRozgrywki = On(true);
    m.HstLicytacji = OnChecked(true, biddingHistoryShown);
    m.HstRozgrywki = OnChecked(true, playHistoryShown);
    m.Gracze = OnChecked(true, playersShown);
    m.CoLicytowacCaption = HintCaption::Card;
    return m;
}

PhaseMenus ScoreMenus(const MenuContext& c, bool biddingHistoryShown, bool playHistoryShown,
                      bool playersShown) {
    PhaseMenus m = CommonMenus(c);
    m.Rozpocznij = On(false);
    m.Sieciowa = On(c.Net);
    m.DodajGracza = On(false);
    m.Cof = On(true);
    m.Wynik = On(false);
    RevealItems(m, false);
    m.Konwencja = On(c.Human || !c.Net);
    m.DoLicytacji = m.DoRozgrywki = On(true);
    m.HstLicytacji = OnChecked(true, biddingHistoryShown);
    m.HstRozgrywki = OnChecked(true, playHistoryShown);
    m.Gracze = OnChecked(true, playersShown);
    m.Licytuj = m.ROzegraj = m.Biore = m.CoLicytowac = On(false);
    return m;
}

RevealMenus RevealMenuStates(const GameState& game, const std::array<bool, kSeatCount>& revealedSeats) {
    RevealMenus m;
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
        const PlayerKind kind = game.Seats[seat].Kind;
        const bool mayChange = kind != PlayerKind::LocalHuman && game.Dummy != seat;
        m.Reveal[seat] = mayChange && !revealedSeats[seat];
        m.Cover[seat] = mayChange && revealedSeats[seat];
        m.RevealAll = m.RevealAll || m.Reveal[seat];
        m.CoverAll = m.CoverAll || m.Cover[seat];
        m.Submenus = m.Submenus || kind != PlayerKind::Computer;
    }
    return m;
}

}  // namespace zarna
