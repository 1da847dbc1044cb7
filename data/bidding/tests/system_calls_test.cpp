// The shipped rules bid the main openings and answers of each system, and the convention options change
// the calls they name.
#include <gtest/gtest.h>

#include <sstream>

#include "game/logic/convention_files.h"
#include "game/logic/olicyt.h"
#include "game/logic/olistodz.h"
#include "game/logic/tests/hands.h"
#include "game/logic/text_tables.h"
#include "tools/rulec/bid_source.h"
#include "tools/rulec/systems.h"

namespace zarna {
namespace {

const std::filesystem::path kProgramFolder = ZARNA_PROGRAM_DIR;

struct Option {
    const char* control;
    uint8_t value;
};

struct Case {
    const char* system;
    std::vector<Option> options;  // changed from the factory settings
    HandPairs hand;
    const char* auction;  // from the dealer; the hand calls next
    const char* call;
};

class SystemCalls : public ::testing::Test {
protected:
    void SetUp() override {
        LoadTextTables(kProgramFolder);
        const TextTable& texts = GameTextTables().CallTexts;
        listA_ = BidRuleListLoad(kProgramFolder / "odzywki.rd", texts);
        listB_ = BidRuleListLoad(kProgramFolder / "odzywki2.rd", texts);
    }

    std::string Call(const Case& c) {
        ConventionBlock block =
            LoadSystemConventions(kProgramFolder / "orginal.rd", *rulec::FindSystem(c.system));
        for (const Option& option : c.options) block.Bytes[FindConventionOption(option.control)->Byte] = option.value;
        AuctionPairs auction{};
        std::istringstream calls(c.auction);
        for (std::string call; calls >> call;) auction.Calls[auction.Count++] = *rulec::ParseCall(call);
        Bidder bidder(static_cast<uint8_t>(auction.Count % 4), block, auction, c.hand, 0, listA_, listB_);
        const BidRecord call = bidder.ChooseCall();
        return rulec::CallName({call.Strain <= kNoTrump ? call.Level : uint8_t{0}, call.Strain});
    }

    void Check(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(Call(c), c.call) << c.system << " after \"" << c.auction << "\"";
    }

