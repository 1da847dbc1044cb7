#include <gtest/gtest.h>

#include "game/logic/rubber_scoring.h"
#include "game/table/library_card_engine.h"
#include "game/table/points_computer.h"
#include "game/table/tests/rubber_check.h"
#include "game/table/tests/table_fakes.h"

namespace zarna {
namespace {

TEST(Rubber, FourComputerSeatsPlayARubberThroughTheEngineLibrary) {
    EngineLibrary library;
    ASSERT_TRUE(library.Load(ZARNA_TABLE_STUB_ENGINE)) << library.Error();
    LibraryCardEngine engine(library);
    PointsComputer bidder;
    test::Table table("CCCC", 7, &engine, &bidder);
    test::PlayRubber(table);
}

}  // namespace
}  // namespace zarna
