// A person at S plays a whole rubber against three computer players through the window, as a player
// does: the bid hint asked and its call clicked in the bid box, the play hint asked and its card clicked
// on the table, every trick collected by a click on the table, the score sheet's button pressed. The
// real bidder and card-play engine play the other seats. Screenshots of every phase, in both views and
// two colour sets, on the display this program is built for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <deque>
#include <functional>
#include <set>

#include "game/table/card_rules.h"
#include "game/table/score_sheet.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/uMain.h"
#include "game/ui/uMessage.h"
#include "game/ui/window_shells.h"
#include "platform/cp1250.h"
#include "platform/random.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

// The main window with every other visible window drawn over it where it stands on the screen.
QImage ScreenPicture(TfMain& main) {
    QImage picture = main.grab().toImage();
    QPainter painter(&picture);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &main || !window->isVisible()) continue;
        painter.drawImage(window->geometry().topLeft() - main.geometry().topLeft(), window->grab().toImage());
    }
    return picture;
}

// Answers the game's boxes as they come up: a planned key for each (Return when none is planned), a
// screenshot first where one is asked for. Keeps every box's caption and text.
class BoxDesk {
  public:
    explicit BoxDesk(TfMain& main) : main_(main) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    void Plan(int key, QString screenshot = {}) { planned_.push_back({key, std::move(screenshot)}); }
    std::vector<std::string> Seen;
    // The screenshot's name for a box of this caption that comes up unplanned; empty for none.
    std::function<QString(const QString& caption)> ShotOf = [](const QString&) { return QString(); };

  private:
    void Tick() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == seen_) return;
        seen_ = box;  // one key for each showing
        auto [key, screenshot] = planned_.empty() ? std::pair{int(Qt::Key_Return), QString()} : planned_.front();
        if (!planned_.empty()) planned_.pop_front();
        if (auto* message = qobject_cast<TfMessage*>(box)) {
            if (screenshot.isEmpty()) screenshot = ShotOf(message->pMessage->Caption());
            std::string text = message->pMessage->Caption().toStdString() + ":";
            for (QLabel* line : {message->l1, message->l2, message->l3, message->l4, message->l5})
                if (!line->text().isEmpty()) text.append(" ").append(line->text().toStdString());
            Seen.push_back(text);
        }
        if (!screenshot.isEmpty()) SaveScreenshot(ScreenPicture(main_), screenshot);
        QTimer::singleShot(0, box, [box, key] {
            QTest::keyClick(box, Qt::Key(key));
        });
        QTimer::singleShot(20, [this] { seen_ = nullptr; });
    }

    TfMain& main_;
    QTimer timer_;
    QWidget* seen_ = nullptr;
    std::deque<std::pair<int, QString>> planned_;
};

struct Look {
    const char* name;
    bool view3D;
    int colourSet;
};

class RubberPlaytest : public GameWindowTest, public ::testing::WithParamInterface<Look> {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        fs::copy_file(ZARNA_LEWOMAT, programFolder_ / "liblewomat.so", fs::copy_options::overwrite_existing);
    }

    // "playtest-1024x768-3d-set1-auction"
    QString Name(const char* phase) const {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        return QString("playtest-%1x%2-%3-%4").arg(screen.width()).arg(screen.height()).arg(GetParam().name, phase);
    }
    void Shot(TfMain& main, const char* phase) {
        if (!shots_.insert(phase).second) return;
        QApplication::processEvents();  // the layouts' pending work, as a person would see it
        SaveScreenshot(ScreenPicture(main), Name(phase));
    }

    // The call the bid hint proposes, clicked in the bid box.
    void CallAsHinted(TfMain& main, BoxDesk& boxes) {
        boxes.Plan(Qt::Key_Escape, shots_.count("bid-hint") ? QString() : Name("bid-hint"));
        shots_.insert("bid-hint");
        main.mCoLicytowac->trigger();
        const BidRecord hint = main.Table().BidBuffer();
        const int row = IsBid(hint) ? hint.Level - 1 : 7;
        const int col = IsBid(hint) ? int(hint.Strain) : hint.Strain == kPass ? 1 : hint.Strain == kDouble ? 2 : 3;
        const int calls = main.Game().Auction.Count;
        QTest::mouseClick(main.gOdzywki, Qt::LeftButton, {}, main.gOdzywki->CellRect(col, row).center());
        ASSERT_TRUE(main.Game().Auction.Count > calls || main.Phase() != GamePhase::Auction)
            << "the hinted call was refused by the bid box";
    }

    // The card the play hint proposes, clicked on the table.
    void PlayAsHinted(TfMain& main, BoxDesk& boxes) {
        GameState& game = main.Game();
        boxes.Plan(Qt::Key_Escape);
        main.mCoLicytowac->trigger();
        const CardEntry hint = main.Table().ChosenCard();
        const int position = game.Seats[*game.ToMove].ScreenPos - 1;
        CardList& hand = game.Seats[*game.ToMove].Hand;
        std::optional<QPoint> point;
        for (int n = 1; n <= hand.Count && !point; ++n) {
            main.Geometry().CardRectInHand(position, hand, n, true);  // sorts the hand as drawn
            if (SameCard(hand.Cards[n - 1], hint)) point = PointOnCard(main, position, hand, n);
        }
        ASSERT_TRUE(IsCardLegal(game, hint));
        ASSERT_TRUE(point) << "the hinted card cannot be clicked at position " << position;
        const int played = game.Tricks.Count * 4 + CardsOnTable(game.CurrentTrick);
        QTest::mouseClick(main.centralWidget(), Qt::LeftButton, {}, *point);
        ASSERT_GT(game.Tricks.Count * 4 + CardsOnTable(game.CurrentTrick), played);
    }

    // A click on the table's middle, away from every card.
    static void CollectByClick(TfMain& main) {
        const QSize size = main.centralWidget()->size();
        for (int y = size.height() / 3; y < size.height(); y += 4) {
            for (int x = size.width() / 4; x < size.width() * 3 / 4; x += 4) {
                const TableController::TableHit hit = main.TableHitAt({x, y});
                if (hit.TrickArea && !hit.BottomCard && !hit.TopCard) {
                    QTest::mouseClick(main.centralWidget(), Qt::LeftButton, {}, {x, y});
                    return;
                }
            }
        }
        FAIL() << "no free point in the trick area";
    }

    std::set<std::string> shots_;
};