    BidRuleList listA_;
    BidRuleList listB_;
};

TEST_F(SystemCalls, NaturalFiveCardMajorSystems) {
    Check({
        // Openings.
        {"SA", {}, Hand("AK432", "K54", "Q2", "J32"), "", "1S"},
        {"SA", {}, Hand("AK4", "K54", "Q32", "KJ32"), "", "1NT"},
        {"SA", {}, Hand("A4", "K54", "Q432", "AJ32"), "", "1D"},
        {"SA", {}, Hand("A4", "K54", "Q43", "A9832"), "", "1C"},
        {"SA", {}, Hand("AK4", "AQ4", "KQ3", "AJ32"), "", "2C"},
        {"SA", {}, Hand("AK4", "AQ4", "KQ3", "Q432"), "", "2NT"},
        {"SA", {}, Hand("4", "KQJ954", "Q32", "432"), "", "2H"},
        {"SA", {}, Hand("4", "KQJ9542", "Q32", "32"), "", "3H"},
        {"SA", {}, Hand("432", "Q54", "Q32", "J432"), "", "P"},
        // Answers to a major.
        {"SA", {}, Hand("J32", "K54", "Q432", "932"), "1S P", "2S"},
        {"SA", {}, Hand("J32", "K54", "A432", "K32"), "1S P", "3S"},
        {"SA", {}, Hand("AJ32", "K54", "A432", "K2"), "1S P", "2NT"},
        {"SA", {}, Hand("J32", "AK54", "2", "K5432"), "1H P", "4D"},
        {"SA", {}, Hand("AJ32", "54", "K432", "932"), "1H P", "1S"},
        {"SA", {}, Hand("Q3", "54", "K432", "Q9632"), "1S P", "1NT"},
        {"SA", {}, Hand("Q3", "4", "KQ32", "AQ9632"), "1S P", "2C"},
        // The opener's rebids.
        {"SA", {}, Hand("AK432", "K54", "Q2", "J32"), "1S P 2S P", "P"},
        {"SA", {}, Hand("AK432", "AK5", "Q2", "K32"), "1S P 2S P", "4S"},
        {"SA", {}, Hand("4", "AK543", "Q32", "AJ32"), "1H P 1S P", "2C"},
        {"SA", {}, Hand("A4", "AK543", "Q32", "J32"), "1H P 1S P", "1NT"},
        // After one no trump.
        {"SA", {}, Hand("J432", "K54", "Q32", "932"), "1NT P", "P"},
        {"SA", {}, Hand("KJ32", "K54", "Q32", "932"), "1NT P", "2C"},
        {"SA", {}, Hand("KJ432", "54", "Q32", "932"), "1NT P", "2H"},
        {"SA", {}, Hand("K2", "Q54", "KJ32", "Q932"), "1NT P", "3NT"},
        {"SA", {}, Hand("AKQ", "K54", "Q32", "KJ32"), "1NT P 2C P", "2D"},
        {"SA", {}, Hand("AKQ", "K54", "Q32", "KJ32"), "1NT P 2H P", "2S"},
        // Six no trump opposite the no trump rebid, from 33 points together (the weak and the strong no trump).
        {"SA", {}, Hand("AQ4", "AQ32", "KQ2", "KJ2"), "1D P 1H P 1NT P", "6NT"},
        {"KS", {}, Hand("KQ32", "AQ4", "AJ2", "Q32"), "1C P 1S P 1NT P", "6NT"},
        {"SA", {}, Hand("KQ32", "AQ4", "AJ2", "Q32"), "1C P 1S P 1NT P", "3NT"},
        // A one-level overcall from 10 points.
        {"SA", {}, Hand("KQ954", "J54", "Q32", "32"), "1C", "P"},
        {"SA", {}, Hand("KQJ54", "K54", "Q32", "32"), "1C", "1S"},
        {"SA", {}, Hand("AQ32", "K954", "Q432", "2"), "1C", "P"},
        {"SA", {}, Hand("AQ32", "K954", "K432", "2"), "1C", "X"},
        // In competition: three trumps raise through the cue bid, not two no trump; the opener shows six.
        {"SA", {}, Hand("K54", "Q54", "AJ32", "Q32"), "1H 1S", "2S"},
        {"SA", {}, Hand("K54", "Q5", "AJ32", "Q432"), "1H 1S", "2NT"},
        {"SA", {}, Hand("J54", "AQJ952", "5", "K93"), "1H 1S 2NT P", "3H"},
        // Two over one forces to game in 2/1, not in Standard American; one no trump is then forcing.
        {"2/1", {}, Hand("Q3", "54", "KQ32", "A9632"), "1S P", "1NT"},
        {"SA", {}, Hand("Q3", "54", "KQ32", "A9632"), "1S P", "2C"},
        // Kaplan-Scheinwold opens a weak no trump.
        {"KS", {}, Hand("K54", "AJ4", "Q32", "K432"), "", "1NT"},
        {"SA", {}, Hand("K54", "AJ4", "Q32", "K432"), "", "1C"},
        // The natural system: the strong no trump of 16-18, strong twos.
        {"NAT", {}, Hand("AQ4", "K54", "Q32", "KJ32"), "", "1C"},
        {"NAT", {}, Hand("AQ4", "K54", "K32", "KJ32"), "", "1NT"},
        {"NAT", {}, Hand("AK4", "AKQJ54", "A2", "32"), "", "2H"},
        {"NAT", {}, Hand("4", "KQJ954", "Q32", "432"), "", "P"},
    });
}

TEST_F(SystemCalls, AcolPrecisionAndThePolishClubs) {
    Check({
        // Acol: four-card majors, the weak no trump, strong twos, raises with four trumps.
        {"ACOL", {}, Hand("AK43", "K54", "Q2", "QJ32"), "", "1C"},
        {"ACOL", {}, Hand("AK43", "K54", "Q2", "Q432"), "", "1NT"},
        {"ACOL", {}, Hand("A43", "AK54", "Q32", "K32"), "", "1H"},
        {"ACOL", {}, Hand("AKQ432", "AK5", "A2", "32"), "", "2S"},
        {"ACOL", {}, Hand("J32", "K54", "Q432", "932"), "1H P", "1NT"},
        {"ACOL", {}, Hand("J32", "K543", "Q432", "92"), "1H P", "2H"},
        {"ACOL", {}, Hand("K54", "Q54", "AJ32", "Q32"), "1H 1S", "2NT"},
        // Precision: the strong club and its negative answer, one diamond from two cards, two clubs.
        {"PREC", {}, Hand("AK4", "K54", "Q32", "KJ32"), "", "1C"},
        {"PREC", {}, Hand("K54", "AJ4", "Q32", "K432"), "", "1NT"},
        {"PREC", {}, Hand("K54", "AJ4", "2", "KJ5432"), "", "2C"},
        {"PREC", {}, Hand("K542", "AJ43", "32", "K43"), "", "1D"},
        {"PREC", {}, Hand("K542", "AJ43", "2", "K432"), "", "2D"},
        {"PREC", {}, Hand("J32", "K54", "Q432", "932"), "1C P", "1D"},
        {"PREC", {}, Hand("J32", "KQ543", "A43", "92"), "1C P", "1H"},
        // Wspólny Język: the prepared club, five-card diamonds, Wilkosz, both minors at two no trump.
        {"WJ", {}, Hand("K54", "AJ4", "Q32", "K432"), "", "1C"},
        {"WJ", {}, Hand("AK4", "AK54", "Q32", "KJ2"), "", "1C"},
        {"WJ", {}, Hand("K4", "AJ4", "Q9532", "K32"), "", "1D"},
        {"WJ", {}, Hand("KJ954", "QT954", "3", "42"), "", "2D"},
        {"WJ", {}, Hand("Q32", "K4", "QJ9532", "K2"), "2D P", "2H"},
        {"WJ", {}, Hand("KJ954", "3", "42", "QT954"), "2D P 2H P", "2S"},
        {"WJ", {}, Hand("4", "32", "KJ954", "QT954"), "", "2NT"},
        {"WJ", {}, Hand("J32", "K54", "Q432", "932"), "1C P", "1D"},
        {"WJ", {}, Hand("J32", "KQ54", "A432", "92"), "1C P", "1H"},
        {"WJ", {}, Hand("K54", "AJ4", "Q32", "K432"), "1C P 1D P", "1NT"},
        {"WJ", {}, Hand("K54", "Q54", "AJ32", "K32"), "1C 1S", "3NT"},
        // Two clubs Precision: the ask for a major, the answer, the invitation.
        {"WJ", {}, Hand("K54", "AQ54", "AJ32", "32"), "2C P", "2D"},
        {"WJ", {}, Hand("K54", "Q54", "AJ32", "J32"), "2C P", "2NT"},
        {"WJ", {}, Hand("KJ54", "4", "A32", "KJ932"), "2C P 2D P", "2S"},
        {"PREC", {}, Hand("J54", "KQ9854", "32", "32"), "2C P", "2H"},
        // Nasz System answers the prepared club with a weak jump.
        {"NS", {}, Hand("J32", "KJ9543", "32", "92"), "1C P", "2H"},
        {"WJ", {}, Hand("J32", "KJ9543", "32", "92"), "1C P", "1D"},
    });
}

TEST_F(SystemCalls, OptionsChangeTheirCalls) {
    Check({
        // The strength of one no trump.
        {"SA", {{"cbSila1nt", 0}}, Hand("K54", "AJ4", "Q32", "K432"), "", "1NT"},
        {"SA", {{"cbSila1nt", 3}}, Hand("AQ4", "K54", "K32", "KJ32"), "", "1NT"},
        // Two clubs: Stayman, natural, Baron; transfers; Texas; transfers to the minors; 5431.
        {"SA", {{"cb1nt2c", 0}}, Hand("2", "54", "Q432", "QJ9643"), "1NT P", "2C"},
        {"SA", {{"cb1nt2c", 2}}, Hand("AKQ", "K54", "KQ32", "J32"), "1NT P 2C P", "2D"},
        {"SA", {{"chbTransfery", 0}}, Hand("KJ432", "54", "Q32", "932"), "1NT P", "2S"},
        {"SA", {{"chbTexas", 0}}, Hand("AJ6432", "54", "KQ2", "32"), "1NT P", "4S"},
        {"SA", {}, Hand("AJ6432", "54", "KQ2", "32"), "1NT P", "4H"},
        {"SA", {{"chbTranMlod", 1}}, Hand("2", "54", "Q32", "QJ96432"), "1NT P", "2S"},
        {"SA", {{"chb5431", 1}}, Hand("K32", "4", "AQ432", "KJ43"), "1NT P", "3H"},
        {"SA", {{"chbTransfery", 0}, {"chbFStayman", 1}}, Hand("KJ32", "K54", "A32", "Q32"), "1NT P", "2D"},
        // Two-level and three-level openings: weak or strong; two diamonds natural, Wilkosz, Precision.
        {"SA", {{"cbSIla2", 1}}, Hand("AKQ432", "AK5", "A2", "32"), "", "2S"},
        {"SA", {{"cb2d", 1}}, Hand("KJ954", "QT954", "3", "42"), "", "2D"},
        {"SA", {{"cb2d", 2}}, Hand("K542", "AJ43", "2", "K432"), "", "2D"},
        {"SA", {{"cbSila3", 1}}, Hand("4", "AKJ9542", "Q32", "32"), "", "3H"},
        // After two no trump: Stayman or Baron answers, transfers or Flint.
        {"SA", {{"cb2nt3c", 2}}, Hand("AQ4", "KQ4", "AQ32", "KJ2"), "2NT P 3C P", "3D"},
        {"SA", {}, Hand("AQ4", "KQ4", "AQ32", "KJ2"), "2NT P 3C P", "3D"},
        {"SA", {}, Hand("QJ8642", "54", "32", "932"), "2NT P", "3H"},
        {"SA", {{"chbFlint", 1}}, Hand("QJ8642", "54", "32", "932"), "2NT P", "3D"},
        {"SA", {{"chbFlint", 1}}, Hand("QJ8642", "54", "32", "932"), "2NT P 3D P 3H P", "3S"},
        // Sharples: after Stayman without a fit, four clubs asks for a four-card minor.
        {"SA", {{"chbSharples", 1}}, Hand("AQ32", "4", "KQ32", "AQ32"), "1NT P 2C P 2H P", "4C"},
        {"SA", {{"cb3nt", 0}}, Hand("AKQ", "KQ4", "AQ32", "KQJ"), "", "3NT"},
        {"SA", {}, Hand("4", "32", "AKQ9542", "J32"), "", "3NT"},
        // Answers to a major: Jacoby, natural or Baron two no trump; splinters; the Swiss raises.
        {"SA", {{"cb1hs2nt", 0}}, Hand("K3", "542", "AJ32", "K932"), "1S P", "2NT"},
        {"SA", {{"cb1hs2nt", 1}}, Hand("K3", "AK42", "AJ32", "K93"), "1S P", "2NT"},
        {"SA", {{"chbSplinter", 0}}, Hand("J32", "AK54", "2", "K5432"), "1H P", "3H"},
        {"SA", {{"chbSzwajcarska", 1}}, Hand("J3", "AK54", "K32", "K543"), "1H P", "4C"},
        // Competition: overcalls from four cards, the take-out double, Michaels, the negative double.
        {"SA", {}, Hand("AQ32", "54", "K432", "932"), "1C", "P"},
        {"SA", {{"cbLD1", 1}}, Hand("AQ32", "54", "K432", "932"), "1C", "1S"},
        {"SA", {}, Hand("AQ32", "KJ54", "K432", "2"), "1C", "X"},
        {"SA", {{"chbDblWyw", 0}}, Hand("AQ32", "KJ54", "K432", "2"), "1C", "P"},
        {"SA", {}, Hand("AQ932", "KJ954", "32", "2"), "1C", "2C"},
        {"SA", {{"chbMichaels", 0}}, Hand("AQ932", "KJ954", "32", "2"), "1C", "1S"},
        {"SA", {}, Hand("AQ32", "54", "K432", "932"), "1D 1H", "X"},
        {"SA", {{"cbDblNeg", 0}}, Hand("AQ32", "54", "K432", "932"), "1D 1H", "1S"},
        {"SA", {}, Hand("AQ2", "K54", "K4", "KJ932"), "1H", "1NT"},
        {"SA", {{"cbLD1nt", 1}}, Hand("2", "54", "KQ932", "AJ932"), "1H", "1NT"},
        {"SA", {{"cbLD1nt2x", 1}}, Hand("AQ32", "KJ54", "32", "932"), "1NT", "2C"},
        {"SA", {}, Hand("AQ32", "K54", "K432", "32"), "1D 3C", "X"},
        {"SA", {{"cbDblNeg", 1}}, Hand("AQ32", "K54", "K432", "32"), "1D 3C", "P"},
        {"SA", {{"chbDblObj", 0}}, Hand("AKQ32", "AK54", "K4", "32"), "1C", "1S"},
        {"SA", {}, Hand("AKQ32", "AK54", "K4", "32"), "1C", "X"},
        // Lebensohl: two no trump asks for clubs with a weak hand.
        {"SA", {}, Hand("32", "54", "Q32", "QJ9643"), "1NT 2S", "2NT"},
        {"SA", {{"chbLebensohl", 0}}, Hand("32", "54", "Q32", "QJ9643"), "1NT 2S", "P"},
        // Magister in the Polish club systems.
        {"WJ", {}, Hand("Q3", "KJ54", "A432", "K32"), "1C P 1H P 1NT P", "2C"},
        {"WJ", {{"chbMagister", 0}}, Hand("Q3", "KJ54", "A432", "K32"), "1C P 1H P 1NT P", "3NT"},
    });
}

}  // namespace
}  // namespace zarna
