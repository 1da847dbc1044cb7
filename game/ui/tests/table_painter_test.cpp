#include "game/ui/table_painter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/components/tests/qt_test_support.h"
#include "game/ui/core/view_settings.h"
#include "game/ui/tests/synthetic_cards.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

const QColor kCloth(60, 60, 60);
const TableColours kColours{QColor(0, 192, 0), QColor(250, 10, 10), QColor(10, 250, 10)};
const QColor kNavy(0, 0, 128);
const QColor kPlaceholder(236, 236, 236);

// Seat s holds every card whose number suit * 13 + rank leaves s modulo 4: all four suits each.
void DealInTurn(GameState& game) {
    for (SeatRecord& seat : game.Seats) seat.Hand.Count = 0;
    for (int number = 0; number < 52; ++number)
        AddCard({uint8_t(number / 13), uint8_t(number % 13)}, game.Seats[number % 4].Hand);
}

class TablePaint : public QtWidgetTest {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("zarna-paint-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        WriteSyntheticCards(folder_);
        game_.Seats[kSouth].Kind = PlayerKind::LocalHuman;
        DealInTurn(game_);
        cloth_ = QImage(64, 48, QImage::Format_RGB32);
        cloth_.fill(kCloth);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> Load() { return images_.LoadCardImages(folder_); }

    QImage Paint(bool view3D, const TableViewState& view) {
        geometry_ = std::make_unique<TableGeometry>(ScreenScale(1024, 768), 1024, 740, view3D);
        TablePainter painter(images_, *geometry_, kColours, "Kliknij !");
        QImage buffer;
        painter.PrepareBackBuffer(buffer, game_, view, cloth_);
        return buffer;
    }

    QPoint Pixel(int32_t x, int32_t y) const {
        return {geometry_->Scale().ScaleX(x), geometry_->Scale().ScaleY(y)};
    }
    QColor At(const QImage& image, QPoint p) const { return image.pixelColor(p); }

    // A point of card n that the next card leaves uncovered: near its left edge at the bottom and top,
    // near its lower edge on the left (that hand runs upwards), near its upper edge on the right.
    QPoint VisiblePoint(int position, int n, bool gaps) {
        CardList& hand = game_.Seats[SeatAtPosition(game_, position)].Hand;
        const RefRect r = geometry_->CardRectInHand(position, hand, n, gaps);
        const QPoint topLeft = Pixel(r.X1, r.Y1), bottomRight = Pixel(r.X2, r.Y2);
        const int middleX = (topLeft.x() + bottomRight.x()) / 2,
                  middleY = (topLeft.y() + bottomRight.y()) / 2;
        if (geometry_->View3D() || position == kBottomPosition || position == kTopPosition)
            return {topLeft.x() + 5, middleY};
        if (position == kLeftPosition) return {middleX, bottomRight.y() - 6};
        return {middleX, topLeft.y() + 5};
    }
    QColor FaceOf(const CardEntry& card, int variant, int faceSet = 1) const {
        return FaceColour(*FaceSlot(faceSet, card.Rank + 2, PictureSuit(card.Suit)), variant);
    }

    fs::path folder_;
    GameState game_;
    CardImages images_;
    QImage cloth_;
    std::unique_ptr<TableGeometry> geometry_;
};

TableViewState Auction() {
    TableViewState view;
    view.Phase = GamePhase::Auction;
    view.FaceUp = {true, false, false, false};
    return view;
}

TEST_F(TablePaint, EachCardWhereItLiesFaceUpOrDownInTheFlatView) {
    ASSERT_TRUE(Load().empty());
    const QImage image = Paint(false, Auction());
    ASSERT_EQ(image.size(), QSize(1025, 741));
    const CardList& south = game_.Seats[kSouth].Hand;
    for (int n = 1; n <= south.Count; ++n)
        EXPECT_EQ(At(image, VisiblePoint(kBottomPosition, n, true)), FaceOf(south.Cards[n - 1], 1))
            << "card " << n;
    for (int n : {1, 7, 13}) {
        EXPECT_EQ(At(image, VisiblePoint(kLeftPosition, n, false)), BackColour(1, 2)) << "left " << n;
        EXPECT_EQ(At(image, VisiblePoint(kTopPosition, n, false)), BackColour(1, 1)) << "top " << n;
        EXPECT_EQ(At(image, VisiblePoint(kRightPosition, n, false)), BackColour(1, 3)) << "right " << n;
    }
    const RefRect table = geometry_->FlatTableRect();
    EXPECT_EQ(At(image, {(table.X1 + table.X2) / 2, (table.Y1 + table.Y2) / 2}), kColours.Table);
    EXPECT_EQ(At(image, {table.X1, table.Y1}), QColor(Qt::black));
    EXPECT_EQ(At(image, {1000, 700}), kCloth);
}

TEST_F(TablePaint, TheDummyFaceUpAndFramedAndTheTrickInThePerspectiveView) {
    ASSERT_TRUE(Load().empty());
    game_.PlayActive = true;
    game_.Dummy = kNorth;
    game_.ToMove = kEast;
    game_.CurrentTrick.Cards[kWest] = {kHearts, kKing, 1};
    game_.CurrentTrick.Cards[kNorth] = {kClubs, 4, 1};
    TableViewState view;
    view.Phase = GamePhase::Play;
    view.FaceUp = {true, false, true, false};
    const QImage image = Paint(true, view);
    ASSERT_EQ(game_.Seats[kNorth].ScreenPos, 3);

    const CardList& north = game_.Seats[kNorth].Hand;
    for (int n = 1; n <= north.Count; ++n)
        EXPECT_EQ(At(image, VisiblePoint(kTopPosition, n, true)), FaceOf(north.Cards[n - 1], 1))
            << "card " << n;
    EXPECT_EQ(At(image, VisiblePoint(kLeftPosition, 4, false)), BackColour(1, 1));  // upright in this view
    CardList& hand = game_.Seats[kNorth].Hand;
    const RefRect last = geometry_->CardRectInHand(kTopPosition, hand, hand.Count, true);
    EXPECT_EQ(At(image, Pixel(last.X1, last.Y1)), kColours.FrameOuter);
    EXPECT_EQ(At(image, Pixel(last.X1, last.Y1) + QPoint(1, 1)), kColours.FrameInner);

    // near its upper edge: the bottom hand stands in front of the near trick card
    auto middle = [&](int position) {
        const RefRect r = geometry_->TrickCardRect(position);
        return Pixel((r.X1 + r.X2) / 2, r.Y1) + QPoint(0, 8);
    };
    EXPECT_EQ(At(image, middle(kLeftPosition)), FaceOf({kHearts, kKing}, 2));
    EXPECT_EQ(At(image, middle(kTopPosition)), FaceOf({kClubs, 4}, 1));
    EXPECT_EQ(At(image, middle(kBottomPosition)), kColours.Table);  // no card there yet
    EXPECT_EQ(At(image, middle(kRightPosition)), kColours.Table);
    // the table's front edge, left of the bottom hand, in the table's own colour
    EXPECT_EQ(At(image, Pixel(160, 487)), kColours.Table);

    // before the opening lead the dummy's frame is the plain one
    view.Phase = GamePhase::PlayBeforeLead;
    const QImage before = Paint(true, view);
    EXPECT_EQ(At(before, Pixel(last.X1, last.Y1)), kNavy);
}

TEST_F(TablePaint, ARevealedSeatIsShownFaceUpWhereverItSits) {
    ASSERT_TRUE(Load().empty());
    TableViewState view = Auction();
    view.RevealedSeats[kEast] = true;
    const QImage image = Paint(false, view);
    ASSERT_EQ(game_.Seats[kEast].ScreenPos, 4);
    const CardList& east = game_.Seats[kEast].Hand;
    for (int n : {1, 13})
        EXPECT_EQ(At(image, VisiblePoint(kRightPosition, n, true)), FaceOf(east.Cards[n - 1], 3))
            << "card " << n;
    EXPECT_EQ(At(image, VisiblePoint(kLeftPosition, 1, false)), BackColour(1, 2));
}

TEST_F(TablePaint, BeforeTheAuctionOnlyTheClothIsDrawn) {
    ASSERT_TRUE(Load().empty());
    TableViewState view = Auction();
    view.Phase = GamePhase::Seating;
    const QImage image = Paint(false, view);
    EXPECT_EQ(At(image, VisiblePoint(kBottomPosition, 1, true)), kCloth);
    const RefRect table = geometry_->FlatTableRect();
    EXPECT_EQ(At(image, {(table.X1 + table.X2) / 2, (table.Y1 + table.Y2) / 2}), kCloth);
    // the table painted on its own still assigns the screen positions
    TablePainter painter(images_, *geometry_, kColours, "Kliknij !");
    QImage buffer = image;
    painter.PaintTable(buffer, game_, view);
    EXPECT_EQ(game_.Seats[kSouth].ScreenPos, 1);
    EXPECT_EQ(buffer, image);
}

TEST_F(TablePaint, TheAuctionHasNoDummy) {
    ASSERT_TRUE(Load().empty());
    game_.Dummy = kNorth;
    Paint(false, Auction());
    EXPECT_FALSE(game_.Dummy);
}

TEST_F(TablePaint, FaceSetsChangeTheCourtCardsOnlyAndBacksTheirPicture) {
    ASSERT_TRUE(Load().empty());
    game_.Seats[kSouth].Hand.Count = 0;
    for (uint8_t rank : {kQueen, kTen}) AddCard({kSpades, rank}, game_.Seats[kSouth].Hand);
    TableViewState view = Auction();
    view.FaceSet = 3;
    view.BackSet = 2;
    const QImage image = Paint(false, view);
    EXPECT_EQ(At(image, VisiblePoint(kBottomPosition, 1, true)), FaceColour(65, 1));  // the queen of set 3
    EXPECT_EQ(At(image, VisiblePoint(kBottomPosition, 2, true)), FaceColour(8, 1));   // the ten of set 1
    EXPECT_EQ(At(image, VisiblePoint(kTopPosition, 1, false)), BackColour(2, 1));
}

TEST_F(TablePaint, AMissingOrUnreadablePictureIsAPlaceholderNeverAnotherCard) {
    fs::remove(folder_ / "DANE" / "KARTY" / "12141.bmp");              // the ace of hearts, upright
    std::ofstream(folder_ / "DANE" / "KARTY" / "11141.bmp") << "BM?";  // the ace of spades, damaged
    EXPECT_EQ(Load(), (std::vector<std::string>{"DANE\\KARTY\\11141.bmp", "DANE\\KARTY\\12141.bmp"}));
    game_.Seats[kSouth].Hand.Count = 0;
    for (CardEntry card : {CardEntry{kHearts, kAce}, CardEntry{kHearts, kKing}, CardEntry{kSpades, kAce}})
        AddCard(card, game_.Seats[kSouth].Hand);
    const QImage image = Paint(false, Auction());
    EXPECT_EQ(At(image, VisiblePoint(kBottomPosition, 1, true)), kPlaceholder);
    EXPECT_EQ(At(image, VisiblePoint(kBottomPosition, 2, true)), FaceOf({kHearts, kKing}, 1));
    EXPECT_EQ(At(image, VisiblePoint(kBottomPosition, 3, true)), kPlaceholder);
}

TEST_F(TablePaint, TheTrickWaitingForAClickIsAnnouncedOnTheTable) {
    ASSERT_TRUE(Load().empty());
    auto darkPixels = [&](bool waiting) {
        TableViewState view = Auction();
        view.TrickAwaitsCollection = waiting;
        const QImage image = Paint(false, view);
        const RefRect table = geometry_->FlatTableRect();
        const QPoint centre((table.X1 + table.X2) / 2, (table.Y1 + table.Y2) / 2);
        int dark = 0;
        for (int y = centre.y() - 12; y <= centre.y() + 12; ++y)
            for (int x = centre.x() - 40; x <= centre.x() + 40; ++x)
                dark += image.pixelColor(x, y).value() < 60;
        return dark;
    };
    EXPECT_EQ(darkPixels(false), 0);
    EXPECT_GT(darkPixels(true), 20);
}

}  // namespace
}  // namespace zarna

