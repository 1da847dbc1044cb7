#include <gtest/gtest.h>

#include "game/logic/rubber_scoring.h"
#include "game/logic/text_tables.h"
#include "game/table/library_card_engine.h"
#include "game/table/logic_computer.h"
#include "game/table/tests/rubber_check.h"
#include "game/table/tests/table_fakes.h"

namespace zarna {
namespace {

TEST(Rubber, FourComputerSeatsPlayARubberWithTheBidderThroughAnEngineLibrary) {
    LoadTextTables(ZARNA_PROGRAM_DIR);
    EngineLibrary library;
    ASSERT_TRUE(library.Load(ZARNA_TABLE_STUB_ENGINE)) << library.Error();
    LibraryCardEngine engine(library);
    LogicComputer computer;
    test::Table table("CCCC", 7, &engine, &computer);
    test::PlayRubber(table);
}

}  // namespace
}  // namespace zarna
