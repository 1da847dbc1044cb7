// The data files the build puts into the program folder load as the game reads them and hold what the
// bidder and the conventions dialog look up.
#include <gtest/gtest.h>

#include "game/logic/convention_files.h"
#include "game/logic/olistodz.h"
#include "game/logic/text_tables.h"
#include "platform/cp1250.h"
#include "tools/rulec/systems.h"

namespace zarna {
namespace {

const std::filesystem::path kProgramFolder = ZARNA_PROGRAM_DIR;

TEST(ShippedData, TextTablesHoldEveryEntryInUse) {
    LoadTextTables(kProgramFolder);
    const TextTables& tables = GameTextTables();
    for (int i = 1; i <= 32; ++i) EXPECT_EQ(tables.Descriptions[i].empty(), i == 26) << "description " << i;
    for (int i = 0; i <= 85; ++i) {
        const bool unused = i == 20 || (i >= 69 && i <= 73);
        EXPECT_EQ(tables.ConventionNames[i].empty(), unused) << "convention name " << i;
    }
    for (const rulec::SystemName& system : rulec::kSystems)
        EXPECT_EQ(Cp1250ToUtf8(tables.ConventionNames[system.Code + 2]), system.Name) << int(system.Code);
}

TEST(ShippedData, RuleFilesLoadWithTheirExplanations) {
    const TextTable texts = ReadTextTable(kProgramFolder / "odzywki.txt", kCallTextTableLimits);
    for (const char* name : {"odzywki.rd", "odzywki2.rd"}) {
        BidRuleList list = BidRuleListLoad(kProgramFolder / name, texts);
        EXPECT_GT(list.Count(), 0) << name;
        for (const BidRule& rule : list.Rules()) EXPECT_GT(rule.Priority, 0) << name;
    }
}

TEST(ShippedData, ConventionFilesHoldASoundBlockPerSystem) {
    for (const char* name : {"orginal.rd", "gracz.rd"}) {
        const auto file = kProgramFolder / name;
        EXPECT_LT(ReadCurrentSystem(file), kSystemCount) << name;
        for (uint8_t code = 0; code < kSystemCount; ++code) EXPECT_NO_THROW(LoadSystemConventions(file, code)) << name;
    }
}

}  // namespace
}  // namespace zarna