namespace zarna {
namespace {

// A deal in the play with the program's own pictures and colours: the second trick under way, the
// dummy N face up, the declarer S at the bottom.
class DealPictures : public QtWidgetTest {
  protected:
    void SetUp() override {
        const fs::path program(ZARNA_PROGRAM_DIR);
        if (!fs::exists(program / "DANE" / "KARTY")) GTEST_SKIP() << "the build has drawn no pictures";
        ASSERT_TRUE(images_.LoadCardImages(program).empty());
        std::ifstream file(program / "view.cfg", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        view_ = ParseViewSettings(bytes).Settings;

        game_.Seats[kSouth].Kind = PlayerKind::LocalHuman;
        Random random(2024);
        DealHands(game_, random);
        game_.PlayActive = true;
        game_.Dummy = kNorth;
        game_.Trump = kSpades;
        for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) {
            SortHand(game_.Seats[seat].Hand);
            RemoveCardAt(1, game_.Seats[seat].Hand);  // the first trick
        }
        for (SeatIndex seat : {kWest, kNorth}) {  // W led, N followed
            CardList& hand = game_.Seats[seat].Hand;
            CardEntry card = hand.Cards[hand.Count - 1];
            RemoveCardAt(hand.Count, hand);
            card.Present = 1;
            game_.CurrentTrick.Cards[seat] = card;
        }
        game_.Tricks.Count = 1;
        game_.ToMove = kEast;
    }

