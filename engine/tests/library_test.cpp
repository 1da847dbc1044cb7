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

TEST(Library, LoadsByAbsolutePathAndAnswersThroughItsElevenFunctions) {
    const std::string path = std::string(ZARNA_PROGRAM_DIR) + "/liblewomat.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    Exports engine{};
    Bind(library, "CreateGame", engine.CreateGame);
    Bind(library, "GiveCard", engine.GiveCard);
    Bind(library, "SetTrumphColor", engine.SetTrumphColor);
    Bind(library, "SetBeginner", engine.SetBeginner);
    Bind(library, "SetTurn", engine.SetTurn);
    Bind(library, "PutCardOnTable", engine.PutCardOnTable);
    Bind(library, "FindBestMove", engine.FindBestMove);
    Bind(library, "GetProgress", engine.GetProgress);
    Bind(library, "SetContractPlayer", engine.SetContractPlayer);
    Bind(library, "HowMuchWillWeTake", engine.HowMuchWillWeTake);
    Bind(library, "BrakeFindingBestMove", engine.BrakeFindingBestMove);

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
    dlclose(library);
}

}  // namespace
}  // namespace lewomat
