#include <gtest/gtest.h>

#include "game/logic/rubber_scoring.h"
#include "game/logic/text_tables.h"
#include "game/table/library_card_engine.h"
#include "game/table/logic_computer.h"
#include "game/table/tests/rubber_check.h"
#include "game/table/tests/table_fakes.h"

namespace zarna {
namespace {

// Four computer seats with the bidder and the lead chooser of the game logic and the engine library
// at `engineFile`.
void PlayRubberThrough(const char* engineFile, uint64_t seed) {
    LoadTextTables(ZARNA_PROGRAM_DIR);
    EngineLibrary library;
    ASSERT_TRUE(library.Load(engineFile)) << library.Error();
    LibraryCardEngine engine(library);
    LogicComputer computer;
    test::Table table("CCCC", seed, &engine, &computer);
    test::PlayRubber(table);
}

TEST(Rubber, FourComputerSeatsPlayARubberThroughAStubEngine) {
    PlayRubberThrough(ZARNA_TABLE_STUB_ENGINE, 7);
}

TEST(Rubber, FourComputerSeatsPlayARubberWithTheRealBidderAndEngine) {
    for (uint64_t seed : {7, 2024, 90210}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayRubberThrough(ZARNA_LEWOMAT, seed);
    }
}

}  // namespace
}  // namespace zarna
