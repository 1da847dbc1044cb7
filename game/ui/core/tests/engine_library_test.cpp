#include "game/ui/core/engine_library.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

TEST(EngineLibrary, BindsAllElevenAndCallsThrough) {
    EngineLibrary engine;
    ASSERT_TRUE(engine.Load(ZARNA_STUB_ENGINE)) << engine.Error();
    int32_t move = 0, total = 0, done = 0, tricks = 0;
    EXPECT_TRUE(engine.CreateGame());
    EXPECT_TRUE(engine.GiveCard(0, 3, 12));
    EXPECT_TRUE(engine.SetContractPlayer(2));
    EXPECT_TRUE(engine.FindBestMove(3, &move));
    EXPECT_EQ(move, 3075);  // the ace of spades
    EXPECT_TRUE(engine.GetProgress(&total, &done));
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(engine.HowMuchWillWeTake(&tricks, nullptr));
    EXPECT_EQ(tricks, 7);
}

TEST(EngineLibrary, MissingLibraryOrFunctionLeavesEveryCallRefused) {
    struct Case {
        const char* file;
        const char* errorNames;
    } cases[] = {
        {ZARNA_STUB_ENGINE_WITHOUT_BRAKE, "BrakeFindingBestMove"},
        {"/nonexistent/liblewomat.so", "liblewomat.so"},
    };
    for (const Case& c : cases) {
        EngineLibrary engine;
        EXPECT_FALSE(engine.Load(c.file)) << c.file;
        EXPECT_FALSE(engine.Loaded()) << c.file;
        EXPECT_NE(engine.Error().find(c.errorNames), std::string::npos) << engine.Error();
        int32_t move = -5;
        EXPECT_FALSE(engine.CreateGame()) << c.file;
        EXPECT_FALSE(engine.FindBestMove(3, &move)) << c.file;
        EXPECT_EQ(move, -5) << c.file;
    }
}

TEST(EngineLibrary, UnloadedLibraryRefusesCalls) {
    EngineLibrary engine;
    ASSERT_TRUE(engine.Load(ZARNA_STUB_ENGINE));
    engine.Unload();
    EXPECT_FALSE(engine.Loaded());
    EXPECT_FALSE(engine.BrakeFindingBestMove());
}

}  // namespace
}  // namespace zarna
