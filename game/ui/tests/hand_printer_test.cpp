#include "game/ui/hand_printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPaintEngine>
#include <QTest>
#include <fstream>

#include "game/components/tests/qt_test_support.h"
#include "game/logic/plain_message.h"
#include "game/logic/tests/test_records.h"
#include "game/ui/core/uStale.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/uMessage.h"
#include "platform/cp1250.h"
#include "platform/file_io.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;
using test::Cards;

constexpr int kDotsPerMetre = 23622;  // 600 dpi

// A page of a printer at 600 dpi that keeps the texts drawn on it.
class RecordingEngine : public QPaintEngine {
  public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRect*, int count) override { cells += count; }
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
    int cells = 0;
};

class RecordingPage : public QPaintDevice {
  public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 4800;
            case PdmHeight:
                return 6800;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 600;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }
};

SeatRecord SeatWith(SeatIndex seat, std::string_view cards) {
    SeatRecord record;
    record.Seat = seat;
    record.Kind = PlayerKind::LocalHuman;
    record.Hand = Cards(cards);
    return record;
}

// Prints into a PDF file, or gives up like a player who cancels the print dialog.
class PdfTarget : public PrintTarget {
  public:
    explicit PdfTarget(fs::path file) : file_(std::move(file)) {}
    QPrinter* Prepare(const QString& jobTitle, const QString& seatLetter) override {
        titles << jobTitle + " " + seatLetter;
        if (cancel) return nullptr;
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(kHandPageResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(file_.string()));
        return printer_.get();
    }
    bool cancel = false;
    QStringList titles;

  private:
    fs::path file_;
    std::unique_ptr<QPrinter> printer_;
};

const std::array<std::string_view, kSeatCount> kHands = {
    "AS KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AH KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H",
    "AD KD QD JD 10D 9D 8D 7D 6D 5D 4D 3D 2D", "AC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C"};

TEST(HandPrinter, EachSeatsPageShowsItsLetterAndItsThirteenCards) {
    RequireQApplication();
    const char* signs[] = {"\u2660", "\u2665", "\u2666", "\u2663"};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        RecordingPage page;
        QPainter painter(&page);
        PaintHandPage(painter, HandPageFor(SeatWith(SeatIndex(seat), kHands[seat]), page, true));
        painter.end();
        const QStringList& texts = page.engine.texts;
        ASSERT_EQ(texts.size(), 1 + 13 * 3) << seat;
        EXPECT_EQ(texts[0], "Karty gracza " + QString::fromStdString(SeatLetters()[seat]));
        EXPECT_EQ(page.engine.cells, 13);
        const char* ranks[] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
        for (int card = 0; card < 13; ++card) {
            EXPECT_EQ(texts[1 + card * 3], QString::fromUtf8(signs[seat])) << seat << " " << card;
            EXPECT_EQ(texts[2 + card * 3], ranks[card]) << seat << " " << card;
            EXPECT_EQ(texts[3 + card * 3], ranks[card]) << seat << " " << card;
        }
    }
}

class PrintingHands : public GameWindowTest {};

TEST_F(PrintingHands, ColourQuestionThenAPdfPage) {
    CreateGame();
    const fs::path pdf = root_ / "karty.pdf";
    PdfTarget target(pdf);
    SeatRecord north = SeatWith(kNorth, "2C AH 3D KS 10H");
    {
        BoxAnswers answers({Qt::Key_Return});  // "&TAK": in colour
        EXPECT_TRUE(PrintPlayerCards(north, true, target));
        ASSERT_EQ(answers.Left(), 0u);
    }
    EXPECT_EQ(north.Hand, Cards("AH 10H KS 3D 2C"));  // sorted in place
    EXPECT_EQ(target.titles, QStringList{"Zarna - karty N"});
    const std::string bytes = ReadWholeFile(pdf).value_or("");
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_TRUE(plainMessages_.empty());
    TfMessage& box = *program_->Message();
    EXPECT_EQ(box.pMessage->Caption(), "Drukowanie kart");
    EXPECT_EQ(box.l2->text(), "Wydrukowane zostaną karty gracza N");
    EXPECT_EQ(box.l4->text(), "Używać kolorów do drukowania?");  // as the shipped language file writes it
}

TEST_F(PrintingHands, AGivenUpPrintIsAPrintingErrorAndSwitchedOffPrintingAsksNothing) {
    CreateGame();
    PdfTarget target(root_ / "karty.pdf");
    target.cancel = true;
    SeatRecord south = SeatWith(kSouth, kHands[0]);
    {
        BoxAnswers answers({Qt::Key_Escape});
        EXPECT_FALSE(PrintPlayerCards(south, true, target));
    }
    ASSERT_EQ(plainMessages_.size(), 1u);
    EXPECT_EQ(plainMessages_[0], Cp1250ToUtf8(MessageText(msg::kPrintFailed)));

    target.titles.clear();
    EXPECT_TRUE(PrintPlayerCards(south, false, target));
    EXPECT_TRUE(target.titles.empty());
    EXPECT_EQ(plainMessages_.size(), 1u);
}

TEST(HandPrinter, Screenshot) {
    RequireQApplication();
    QImage page(4800, 900, QImage::Format_RGB32);
    page.setDotsPerMeterX(kDotsPerMetre);
    page.setDotsPerMeterY(kDotsPerMetre);
    page.fill(Qt::white);
    QPainter painter(&page);
    SeatRecord seat = SeatWith(kWest, "AS 10S 5S KH QH 2H AD 9D 8D 3D KC JC 4C");
    SortHand(seat.Hand);
    PaintHandPage(painter, HandPageFor(seat, page, true));
    painter.end();
    QLabel view;
    view.setPixmap(QPixmap::fromImage(page.scaledToWidth(1600, Qt::SmoothTransformation)));
    view.resize(1600, 300);
    SaveScreenshot(view, "printed-hand");
}

}  // namespace
}  // namespace zarna
