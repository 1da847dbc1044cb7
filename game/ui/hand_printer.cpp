#include "game/ui/hand_printer.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "game/logic/plain_message.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"
#include "game/ui/modal_box.h"
#include "game/ui/uMessage.h"
#include "game/ui/ui_text.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

QFont FontOf(PrintFace face) {
    QFont font;
    switch (face) {
        case PrintFace::Heading:
            font.setFamilies({"DejaVu Serif", "Times New Roman"});
            font.setPointSize(14);
            font.setBold(true);
            break;
        case PrintFace::Suit:  // the suit signs of the sans family
            font.setFamilies({"DejaVu Sans", "Symbol"});
            font.setPointSize(16);
            break;
        case PrintFace::Rank:
            font.setFamilies({"DejaVu Serif", "Times New Roman"});
            font.setPointSize(8);
            break;
    }
    return font;
}

QColor ColourOf(PrintColour colour) {
    switch (colour) {
        case PrintColour::Grey:
            return QColor(0x80, 0x80, 0x80);
        case PrintColour::Red:
            return QColor(0xFF, 0, 0);
        case PrintColour::Black:
            break;
    }
    return Qt::black;
}

// The question of the message box, laid out by hand: "&TAK" prints in colour.
bool AskForColour(const std::string& seatLetter) {
    TfMessage* box = fMessage();
    if (!box) return false;
    box->pMessage->SetCaption(Ui(MessageText(msg::kPrintTitle)));
    box->pMessage->RebuildFrame = true;
    box->l1->clear();
    box->l2->setText(Ui(FormatTemplate(MessageText(msg::kPrintPlayerCards), seatLetter)));
    box->l3->clear();
    box->l4->setText(Ui(MessageText(msg::kPrintInColourQuestion)));
    box->l5->clear();
    box->bTak->show();
    box->bNie->show();
    box->bOK->hide();
    RunModal(*box);
    return box->Tag == 1;
}

void DrawText(QPainter& painter, const PrintText& text) {
    const QFont font = FontOf(text.Face);
    painter.setFont(font);
    painter.setPen(ColourOf(text.Colour));
    painter.drawText(QPoint(text.X, text.Y + QFontMetrics(font, painter.device()).ascent()),
                     QString::fromStdString(text.Text));
}

}  // namespace

QPrinter* DialogPrintTarget::Prepare(const QString& jobTitle, const QString& seatLetter) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setResolution(kHandPageResolution);
    printer_->setDocName(jobTitle);
    if (QPrinterInfo::availablePrinters().isEmpty()) {  // then a PDF file is the only choice
        printer_->setOutputFormat(QPrinter::PdfFormat);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(folder);
        printer_->setOutputFileName(QDir(folder).filePath("karty-" + seatLetter + ".pdf"));
    }
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.setWindowTitle(jobTitle);
    if (RunModal(dialog) != QDialog::Accepted) return nullptr;
    return printer_.get();
}

HandPage HandPageFor(const SeatRecord& seat, QPaintDevice& device, bool colour) {
    const std::string letter = SeatLetters()[seat.Seat % kSeatCount];
    const std::string heading = Cp1250ToUtf8(FormatTemplate(MessageText(msg::kPrintCardsOf), letter));
    const MeasureText measure = [&device](const std::string& text, PrintFace face) {
        const QFontMetrics metrics(FontOf(face), &device);
        return TextSize{metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
    };
    return LayOutHandPage(seat.Hand, heading, device.width(), colour, measure);
}

void PaintHandPage(QPainter& painter, const HandPage& page) {
    DrawText(painter, page.Heading);
    painter.setBrush(Qt::white);
    for (const PrintCell& cell : page.Cells) {
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(QRect(QPoint(cell.Left, cell.Top), QPoint(cell.Right - 1, cell.Bottom - 1)));
    }
    for (const PrintText& text : page.Texts) DrawText(painter, text);
}

bool PrintPlayerCards(SeatRecord& seat, bool printingEnabled, PrintTarget& target) {
    if (!printingEnabled) return true;
    SortHand(seat.Hand);
    const std::string letter = SeatLetters()[seat.Seat % kSeatCount];
    const bool colour = AskForColour(letter);
    QPrinter* printer = target.Prepare(Ui(MessageText(msg::kPrintDocumentTitle)), Ui(letter));
    bool printed = false;
    if (printer) {
        printer->setDocName(Ui(MessageText(msg::kPrintDocumentTitle)));
        QPainter painter;
        if (painter.begin(printer)) {
            PaintHandPage(painter, HandPageFor(seat, *printer, colour));
            printed = painter.end() && printer->printerState() != QPrinter::Error;
        }
    }
    if (!printed) ShowPlainMessage(MessageText(msg::kPrintFailed));
    return printed;
}

}  // namespace zarna
