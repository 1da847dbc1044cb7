#include <gtest/gtest.h>

#include "game/logic/data_file.h"
#include "game/logic/owist.h"
#include "game/logic/tests/hands.h"
#include "game/logic/tests/rule_lists.h"
#include "game/logic/tests/test_records.h"
#include "game/logic/text_tables.h"
#include "game/logic/ubidder.h"
#include "game/logic/convention_files.h"

namespace zarna {
namespace {

const std::filesystem::path kProgramFolder = ZARNA_PROGRAM_DIR;

const LeadTable& ShippedTable() {
    static const LeadTable table = LeadTable::Load(kProgramFolder / "ws.rd");
    return table;
}

// A seat's shown range: points and the minimum lengths of clubs, diamonds, hearts, spades.
InferredRange Shown(uint8_t minPoints, uint8_t maxPoints, std::array<uint8_t, 4> minLengths = {}) {
    return InferredRange{maxPoints, minPoints, minLengths, {13, 13, 13, 13}};
}

std::string CardText(const HandCard& card) {
    constexpr std::string_view kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return std::string(kRanks[card.Rank]) + "CDHS"[card.Suit];
}

// The leader is North (0): East is dummy, West declarer, South partner.
struct Lead {
    const char* name;
    uint8_t level, strain;
    HandPairs hand;
    InferredRange partner, dummy, declarer;
    const char* card;
};

TEST(LeadChooser, LeadsFromTheShippedTable) {
    const Lead cases[] = {
        {"the top of a sequence", 4, kSpades, Hand("32", "KQJ4", "8642", "953"), Shown(6, 9), Shown(6, 9, {0, 0, 0, 3}),
         Shown(12, 21, {0, 0, 0, 5}), "KH"},
        {"the partner's suit, top of a doubleton", 2, kSpades, Hand("742", "93", "KJ73", "Q865"),
         Shown(8, 16, {0, 0, 5, 0}), Shown(7, 40, {0, 0, 0, 5}), Shown(12, 21, {3, 0, 0, 0}), "9H"},
        {"fourth best from the long suit against no trump", 3, kNoTrump, Hand("KJ7532", "Q43", "J5", "86"),
         Shown(0, 11), Shown(8, 9), Shown(15, 17, {2, 2, 2, 2}), "5S"},
        {"low from an honour against no trump", 3, kNoTrump, Hand("K762", "Q43", "J53", "862"), Shown(0, 11),
         Shown(8, 9), Shown(15, 17, {2, 2, 2, 2}), "2S"},
        {"a trump when declarer has a second suit and the side a fit", 4, kHearts, Hand("K72", "863", "QT85", "K42"),
         Shown(0, 11), Shown(6, 9, {0, 0, 4, 0}), Shown(12, 21, {0, 0, 4, 5}), "8H"},
        {"of equal scores the lower suit", 4, kSpades, Hand("K5", "Q32", "9732", "8643"), Shown(6, 9), {}, {},
         "6C"},
        {"an ace cashed against a small slam", 6, kHearts, Hand("A84", "72", "J863", "9652"), Shown(0, 11),
         Shown(12, 40), Shown(16, 40), "AS"},
    };
    for (const Lead& c : cases) {
        InferredRangeTable ranges{};
        ranges[2] = c.partner;
        ranges[1] = c.dummy;
        ranges[3] = c.declarer;
        LeadChooser chooser(0, c.level, c.strain, c.hand, ranges, ShippedTable());
        EXPECT_EQ(CardText(chooser.ChooseLead()), c.card) << c.name;
    }
}

TEST(LeadChooser, NeverLeadsFromAVoid) {
    // Partner's strong club suit would make the void the best-scoring suit.
    InferredRangeTable ranges{};
    ranges[2] = Shown(16, 20, {5, 0, 0, 0});
    ranges[1] = Shown(10, 12, {0, 4, 4, 4});
    const HandPairs hand = Hand("5432", "5432", "65432", "");
    LeadChooser chooser(0, 3, kNoTrump, hand, ranges, ShippedTable());
    const int voidScore = chooser.SuitScore(kClubs);
    for (uint8_t suit : {kDiamonds, kHearts, kSpades}) EXPECT_GE(voidScore, chooser.SuitScore(suit)) << int(suit);
    EXPECT_EQ(CardText(chooser.ChooseLead()), "2D");
}

// A table that leads by `code` from every holding; only suits without honours have a value.
LeadTable UniformTable(uint8_t code) {
    std::vector<uint8_t> bytes;
    for (int block = 0; block < kLeadBlockCount; ++block)
        for (int pattern = 0; pattern < kLeadRowCount; ++pattern) {
            LeadRuleRecord record;
            for (int i = 0; i < 5; ++i) record.Pattern[i] = (pattern >> (4 - i)) & 1;
            record.CardCode.fill(code);
            record.Value.fill(pattern == 0 ? 100 : 0);
            record.Bonus.fill(kLeadBonusOffset);
            const auto raw = record.Encode();
            bytes.insert(bytes.end(), raw.begin(), raw.end());
        }
    return LeadTable::Parse(bytes, "ws.rd");
}

TEST(LeadChooser, FindsTheCardOfTheCode) {
    struct Case {
        uint8_t code;
        const char* clubs;  // the only suit without honours
        int column;
        const char* card;
    } cases[] = {
        {kLeadTopSmall, "8643", 4, "6C"},   // the second-highest of four small cards
        {kLeadTopSmall, "864", 3, "8C"},    // the highest of three
        {kLeadTopSmall, "86", 2, "8C"},     // the higher of two
        {kLeadTopSmall, "8", 1, "8C"},
        {kLeadTopSmall, "97532", 5, "7C"},
        {kLeadLowest, "97532", 5, "2C"},
        {kLeadTopSmall, "975432", 6, "7C"},
        {kLeadAce, "8643", 4, "3C"},        // a code that finds no card leads the lowest
    };
    for (const Case& c : cases) {
        // Honours fill the other suits up to 13 cards.
        const std::string clubs = c.clubs;
        const std::string honours = "AKQJT";
        std::string spades = honours, hearts = honours, diamonds = honours;
        int missing = 13 - static_cast<int>(clubs.size());
        for (std::string* suit : {&spades, &hearts, &diamonds}) {
            const int take = std::min<int>(missing, 5);
            suit->resize(take);
            missing -= take;
        }
        const LeadTable table = UniformTable(c.code);
        LeadChooser chooser(0, 4, kSpades, Hand(spades, hearts, diamonds, clubs), InferredRangeTable{}, table);
        const HandCard lead = chooser.ChooseLead();
        EXPECT_EQ(chooser.Column, c.column) << c.clubs;
        EXPECT_EQ(CardText(lead), c.card) << c.clubs << " code " << int(c.code);
    }
}

TEST(LeadChooser, ClassifiesAHoldingByItsHonoursAndSmallCards) {
    struct Case {
        const char* spades;
        int column;
    } cases[] = {{"AK432", 3}, {"Q876543", 6}, {"76543", 5}, {"AKQJT", 0}, {"T", 0}, {"2", 1}};
    for (const Case& c : cases) {
        std::string rest = "AKQJT98765432";
        const std::string hearts = rest.substr(0, 13 - std::string(c.spades).size());
        LeadChooser chooser(0, 1, kClubs, Hand(c.spades, hearts, "", ""), InferredRangeTable{}, ShippedTable());
        chooser.SuitScore(kSpades);
        EXPECT_EQ(chooser.Column, c.column) << c.spades;
    }
}

TEST(LeadChooser, EstimatesPartnerAndTheContractOutlook) {
    struct Case {
        uint8_t minPoints, maxPoints;
        int estimate;
    } cases[] = {{0, 6, 3}, {0, 40, 3}, {0, 5, 1}, {10, 12, 10}, {10, 13, 11}};
    for (const Case& c : cases) {
        InferredRangeTable ranges{};
        ranges[2] = Shown(c.minPoints, c.maxPoints);
        LeadChooser chooser(0, 4, kSpades, Hand("32", "KQJ4", "8642", "953"), ranges, ShippedTable());
        EXPECT_EQ(chooser.PartnerEstimate(), c.estimate) << int(c.minPoints) << ".." << int(c.maxPoints);
    }
    // Leader 6 points, partner about 3: the declaring side holds 31, t = 9 + 2 = 11, one more with a
    // fit of eight cards shown.
    struct Outlook {
        uint8_t level;
        bool fit;
        int outlook;
    } outlooks[] = {{2, false, 2}, {4, false, 1}, {5, false, 0}, {6, false, -1}, {7, false, -2}, {5, true, 1}};
    for (const Outlook& c : outlooks) {
        InferredRangeTable ranges{};
        ranges[2] = Shown(0, 40);
        if (c.fit) ranges[1] = ranges[3] = Shown(10, 15, {0, 0, 0, 4});
        LeadChooser chooser(0, c.level, kSpades, Hand("32", "KQJ4", "8642", "953"), ranges, ShippedTable());
        EXPECT_EQ(chooser.ContractOutlook(), c.outlook) << int(c.level) << (c.fit ? " with a fit" : "");
    }
}

TEST(LeadChooser, SelectsTheBlockOfTheContract) {
    struct Case {
        uint8_t level, strain;
        int block;
    } cases[] = {{4, kHearts, 0}, {5, kClubs, 0}, {3, kNoTrump, 1}, {6, kNoTrump, 2}, {6, kSpades, 2}, {7, kClubs, 3},
                 {7, kNoTrump, 3}};
    for (const Case& c : cases) {
        LeadChooser chooser(0, c.level, c.strain, Hand("A84", "72", "J863", "9652"), InferredRangeTable{},
                            ShippedTable());
        chooser.SuitScore(kSpades);
        EXPECT_EQ(chooser.Block, c.block) << int(c.level) << " " << int(c.strain);
    }
}

class LeadTableTest : public ::testing::Test {
protected:
    std::vector<uint8_t> Bytes() const {
        const std::string content = ReadDataFile(kProgramFolder / "ws.rd");
        return std::vector<uint8_t>(content.begin(), content.end());
    }
};

TEST_F(LeadTableTest, RefusesADamagedTableNamingTheRecord) {
    struct Case {
        const char* name;
        size_t offset;  // of the byte changed
        uint8_t value;
        int record;  // 0: the whole file
    } cases[] = {
        {"a pattern byte that is no flag", 26 * 3 + 2, 2, 4},
        {"a card code without meaning", 26 * 40 + 5 + 3, 3, 41},
        {"a card code above the ace", 26 * 127 + 5 + 6, 13, 128},
        {"a value above 127", 26 * 64 + 12, 128, 65},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = Bytes();
        bytes[c.offset] = c.value;
        try {
            LeadTable::Parse(bytes, "ws.rd");
            ADD_FAILURE() << c.name;
        } catch (const DataFileError& error) {
            EXPECT_EQ(error.Where(), DataFileError::Place::Record) << c.name;
            EXPECT_EQ(error.Number(), c.record) << c.name;
        }
    }
    std::vector<uint8_t> bytes = Bytes();
    EXPECT_THROW(LeadTable::Parse(std::span(bytes).first(LeadTable::kFileSize - 1), "ws.rd"), DataFileError);
    // Two rows with one pattern leave another pattern out.
    std::copy(bytes.begin(), bytes.begin() + 5, bytes.begin() + 26);
    EXPECT_THROW(LeadTable::Parse(bytes, "ws.rd"), DataFileError);
    EXPECT_THROW(LeadTable::Load(kProgramFolder / "ws-missing.rd"), DataFileError);
}

TEST_F(LeadTableTest, ReadsTheQueenWithOneSmallCardAsNothingAgainstSlams) {
    std::vector<uint8_t> bytes = Bytes();
    for (int block = 0; block < kLeadBlockCount; ++block) bytes[(block * 32 + 27) * 26 + 13] = 9;
    const LeadTable table = LeadTable::Parse(bytes, "ws.rd");
    EXPECT_EQ(table.Record(0, 27).Value[1], 9);
    EXPECT_EQ(table.Record(1, 27).Value[1], 9);
    EXPECT_EQ(table.Record(2, 27).Value[1], 0);
    EXPECT_EQ(table.Record(3, 27).Value[1], 0);
    EXPECT_EQ(table.Record(3, 27).Pattern, (std::array<uint8_t, 5>{0, 0, 1, 0, 0}));
}

TEST(ComputerOpeningLead, ReadsTheWholeAuctionOfTheDeal) {
    LoadTextTables(kProgramFolder);
    GameState game;
    game.Conventions = LoadSystemConventions(kProgramFolder / "orginal.rd", 2);
    game.Dealer = kSouth;
    // S opens 1C, W overcalls 1H (five hearts), N bids 1S, N plays 2S; E leads.
    game.Auction = test::Auction("1C 1H 1S P 2S P P P");
    game.ToMove = kEast;
    game.Trump = kSpades;
    game.ContractLevel = 2;
    for (const HandCard& card : Hand("742", "93", "KJ73", "Q865"))
        AddCard(CardEntry{card.Suit, card.Rank}, game.Seats[kEast].Hand);
    InferredRanges().fill(InferredRange{40, 0, {9, 9, 9, 9}, {13, 13, 13, 13}});  // stale, from elsewhere
    uint8_t suit = 0, rank = 0;
    ComputerOpeningLead(game, suit, rank);
    EXPECT_EQ(CardText(HandCard{rank, suit}), "9H");
    EXPECT_GE(InferredRanges()[kEngineWest].MinLengths[kHearts], 5);
    EXPECT_EQ(InferredRanges()[kEngineEast].MinLengths[kHearts], 0);
}

}  // namespace
}  // namespace zarna