TEST_P(RubberPlaytest, APersonPlaysARubberAgainstThreeComputers) {
    WriteSettingsFile("osoba3.cfg", "Ania\r\n3\r\n");
    StartGame();
    TfMain& main = *program_->Main();
    main.SoundsOn = false;
    GameRandom().Seed(5);
    (GetParam().view3D ? main.mWidok3D : main.mWidok2D)->trigger();
    main.mKolory[GetParam().colourSet - 1]->trigger();
    BoxDesk boxes(main);
    boxes.ShotOf = [this](const QString& caption) {
        const char* phase = caption == "Koniec licytacji"   ? "auction-result"
                            : caption == "Koniec rozgrywki" ? "deal-result"
                                                            : nullptr;
        return phase && shots_.insert(phase).second ? Name(phase) : QString();
    };
    ASSERT_EQ(main.Game().Seats[kSouth].Kind, PlayerKind::LocalHuman);
    Shot(main, "seating");
    QTest::mouseClick(main.przycisk, Qt::LeftButton);

    const GameState& game = main.Game();
    const FlowFlags& flags = main.Table().Flags();
    int deals = 0;
    bool rubberOver = false;
    for (int step = 0; step < 3000 && main.Phase() != GamePhase::Seating; ++step) {
        switch (main.Phase()) {
            case GamePhase::Auction: {
                ASSERT_TRUE(flags.HumanToBid) << "the auction waits for nobody";
                // the rose points at the seat to call
                const int frame = 2 * ((*game.CurrentBidder - game.BottomSeat + kSeatCount) % kSeatCount);
                EXPECT_EQ(main.bmRoza->bmTlo(), main.RoseFrames[frame]);
                if (game.Auction.Count >= 2) Shot(main, "auction");
                CallAsHinted(main, boxes);
                break;
            }
            case GamePhase::PlayBeforeLead:
            case GamePhase::Play:
                if (flags.TrickAwaitsCollection) {
                    Shot(main, "trick-waiting");
                    if (game.Tricks.Count == 6) Shot(main, "mid-play");
                    CollectByClick(main);
                } else {
                    ASSERT_TRUE(flags.HumanPlaysOwnHand || flags.HumanPlaysDummy) << "the play waits for nobody";
                    if (game.Tricks.Count == 0 && CardsOnTable(game.CurrentTrick) > 0) {
                        // after the opening lead the dummy lies face up
                        EXPECT_TRUE(main.Table().FaceUp()[game.Seats[*game.Dummy].ScreenPos - 1]);
                        Shot(main, "opening-lead");
                    }
                    PlayAsHinted(main, boxes);
                }
                break;
            case GamePhase::DealScored:
                ++deals;
                Shot(main, "score-sheet");
                if (main.Table().ScoreButtonMode() == ScoreButton::EndRubber) {
                    rubberOver = BuildScoreSheet(main.History()).RubberOver();
                    Shot(main, "end-of-rubber");
                }
                QTest::mouseClick(main.bKolejne, Qt::LeftButton);
                break;
            default:
                FAIL() << "phase " << int(main.Phase());
        }
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(main.Phase(), GamePhase::Seating) << "the rubber did not end";
    EXPECT_TRUE(rubberOver);
    EXPECT_GE(deals, 2);
    Shot(main, "after-the-rubber");
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
    for (const std::string& box : boxes.Seen) std::cout << "box: " << box << '\n';
}

INSTANTIATE_TEST_SUITE_P(Looks, RubberPlaytest,
                         ::testing::Values(Look{"3d-set1", true, 1}, Look{"2d-set5", false, 5}),
                         [](const auto& info) { return std::string(info.param.view3D ? "Perspective" : "Flat") +
                                                       "ColourSet" + std::to_string(info.param.colourSet); });

}  // namespace
}  // namespace zarna
