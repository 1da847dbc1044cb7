#include "game/ui/core/phase_layouts.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

// A player panel is 48 x 61 reference units.
LayoutFrame FrameOf(int32_t screenWidth, int32_t screenHeight, int32_t clientWidth, int32_t clientHeight,
                    bool view3D) {
    const ScreenScale scale(screenWidth, screenHeight);
    return {TableGeometry(scale, clientWidth, clientHeight, view3D), scale.ScaleX(48), scale.ScaleY(61)};
}

struct SizeCase {
    const char* what;
    int32_t screenWidth, screenHeight, clientWidth, clientHeight;
};
const SizeCase kSizes[] = {
    {"1024 x 768", 1024, 768, 1024, 740},
    {"800 x 600", 800, 600, 800, 560},
    {"1280 x 1024", 1280, 1024, 1280, 990},
};

TEST(PhaseLayouts, BiddingLayoutForAFewWindowSizes) {
    const BiddingBounds flat[] = {
        {{293, 293, 154, 154}, {735, 10, 284, 426}, {735, 441, 284, 294}},
        {{220, 220, 120, 120}, {555, 10, 240, 310}, {555, 325, 240, 230}},
        {{369, 392, 192, 205}, {926, 10, 349, 577}, {926, 592, 349, 393}},
    };
    const BiddingBounds perspective[] = {
        {{71, 88, 154, 154}, {700, 2, 320, 256}, {404, 2, 294, 256}},
        {{58, 71, 120, 120}, {546, 2, 250, 200}, {314, 2, 230, 200}},
        {{87, 114, 192, 205}, {876, 2, 400, 341}, {506, 2, 368, 341}},
    };
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        const SizeCase& s = kSizes[i];
        for (bool view3D : {false, true}) {
            const BiddingBounds b = BiddingLayoutBounds(
                FrameOf(s.screenWidth, s.screenHeight, s.clientWidth, s.clientHeight, view3D));
            const BiddingBounds& e = view3D ? perspective[i] : flat[i];
            const char* view = view3D ? "perspective" : "flat";
            EXPECT_EQ(b.Rose, e.Rose) << s.what << ' ' << view;
            EXPECT_EQ(b.BiddingHistory, e.BiddingHistory) << s.what << ' ' << view;
            EXPECT_EQ(b.BidBox, e.BidBox) << s.what << ' ' << view;
        }
    }
}

TEST(PhaseLayouts, PlayLayoutForAFewWindowSizes) {
    const PlayBounds flat[] = {
        {{799, 498, 154, 154}, {735, 2, 284, 230}, {735, 234, 284, 504}, {589, 0, 435, 179}},
        {{622, 369, 120, 120}, {555, 2, 240, 180}, {555, 184, 240, 374}, {460, 0, 340, 140}},
        {{1001, 671, 192, 205}, {926, 2, 349, 307}, {926, 311, 349, 677}, {736, 0, 544, 239}},
    };
    const PlayBounds perspective[] = {
        {{71, 88, 154, 154}, {702, 2, 320, 230}, {702, 234, 320, 504}, {589, 0, 435, 179}},
        {{58, 71, 120, 120}, {548, 2, 250, 180}, {548, 184, 250, 374}, {460, 0, 340, 140}},
        {{87, 114, 192, 205}, {878, 2, 400, 307}, {878, 311, 400, 677}, {736, 0, 544, 239}},
    };
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        const SizeCase& s = kSizes[i];
        for (bool view3D : {false, true}) {
            const PlayBounds b = PlayLayoutBounds(
                FrameOf(s.screenWidth, s.screenHeight, s.clientWidth, s.clientHeight, view3D));
            const PlayBounds& e = view3D ? perspective[i] : flat[i];
            const char* view = view3D ? "perspective" : "flat";
            EXPECT_EQ(b.Rose, e.Rose) << s.what << ' ' << view;
            EXPECT_EQ(b.PlayHistory, e.PlayHistory) << s.what << ' ' << view;
            EXPECT_EQ(b.BiddingHistory, e.BiddingHistory) << s.what << ' ' << view;
            EXPECT_EQ(b.CardsWindow, e.CardsWindow) << s.what << ' ' << view;
        }
    }
}

TEST(PhaseLayouts, FlatPlayHistoryEndsFivePixelsShortOfTheWindowEdge) {
    for (const SizeCase& s : kSizes) {
        const PlayBounds b =
            PlayLayoutBounds(FrameOf(s.screenWidth, s.screenHeight, s.clientWidth, s.clientHeight, false));
        EXPECT_EQ(b.PlayHistory.Left + b.PlayHistory.Width, s.clientWidth - 5) << s.what;
    }
}

