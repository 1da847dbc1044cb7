// The printed page of one player's hand: a heading, then the cards in a row of cells, the suits apart.
// Positions are in the printer's pixels, from the top-left corner of the printable area.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/logic/uZarna.h"

namespace zarna {

enum class PrintFace { Heading, Suit, Rank };  // bold serif 14 pt, the suit signs' 16 pt, serif 8 pt
enum class PrintColour { Black, Grey, Red };

struct PrintText {
    std::string Text;  // UTF-8
    int X = 0, Y = 0;  // top-left corner of the text
    PrintFace Face = PrintFace::Rank;
    PrintColour Colour = PrintColour::Black;
};

struct PrintCell {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom outside the frame
};

struct HandPage {
    PrintText Heading;
    std::vector<PrintCell> Cells;
    std::vector<PrintText> Texts;  // per card: its suit sign, then its rank twice
};

struct TextSize {
    int Width = 0, Height = 0;
};
using MeasureText = std::function<TextSize(const std::string& utf8, PrintFace face)>;

// The signs of clubs, diamonds, hearts and spades.
const std::string& SuitSign(uint8_t suit);

// `hand` is sorted already; `heading` is UTF-8. Hearts and diamonds print grey, or red with colour.
HandPage LayOutHandPage(const CardList& hand, const std::string& heading, int pageWidth, bool colour,
                        const MeasureText& measure);

}  // namespace zarna
