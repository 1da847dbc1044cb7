#include <gtest/gtest.h>

#include "game/logic/tests/temp_folder.h"
#include "game/table/game_file.h"
#include "game/table/tests/fixed_play.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"
#include "platform/file_io.h"

namespace zarna {
namespace {

using test::AtCalls;
using test::FixedTable;
using test::InTrick;
using test::Scored;
using test::Table;
using test::Until;

constexpr const char* kAuction = test::kNoTrumpRaised;

// The game state as far as it is saved: the seat references a phase does not use are not kept.
GameState AsSaved(GameState game) {
    if (!game.PlayActive) game.ToMove = std::nullopt;
    if (game.AuctionActive) game.Dummy = std::nullopt;
    return game;
}

std::string Bytes(const std::filesystem::path& file) { return ReadWholeFile(file).value_or(""); }

class SavedGameTest : public TempFolderTest {
  protected:
    // Saves the game under a name chosen in the save dialog.
    std::filesystem::path SaveAs(Table& table, std::string_view name) {
        const std::filesystem::path file = folder_ / std::string(name);
        table.files.names = {file};
        table.controller.SaveGame(true);
        return file;
    }
    // Loads a file into a table with a game of its own in progress; the abandoned game is not saved.
    static void Load(Table& table, const std::filesystem::path& file) {
        table.files.names = {file};
        table.dialogs.answers = {true, false};
        table.controller.LoadGame();
    }
    // A table in the auction of a game of its own.
    static void StartOtherGame(FixedTable& other) {
        other.StartDeal();
        other.PlayOn(AtCalls(0));
    }
};

TEST_F(SavedGameTest, EveryPhaseResumesAsSavedAndGoesOnTheSameWay) {
    struct Case {
        const char* name;
        Until at;
    };
    const Case cases[] = {
        {"auction, human to call", AtCalls(4)},
        {"play, the dummy to play after the lead", InTrick(0, 1)},
        {"play, in trick 4", InTrick(3)},
        {"play, a full trick waiting", InTrick(5, 4)},
        {"deal scored", Scored(1)},
        {"second deal, auction", AtCalls(3, 1)},
        {"second deal, play", InTrick(2, 0, 1)},
    };
    const Until end = Scored(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedTable played("HCCC", kAuction);
        played.StartDeal();
        played.PlayOn(c.at);
        const std::filesystem::path file = SaveAs(played.table, "gra.ZAR");
        ASSERT_TRUE(played.table.messages.messages.empty()) << played.table.messages.messages.front();

        FixedTable loaded("HCCC", kAuction, 9);
        StartOtherGame(loaded);
        Load(loaded.table, file);
        ASSERT_TRUE(loaded.table.messages.messages.empty()) << loaded.table.messages.messages.front();
        EXPECT_EQ(AsSaved(loaded.table.game), AsSaved(played.table.game));
        EXPECT_EQ(loaded.table.history, played.table.history);
        EXPECT_EQ(test::Describe(loaded.table), test::Describe(played.table));
        EXPECT_EQ(loaded.table.game.GameFileName, Utf8ToCp1250(file.string()));

        // The next deal is shuffled by the station's own generator, which is not saved.
        played.table.random.Seed(17);
        loaded.table.random.Seed(17);
        played.PlayOn(end);
        loaded.PlayOn(end);
        EXPECT_EQ(test::Describe(loaded.table), test::Describe(played.table));
        EXPECT_EQ(loaded.table.history, played.table.history);
    }
}

TEST_F(SavedGameTest, TheFileHoldsTheStateTheCountTheFinishedDealsAndTheCurrentDeal) {
    FixedTable played("HCCC", kAuction);
    played.StartDeal();
    played.PlayOn(AtCalls(4));
    const std::string first = Bytes(SaveAs(played.table, "a.ZAR"));
    ASSERT_EQ(first.size(), 62040u);
    EXPECT_EQ(first.substr(31132, 4), std::string(4, '\0'));
    played.PlayOn(AtCalls(2, 2));
    const std::string third = Bytes(SaveAs(played.table, "b.ZAR"));
    ASSERT_EQ(third.size(), 123848u);
    EXPECT_EQ(third.substr(31132, 4), std::string("\x02\0\0\0", 4));
    const std::vector<uint8_t> deal = EncodeRecord(played.table.history[0]);
    EXPECT_EQ(third.substr(31136, 30904), std::string(deal.begin(), deal.end()));
}

TEST_F(SavedGameTest, SaveUsesTheNameOfTheGameAndAsksOnlyWithoutOne) {
    FixedTable played("HCCC", kAuction);
    played.StartDeal();
    played.PlayOn(AtCalls(4));
    Table& table = played.table;
    const std::filesystem::path file = folder_ / "gra.ZAR";
    table.files.names = {file};
    table.controller.SaveGame(false);
    ASSERT_EQ(table.files.proposals.size(), 1u) << "no name yet: the dialog asks";
    EXPECT_EQ(table.files.proposals[0], "");
    EXPECT_EQ(table.files.saveEnabled, 1);
    played.PlayOn(InTrick(1));
    table.controller.SaveGame(false);
    EXPECT_EQ(table.files.proposals.size(), 1u);
    EXPECT_EQ(table.files.saveEnabled, 2);
    EXPECT_EQ(Bytes(file).size(), 62040u);
    table.controller.SaveGame(true);  // cancelled
    EXPECT_EQ(table.files.proposals.back(), file);

    // A copy carries the first file's name; loaded, it is saved under its own.
    const std::filesystem::path copy = folder_ / "kopia.ZAR";
    std::filesystem::copy_file(file, copy);
    FixedTable loaded("HCCC", kAuction);
    StartOtherGame(loaded);
    Load(loaded.table, copy);
    ASSERT_TRUE(loaded.table.messages.messages.empty()) << loaded.table.messages.messages.front();
    std::filesystem::remove(file);
    loaded.PlayOn(InTrick(2));
    loaded.table.controller.SaveGame(false);
    EXPECT_FALSE(std::filesystem::exists(file));
    const std::vector<uint8_t> expected = EncodeGameFile(loaded.table.game, loaded.table.history);
    EXPECT_EQ(Bytes(copy), std::string(expected.begin(), expected.end()));
}

TEST_F(SavedGameTest, AFailedSaveKeepsTheEarlierFileAndAnUnfitNameIsRefused) {
    FixedTable played("HCCC", kAuction);
    played.StartDeal();
    played.PlayOn(AtCalls(4));
    Table& table = played.table;
    const std::filesystem::path file = SaveAs(table, "gra.ZAR");
    const std::string saved = Bytes(file);
    played.PlayOn(InTrick(2));

    // The temporary file beside it cannot be made.
    std::filesystem::path blocker = file;
    blocker += ".tmp-" + std::to_string(::getpid());
    std::filesystem::create_directory(blocker);
    table.controller.SaveGame(false);
    ASSERT_EQ(table.messages.messages.size(), 1u);
    EXPECT_EQ(table.messages.messages[0].rfind(MessageText(msg::kCannotWriteFile), 0), 0u);
    EXPECT_EQ(Bytes(file), saved);

    const std::string oldName = table.game.GameFileName;
    const std::string folder(100, 'g');
    for (const std::string& unfit :
         {folder + "/" + folder + "/" + folder + ".ZAR", std::string("gra-\xE6\x97\xA5.ZAR")}) {
        SaveAs(table, unfit);
        EXPECT_EQ(table.game.GameFileName, oldName);
        std::error_code error;
        EXPECT_FALSE(std::filesystem::exists(folder_ / unfit, error));
    }
    ASSERT_EQ(table.messages.messages.size(), 3u);
    EXPECT_NE(table.messages.messages[2].find("gra-"), std::string::npos);
}

TEST_F(SavedGameTest, ABadFileIsRefusedAndTheGameInProgressStays) {
    FixedTable played("HCCC", kAuction);
    played.StartDeal();
    played.PlayOn(InTrick(2, 0, 1));
    const std::string good = Bytes(SaveAs(played.table, "gra.ZAR"));
    ASSERT_EQ(good.size(), 62040u + 30904u);

    using Patch = std::function<void(std::string&)>;
    const auto set = [](size_t offset, char value) { return [=](std::string& b) { b[offset] = value; }; };
    constexpr size_t kDeal = 31136;             // the first finished deal
    constexpr size_t kCurrent = kDeal + 30904;  // the current deal's record
    struct Case {
        const char* name;
        Patch patch;
        std::string reason;
    };
    const Case cases[] = {
        {"one byte short", [](std::string& b) { b.pop_back(); }, MessageText(msg::kReasonFileLength)},
        {"cut inside the state", [](std::string& b) { b.resize(31000); },
         MessageText(msg::kProblemEndsEarly)},
        {"one byte over", [](std::string& b) { b.push_back('\0'); }, MessageText(msg::kReasonFileLength)},
        {"count of two", set(31132, 2), MessageText(msg::kReasonFileLength)},
        {"negative count", [](std::string& b) { b.replace(31132, 4, "\xFF\xFF\xFF\xFF"); },
         MessageText(msg::kReasonFileLength)},
        {"a card of suit 7", set(10, 7), MessageText(msg::kReasonGameStateDamaged)},
        {"play flag 2", set(1461, 2), MessageText(msg::kReasonGameStateDamaged)},
        {"a card held twice", [](std::string& b) { b.replace(10, 3, b.substr(352 + 10, 3)); },
         MessageText(msg::kReasonCardsRepeat)},
        {"1C after 1N",
         [](std::string& b) {
             b.replace(1462 + 2 * 73, 2, "\x01\x00", 2);
             b.replace(kCurrent + 2 * 73, 2, "\x01\x00", 2);
         },
         MessageText(msg::kReasonIllegalAuction)},
        {"system 10", set(1408, 10), MessageText(msg::kReasonConventions)},
        {"S at another computer", set(0, 2), MessageText(msg::kReasonSeats)},
        {"finished deal's tricks miscounted", [](std::string& b) { b[kDeal + 30798] ^= 1; },
         FormatTemplate(MessageText(msg::kReasonDealDamaged), "1")},
        {"finished deal's card twice",
         [](std::string& b) { b.replace(kDeal + 29201, 3, b.substr(kDeal + 29201 + 3, 3)); },
         FormatTemplate(MessageText(msg::kReasonDealDamaged), "1")},
        {"another dealer", [](std::string& b) { b[kCurrent + 30792] ^= 1; },
         MessageText(msg::kReasonInconsistentPlay)},
        {"another player to move", [](std::string& b) { b[kCurrent + 30793] ^= 2; },
         MessageText(msg::kReasonInconsistentPlay)},
        {"current deal with another call", set(kCurrent + 73, 1),
         MessageText(msg::kReasonCurrentDealDamaged)},
    };
    FixedTable loading("HCCC", kAuction, 9);
    StartOtherGame(loading);
    Table& table = loading.table;
    const GameState before = table.game;
    const DealHistory history = table.history;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        c.patch(bytes);
        const std::filesystem::path file = Write("zly.ZAR", bytes);
        table.messages.messages.clear();
        Load(table, file);
        ASSERT_EQ(table.messages.messages.size(), 1u);
        EXPECT_EQ(table.messages.messages[0],
                  FormatTemplate(MessageText(msg::kSavedGameRefused), Utf8ToCp1250(file.string()), c.reason));
        EXPECT_EQ(table.game, before);
        EXPECT_EQ(table.history, history);
    }

    table.messages.messages.clear();
    Load(table, folder_ / "brak.ZAR");
    ASSERT_EQ(table.messages.messages.size(), 1u);
    EXPECT_EQ(table.messages.messages[0],
              MessageText(msg::kFileReadError) + Utf8ToCp1250((folder_ / "brak.ZAR").string()));
    EXPECT_EQ(table.game, before);

    // The game kept goes on from the seating phase.
    EXPECT_EQ(table.controller.Phase(), GamePhase::Seating);
    table.controller.przyciskClick();
    EXPECT_EQ(table.controller.Phase(), GamePhase::Auction);
    EXPECT_TRUE(table.controller.Flags().HumanToBid);
}

}  // namespace
}  // namespace zarna