TEST(PhaseLayouts, ScoreLayoutForTwoWindowSizes) {
    struct Case {
        const char* what;
        const SizeCase& size;
        bool view3D;
        ScoreBounds expected;
        Bounds centred;
    };
    const Case cases[] = {
        {"800 x 600 flat", kSizes[1], false, {{622, 369, 120, 120}, {555, 2, 240, 180}, {555, 184, 240, 374}, {68, 116, 424, 328}},
         {188, 116, 424, 328}},
        {"800 x 600 perspective", kSizes[1], true,
         {{622, 71, 120, 120}, {2, 2, 250, 180}, {2, 184, 250, 374}, {188, 217, 424, 328}}, {188, 116, 424, 328}},
        {"1024 x 768 flat", kSizes[0], false,
         {{799, 498, 154, 154}, {735, 2, 284, 230}, {735, 234, 284, 504}, {81, 143, 577, 454}}, {223, 143, 577, 454}},
        {"1024 x 768 perspective", kSizes[0], true,
         {{799, 88, 154, 154}, {2, 2, 320, 230}, {2, 234, 320, 504}, {223, 271, 577, 454}}, {223, 143, 577, 454}},
    };
    for (const Case& c : cases) {
        const SizeCase& s = c.size;
        const LayoutFrame frame = FrameOf(s.screenWidth, s.screenHeight, s.clientWidth, s.clientHeight, c.view3D);
        const ScoreBounds b = ScoreLayoutBounds(frame);
        EXPECT_EQ(b.Rose, c.expected.Rose) << c.what;
        EXPECT_EQ(b.PlayHistory, c.expected.PlayHistory) << c.what;
        EXPECT_EQ(b.BiddingHistory, c.expected.BiddingHistory) << c.what;
        EXPECT_EQ(b.ScoreSheet, c.expected.ScoreSheet) << c.what;
        EXPECT_EQ(CentredScoreSheetBounds(frame), c.centred) << c.what;
    }
}

TEST(PhaseLayouts, LobbyLayoutUsesTheDisplayNotTheWindow) {
    // a window smaller than its display: the rose stays in the middle of the display
    const LobbyBounds b = LobbyLayoutBounds(FrameOf(1024, 768, 700, 500, false), 140);
    EXPECT_EQ(b.Rose, (Bounds{435, 405, 154, 154}));
    EXPECT_EQ(b.Players, (Bounds{5, 5, 1009, 140}));
}

TEST(PhaseLayouts, LobbyMenus) {
    MenuContext c;
    c.DealerPending = true;
    PhaseMenus m = LobbyMenus(c, true);
    EXPECT_EQ(m.Rozpocznij, (ItemState{true, std::nullopt}));
    EXPECT_EQ(m.RozpocznijCaption, StartCaption::Start);
    EXPECT_EQ(m.SieciowaCaption, NetworkCaption::Connect);
    EXPECT_EQ(m.Sieciowa.Enabled, true);
    EXPECT_EQ(m.ZapiszJako.Enabled, false);  // no dealer drawn yet
    EXPECT_EQ(m.Gracze, (ItemState{true, true}));
    EXPECT_EQ(m.HstLicytacji, (ItemState{false, false}));
    EXPECT_EQ(m.RevealCards.Enabled, false);
    EXPECT_EQ(m.Uatwienia.Enabled, false);
    EXPECT_FALSE(m.DoLicytacji.Enabled);  // left alone

    // a network guest in the middle of a deal, with a vacant seat
    c = {};
    c.Net = true;
    c.PlayActive = true;
    c.GameFileNamed = true;
    c.HistoryEmpty = false;
    m = LobbyMenus(c, false);
    EXPECT_EQ(m.Rozpocznij.Enabled, false);
    EXPECT_EQ(m.RozpocznijCaption, StartCaption::Continue);
    EXPECT_EQ(m.SieciowaCaption, NetworkCaption::Leave);
    EXPECT_EQ(m.Sieciowa.Enabled, true);
    EXPECT_EQ(m.Nowa.Enabled, false);
    EXPECT_EQ(m.Zapisz.Enabled, false);
    EXPECT_EQ(m.DodajGracza.Enabled, false);
    EXPECT_EQ(m.Wynik.Enabled, true);

    c.Net = false;
    m = LobbyMenus(c, true);
    EXPECT_EQ(m.Sieciowa.Enabled, false);  // no network game while a deal is under way
    EXPECT_EQ(m.Zapisz.Enabled, true);
}