    // A maximised window: the display less the menu bar.
    QImage Paint(QSize display, bool view3D, int colourSet, bool faceUpAll = false) {
        const TableGeometry geometry(ScreenScale(display.width(), display.height()), display.width(),
                                     display.height() - 28, view3D, {}, images_.UprightSize());
        auto colour = [&](const ColourTable& table) {
            const Rgb rgb = ColourOfSet(table, colourSet);
            return QColor(rgb.R, rgb.G, rgb.B);
        };
        const TableColours colours{colour(view_.TableColours), colour(view_.CardFrameOuterColours),
                                   colour(view_.CardFrameInnerColours)};
        QImage cloth(QString::fromStdString(
            (fs::path(ZARNA_PROGRAM_DIR) / "DANE" / "ZESTAWY" / std::to_string(colourSet) / "TLA" / "t11.bmp")
                .string()));
        TableViewState view;
        view.Phase = GamePhase::Play;
        view.FaceUp = {true, false, true, false};
        if (faceUpAll) view.FaceUp = {true, true, true, true};
        view.FaceSet = uint8_t(colourSet == 1 ? 1 : 3);
        view.BackSet = uint8_t(colourSet == 1 ? 1 : 2);
        const TablePainter painter(images_, geometry, colours, "Kliknij !");
        QImage buffer;
        painter.PrepareBackBuffer(buffer, game_, view, cloth);
        return buffer;
    }

    CardImages images_;
    ViewSettings view_;
    GameState game_;
};

TEST_F(DealPictures, Screenshots) {
    for (int colourSet : {1, 3}) {
        for (bool view3D : {false, true}) {
            const QString name = QString("table_%1_set%2").arg(view3D ? "3d" : "2d").arg(colourSet);
            EXPECT_FALSE(QImage(SaveScreenshot(Paint({1024, 768}, view3D, colourSet), name)).isNull());
        }
    }
    SaveScreenshot(Paint({1024, 768}, false, 2, true), "table_2d_set2_open");
    SaveScreenshot(Paint({1920, 1080}, false, 1), "table_2d_wide");
    SaveScreenshot(Paint({1920, 1080}, true, 1), "table_3d_wide");
}

}  // namespace
}  // namespace zarna
