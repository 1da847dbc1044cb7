#include "game/ui/core/hand_print_layout.h"

#include <array>
#include <cmath>

#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

constexpr int kPageMargins = 60;
constexpr int kCellsAcross = 15;
constexpr double kCellAspect = 1.6;
constexpr int kCellTop = 150;
constexpr int kSuitGap = 20;
constexpr int kCellGap = 5;

}  // namespace

const std::string& SuitSign(uint8_t suit) {
    static const std::array<std::string, kSuitCount> signs = {"\u2663", "\u2666", "\u2665", "\u2660"};
    return signs[suit % kSuitCount];
}

HandPage LayOutHandPage(const CardList& hand, const std::string& heading, int pageWidth, bool colour,
                        const MeasureText& measure) {
    HandPage page;
    const TextSize headingSize = measure(heading, PrintFace::Heading);
    page.Heading = {heading, (pageWidth - headingSize.Width) / 2, 10, PrintFace::Heading, PrintColour::Black};

    const int w = (pageWidth - kPageMargins) / kCellsAcross;
    const int h = static_cast<int>(std::lround(w * kCellAspect));
    int offset = 0;
    uint8_t suit = kSpades;
    int v = 1;
    for (const CardEntry& card : hand.Entries()) {
        if (card.Suit != suit) {
            offset += kSuitGap;
            suit = card.Suit;
        }
        const int left = v * w + offset;
        page.Cells.push_back({left, kCellTop, (v + 1) * w + offset - kCellGap, kCellTop + h});

        const bool red = card.Suit == kHearts || card.Suit == kDiamonds;
        const PrintColour suitColour = !red ? PrintColour::Black : colour ? PrintColour::Red : PrintColour::Grey;
        const TextSize sign = measure(SuitSign(card.Suit), PrintFace::Suit);
        page.Texts.push_back(
            {SuitSign(card.Suit), left + (w - sign.Width) / 2, 130 + (h - sign.Height) / 2, PrintFace::Suit, suitColour});

        const std::string rank = Cp1250ToUtf8(RankNames()[card.Rank]);
        const int rankHeight = measure(rank, PrintFace::Rank).Height;
        page.Texts.push_back({rank, left + 3, 133, PrintFace::Rank, PrintColour::Black});
        page.Texts.push_back(
            {rank, (v + 1) * w + offset - rankHeight - 3, h - rankHeight + 127, PrintFace::Rank, PrintColour::Black});
        ++v;
    }
    return page;
}

}  // namespace zarna