TEST(PhaseLayouts, BiddingMenus) {
    MenuContext c;
    c.Human = true;
    PhaseMenus m = BiddingMenus(c);
    EXPECT_EQ(m.Licytuj.Enabled, true);
    EXPECT_EQ(m.RevealCards.Enabled, true);
    EXPECT_EQ(m.Uatwienia.Enabled, true);
    EXPECT_EQ(m.Konwencja.Enabled, true);
    EXPECT_EQ(m.HstLicytacji, (ItemState{true, true}));
    EXPECT_EQ(m.HstRozgrywki, (ItemState{false, false}));
    EXPECT_EQ(m.DoRozgrywki.Enabled, false);
    EXPECT_EQ(m.Rozpocznij.Enabled, false);
    EXPECT_EQ(m.CoLicytowacCaption, HintCaption::Call);
    EXPECT_FALSE(m.Cof.Enabled);       // left to the turn display
    EXPECT_FALSE(m.Sieciowa.Enabled);  // left alone
    EXPECT_FALSE(m.CoLicytowac.Enabled);

    c.SharedScreen = true;
    m = BiddingMenus(c);
    EXPECT_EQ(m.Licytuj.Enabled, false);
    EXPECT_EQ(m.RevealCards.Enabled, false);
    EXPECT_EQ(m.Uatwienia.Enabled, false);

    c = {};
    c.Net = true;
    c.Human = true;
    m = BiddingMenus(c);
    EXPECT_EQ(m.Konwencja.Enabled, false);
    EXPECT_EQ(m.Licytuj.Enabled, false);
}

TEST(PhaseLayouts, PlayMenus) {
    MenuContext c;
    c.Human = true;
    const PhaseMenus m = PlayMenus(c, true, false, false);
    EXPECT_EQ(m.Cof.Enabled, true);
    EXPECT_EQ(m.DoRozgrywki.Enabled, true);
    EXPECT_EQ(m.HstLicytacji, (ItemState{true, true}));
    EXPECT_EQ(m.HstRozgrywki, (ItemState{true, false}));
    EXPECT_EQ(m.Gracze, (ItemState{true, false}));
    EXPECT_EQ(m.CoLicytowacCaption, HintCaption::Card);
    EXPECT_FALSE(m.ROzegraj.Enabled);  // left to the deal's own menu states
    EXPECT_FALSE(m.Biore.Enabled);

    c.Net = true;
    EXPECT_EQ(PlayMenus(c, true, true, false).Konwencja.Enabled, true);  // a local human may look
    c.Human = false;
    const PhaseMenus guest = PlayMenus(c, true, true, false);
    EXPECT_EQ(guest.Konwencja.Enabled, false);
    EXPECT_EQ(guest.RevealCards.Enabled, false);
}

TEST(PhaseLayouts, ScoreMenus) {
    MenuContext c;
    c.Human = true;
    c.HistoryEmpty = false;
    const PhaseMenus m = ScoreMenus(c, true, true, false);
    EXPECT_EQ(m.Cof.Enabled, true);
    EXPECT_EQ(m.DoLicytacji.Enabled, true);
    EXPECT_EQ(m.DoRozgrywki.Enabled, true);
    EXPECT_EQ(m.Wynik.Enabled, false);  // the sheet is open already
    EXPECT_EQ(m.Sieciowa.Enabled, false);
    EXPECT_EQ(m.Uatwienia.Enabled, false);
    EXPECT_EQ(m.Gracze, (ItemState{true, false}));
    for (const ItemState& item : {m.Rozpocznij, m.DodajGracza, m.Licytuj, m.ROzegraj, m.Biore, m.CoLicytowac})
        EXPECT_EQ(item.Enabled, false);

    c.Net = true;
    EXPECT_EQ(ScoreMenus(c, true, true, true).Sieciowa.Enabled, true);
    EXPECT_EQ(ScoreMenus(c, true, true, true).Nowa.Enabled, false);  // only the host starts a new game
    c.Human = false;
    EXPECT_EQ(ScoreMenus(c, true, true, true).Konwencja.Enabled, false);
}

TEST(PhaseLayouts, RevealMenusFollowTheSeatsAndTheDummy) {
    GameState game;
    game.Seats[kSouth].Kind = PlayerKind::LocalHuman;
    game.Dummy = kNorth;
    const RevealMenus m = RevealMenuStates(game, {false, true, false, false});
    EXPECT_EQ(m.Reveal, (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(m.Cover, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_TRUE(m.RevealAll);
    EXPECT_TRUE(m.CoverAll);
    EXPECT_TRUE(m.Submenus);

    GameState computers;
    const RevealMenus c = RevealMenuStates(computers, {true, true, true, true});
    EXPECT_FALSE(c.Submenus);  // four computer seats
    EXPECT_FALSE(c.RevealAll);
    EXPECT_TRUE(c.CoverAll);
}

}  // namespace
}  // namespace zarna
