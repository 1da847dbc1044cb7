#include "game/ui/core/hand_print_layout.h"

#include <gtest/gtest.h>

#include "game/logic/tests/test_records.h"

namespace zarna {
namespace {

using test::Cards;

// Ten pixels a character; a line is 40 high in the heading's font, 50 in the signs', 20 in the ranks'.
TextSize Measure(const std::string& text, PrintFace face) {
    const int height = face == PrintFace::Heading ? 40 : face == PrintFace::Suit ? 50 : 20;
    return {int(text.size()) * 10, height};
}

std::vector<int> CellLefts(const HandPage& page) {
    std::vector<int> lefts;
    for (const PrintCell& cell : page.Cells) lefts.push_back(cell.Left);
    return lefts;
}

TEST(HandPrintLayout, CellsRunAcrossThePageWithAGapBetweenSuits) {
    // 960 pixels: cells 60 wide and 96 high.
    struct Case {
        const char* hand;
        std::vector<int> lefts;
    } cases[] = {
        {"AS KS", {60, 120}},                      // spades first: no gap
        {"AH KS QD", {80, 160, 240}},              // a gap before every new suit, the first one too
        {"AH KH 2S 3D 4C", {80, 140, 220, 300, 380}},
    };
    for (const Case& c : cases) {
        const HandPage page = LayOutHandPage(Cards(c.hand), "Karty gracza S", 960, false, Measure);
        EXPECT_EQ(CellLefts(page), c.lefts) << c.hand;
    }
    const HandPage page = LayOutHandPage(Cards("AS"), "Karty gracza S", 960, false, Measure);
    ASSERT_EQ(page.Cells.size(), 1u);
    EXPECT_EQ(page.Cells[0].Top, 150);
    EXPECT_EQ(page.Cells[0].Right, 115);  // 5 short of the next cell
    EXPECT_EQ(page.Cells[0].Bottom, 246);
}

TEST(HandPrintLayout, HeadingSignsAndRanks) {
    const HandPage page = LayOutHandPage(Cards("10S"), "Karty gracza W", 960, false, Measure);
    EXPECT_EQ(page.Heading.Text, "Karty gracza W");
    EXPECT_EQ(page.Heading.X, (960 - 140) / 2);
    EXPECT_EQ(page.Heading.Y, 10);
    ASSERT_EQ(page.Texts.size(), 3u);
    const PrintText& sign = page.Texts[0];
    EXPECT_EQ(sign.Text, "\u2660");
    EXPECT_EQ(sign.X, 60 + (60 - 30) / 2);  // three bytes of UTF-8 measured
    EXPECT_EQ(sign.Y, 130 + (96 - 50) / 2);
    EXPECT_EQ(page.Texts[1].Text, "10");
    EXPECT_EQ(page.Texts[1].X, 63);
    EXPECT_EQ(page.Texts[1].Y, 133);
    EXPECT_EQ(page.Texts[2].X, 120 - 20 - 3);
    EXPECT_EQ(page.Texts[2].Y, 96 - 20 + 127);
}

TEST(HandPrintLayout, RedSuitsAreGreyUnlessPrintedInColour) {
    for (bool colour : {false, true}) {
        const HandPage page = LayOutHandPage(Cards("AH KS QD JC"), "Karty gracza E", 960, colour, Measure);
        const PrintColour red = colour ? PrintColour::Red : PrintColour::Grey;
        const PrintColour expected[] = {red, PrintColour::Black, red, PrintColour::Black};
        for (size_t card = 0; card < 4; ++card) {
            EXPECT_EQ(page.Texts[card * 3].Colour, expected[card]) << card << " colour " << colour;
            EXPECT_EQ(page.Texts[card * 3 + 1].Colour, PrintColour::Black);
        }
    }
}

}  // namespace
}  // namespace zarna
