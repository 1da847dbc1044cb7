// The built library, loaded the way the game loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/card_search.h"
#include "engine/tests/engine_fixtures.h"

namespace lewomat {
namespace {

struct Exports {
    void (*CreateGame)();
    void (*GiveCard)(int32_t, int32_t, int32_t);
    void (*SetTrumphColor)(int32_t);
    void (*SetBeginner)(int32_t);
    void (*SetTurn)(int32_t);
    void (*PutCardOnTable)(int32_t, int32_t, int32_t);
    void (*FindBestMove)(int32_t, int32_t*);
    void (*GetProgress)(int32_t*, int32_t*);
    void (*SetContractPlayer)(int32_t);
    void (*HowMuchWillWeTake)(int32_t*, int32_t*);
    void (*BrakeFindingBestMove)();
};

template <typename Function>
void Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    ASSERT_NE(function, nullptr) << name;
}

// A position in which the weights below choose another card than the defaults, and both cards.
struct Telling {
    EngineGame game;
    int32_t usual;
    int32_t weighted;
};

Telling FindTellingPosition(const EvalParams& weights) {
    zarna::Random random(12);
    CardSearch search;
    SearchSignals signals;
    for (;;) {
        EngineGame game = testing::RandomPosition(random, 4, 0, true);
        const EngineHand& hand = game.Hands[PlayerToMove(game)];
        const int usual = search.SearchRoot(game, 13, EvalParams{}, 0, signals).slot;
        const int weighted = search.SearchRoot(game, 13, weights, 0, signals).slot;
        if (usual != weighted) return {game, EncodeMove(hand.Cards[usual]), EncodeMove(hand.Cards[weighted])};
    }
}

class CurrentFolder {
  public:
    explicit CurrentFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(previous_); }

  private:
    std::filesystem::path previous_;
};

// The built library, opened by absolute path with its eleven functions bound by name.
class Library : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string path = std::string(ZARNA_PROGRAM_DIR) + "/liblewomat.so";
        library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        Bind(library_, "CreateGame", engine.CreateGame);
        Bind(library_, "GiveCard", engine.GiveCard);
        Bind(library_, "SetTrumphColor", engine.SetTrumphColor);
        Bind(library_, "SetBeginner", engine.SetBeginner);
        Bind(library_, "SetTurn", engine.SetTurn);
        Bind(library_, "PutCardOnTable", engine.PutCardOnTable);
        Bind(library_, "FindBestMove", engine.FindBestMove);
        Bind(library_, "GetProgress", engine.GetProgress);
        Bind(library_, "SetContractPlayer", engine.SetContractPlayer);
        Bind(library_, "HowMuchWillWeTake", engine.HowMuchWillWeTake);
        Bind(library_, "BrakeFindingBestMove", engine.BrakeFindingBestMove);
    }
    void TearDown() override {
        if (library_) dlclose(library_);
    }

    Exports engine{};

  private:
    void* library_ = nullptr;
};

TEST_F(Library, LoadsByAbsolutePathAndAnswersThroughItsElevenFunctions) {
    const testing::ScratchFolder folder;
    const CurrentFolder inFolder(folder.Path());
    EvalParams weights;
    weights.Weights = {0, 0, -200, 50, 0, 0, 0, 3, -40, 7, 25, 9};
    const Telling telling = FindTellingPosition(weights);

    testing::LoadPosition(engine, telling.game, 0);
    engine.BrakeFindingBestMove();  // FindBestMove clears the flag
    int32_t move = -1;
    engine.FindBestMove(3, &move);
    EXPECT_EQ(move, telling.usual);
    int32_t total = -1, done = -1;
    engine.GetProgress(&total, &done);
    EXPECT_EQ(total, 0);

    folder.Write("params.txt", "a 0 b 0 c -200 d 50 e 0 f 0 g 0 h 3 i -40 j 7 k 25 l 9");
    engine.FindBestMove(3, &move);
    EXPECT_EQ(move, telling.weighted);

    int32_t tricks = -1;
    int32_t moves[53] = {};
    engine.HowMuchWillWeTake(&tricks, moves);
    EXPECT_GE(tricks, 0);
    EXPECT_LE(tricks, 4);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(moves[i] >= 0 && moves[i] % 256 < 4 && moves[i] / 256 < 13) << i;
}

// Spades are trumps and S declares. In the first two N holds a long run of diamonds that no one can lead
// to: it must not tempt S into giving up a trick.
TEST_F(Library, PlayOutTakesEveryTrickOfPlainEndings) {
    struct Case {
        const char* what;
        const char* north;
        const char* east;
        const char* south;
        const char* west;
        int32_t leader;
        const char* led;  // by the leader, or nullptr
        int32_t tricks;
        const char* firstCard;
    } cases[] = {
        {"S draws E's last trump, then cashes", "..AKQJT98765.", "4...KQJT98765", "AKQJT98.AKQ..",
         ".JT987654..A3", 2, nullptr, 10, "SA"},
        {"S ruffs E's king rather than throw a heart", "..KQJT98765.", "...QJT98765", "AKQJT98.KQ..",
         ".JT98765..A3", 1, "CK", 9, "SA"},
        {"five cards: the ace of trumps before the hearts", "..AKQJT.", "2...KQJT", "AKQ.AK..", ".QJT9..A", 2,
         nullptr, 5, "SA"},
        {"N ruffs S's small heart, then cashes its diamonds", "Q..AKQ.", ".KQ..32", "AK.A2..", ".J.J.54", 2,
         nullptr, 4, "HA"},
    };
    const testing::ScratchFolder folder;
    const CurrentFolder inFolder(folder.Path());
    folder.Write("params.txt", "a 10 b 20 c 200 d 10 e 0 f 0 g 5 h 1 i 10 j 4 k -10 l -3");
    for (const Case& c : cases) {
        EngineGame game = testing::Hands(c.north, c.east, c.south, c.west);
        game.Trump = 3;
        game.Leader = c.leader;
        if (c.led) {
            game.CardsOnTable = 1;
            game.Table[c.leader] = testing::Card(c.led);
        }
        testing::LoadPosition(engine, game, 2);
        int32_t tricks = -1;
        int32_t moves[53] = {};
        engine.HowMuchWillWeTake(&tricks, moves);
        EXPECT_EQ(tricks, c.tricks) << c.what;
        EXPECT_EQ(moves[0], EncodeMove(testing::Card(c.firstCard))) << c.what;
    }
}

}  // namespace
}  // namespace lewomat
