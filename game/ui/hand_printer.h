// Printing of a local player's hand, one page per player, for a game of several players at one
// computer; a printing error sends the game on with the players taking turns at the screen.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "game/logic/uZarna.h"
#include "game/ui/core/hand_print_layout.h"

namespace zarna {

// Where a page goes.
class PrintTarget {
  public:
    virtual ~PrintTarget() = default;
    // A printer ready for one job; null when the player gives up.
    virtual QPrinter* Prepare(const QString& jobTitle, const QString& seatLetter) = 0;
};

// A system printer or a PDF file, as the player chooses in the print dialog.
class DialogPrintTarget : public PrintTarget {
  public:
    QPrinter* Prepare(const QString& jobTitle, const QString& seatLetter) override;

  private:
    std::unique_ptr<QPrinter> printer_;
};

// The resolution the page's pixel layout is made for.
inline constexpr int kHandPageResolution = 600;

// Sorts the seat's hand, asks whether to print in colour and prints its page. False after a printing
// error, which has been reported; true when printed, or when "view.cfg" switches printing off.
bool PrintPlayerCards(SeatRecord& seat, bool printingEnabled, PrintTarget& target);

// The page of a sorted hand for a device, and its drawing.
HandPage HandPageFor(const SeatRecord& seat, QPaintDevice& device, bool colour);
void PaintHandPage(QPainter& painter, const HandPage& page);

}  // namespace zarna
