#include <gtest/gtest.h>

#include "game/logic/convention_files.h"
#include "game/logic/tests/temp_folder.h"

namespace zarna {
namespace {

ConventionBlock BlockOf(uint8_t code) {
    ConventionBlock block;
    block.Bytes[0] = code;
    block.Bytes[1] = code % 4;  // cbSila1nt
    block.Bytes[25] = code % 6;  // cbBlackWood
    return block;
}

std::string FileOf(uint8_t current) {
    std::array<ConventionBlock, kSystemCount> blocks;
    for (uint8_t code = 0; code < kSystemCount; ++code) blocks[code] = BlockOf(code);
    std::vector<uint8_t> bytes = EncodeConventionFile(current, blocks);
    return std::string(bytes.begin(), bytes.end());
}

TEST(ConventionBlock, ValidationNamesTheFirstByteOutOfRange) {
    struct Case {
        size_t byte;
        uint8_t value;
        std::optional<size_t> invalid;
    } cases[] = {
        {0, 9, std::nullopt}, {0, 10, 0},  {1, 3, std::nullopt}, {1, 4, 1},   {7, 1, std::nullopt},
        {7, 2, 7},           {25, 5, std::nullopt}, {25, 6, 25}, {32, 1, std::nullopt}, {32, 255, 32},
    };
    for (const Case& c : cases) {
        ConventionBlock block;
        block.Bytes[c.byte] = c.value;
        EXPECT_EQ(FirstInvalidConventionByte(block), c.invalid) << "byte " << c.byte << " = " << int(c.value);
        EXPECT_EQ(DescribeInvalidConventionBlock(block).empty(), !c.invalid);
    }
    EXPECT_EQ(FindConventionOption("CBBLACKWOOD")->Byte, 25);
    EXPECT_EQ(FindConventionOption("cbNothing"), nullptr);
}

using ConventionFilesTest = TempFolderTest;

TEST_F(ConventionFilesTest, ReadsEachSystemsBlockAtItsOffset) {
    const auto file = Write("gracz.rd", FileOf(7));
    ASSERT_EQ(Read("gracz.rd").size(), 331u);
    EXPECT_EQ(ReadCurrentSystem(file), 7);
    for (uint8_t code : {0, 4, 9}) EXPECT_EQ(LoadSystemConventions(file, code), BlockOf(code)) << int(code);
}

TEST_F(ConventionFilesTest, WritesChangeOnlyTheirOwnBytes) {
    const auto file = Write("gracz.rd", FileOf(0));
    const std::string before = Read("gracz.rd");

    ConventionBlock edited = BlockOf(3);
    edited.Bytes[15] = 1;  // chbTransfery
    SaveSystemConventions(file, 3, edited);
    std::string after = Read("gracz.rd");
    for (size_t i = 0; i < 331; ++i) {
        const bool inSlot = i >= 1 + 33 * 3 && i <= 33 + 33 * 3;
        if (!inSlot) {
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(LoadSystemConventions(file, 3), edited);

    WriteCurrentSystem(file, edited);
    const std::string last = Read("gracz.rd");
    EXPECT_EQ(last[0], 3);
    EXPECT_EQ(last.substr(1), after.substr(1));
}

TEST_F(ConventionFilesTest, BadFilesAreRefusedAndNeverCreated) {
    const auto missing = folder_ / "gracz.rd";
    EXPECT_THROW(ReadCurrentSystem(missing), DataFileError);
    EXPECT_THROW(SaveSystemConventions(missing, 0, BlockOf(0)), DataFileError);
    EXPECT_THROW(WriteCurrentSystem(missing, BlockOf(0)), DataFileError);
    EXPECT_FALSE(std::filesystem::exists(missing));

    const auto shortFile = Write("short.rd", FileOf(0).substr(0, 330));
    EXPECT_THROW(LoadSystemConventions(shortFile, 0), DataFileError);
    EXPECT_THROW(WriteCurrentSystem(shortFile, BlockOf(1)), DataFileError);
    EXPECT_EQ(Read("short.rd"), FileOf(0).substr(0, 330));

    std::string content = FileOf(0);
    content[0] = 12;
    const auto badCurrent = Write("current.rd", content);
    EXPECT_THROW(ReadCurrentSystem(badCurrent), DataFileError);

    content = FileOf(0);
    content[1 + 33 * 2] = 5;  // the block of system 2 says 5
    content[1 + 33 * 4 + 18] = 3;  // cbDblNeg of system 4 beyond its three values
    const auto badBlocks = Write("blocks.rd", content);
    EXPECT_THROW(LoadSystemConventions(badBlocks, 2), DataFileError);
    EXPECT_THROW(LoadSystemConventions(badBlocks, 4), DataFileError);
    EXPECT_THROW(LoadSystemConventions(badBlocks, 10), DataFileError);
    EXPECT_NO_THROW(LoadSystemConventions(badBlocks, 3));

    EXPECT_THROW(SaveSystemConventions(badBlocks, 3, BlockOf(2)), std::invalid_argument);
}

TEST_F(ConventionFilesTest, StartUpLoadsThePlayersCurrentSystem) {
    Write("gracz.rd", FileOf(6));
    Write("orginal.rd", FileOf(1));
    ConventionsAtStart start = LoadConventionsAtStart(DataFilePaths(folder_));
    EXPECT_EQ(start.Block, BlockOf(6));
    EXPECT_FALSE(start.PlayerFileError);
}

TEST_F(ConventionFilesTest, StartUpFallsBackToTheFactoryBlockWhenThePlayersFileIsBad) {
    std::string content = FileOf(6);
    content[1 + 33 * 6 + 1] = 9;
    Write("gracz.rd", content);
    Write("orginal.rd", FileOf(1));
    ConventionsAtStart start = LoadConventionsAtStart(DataFilePaths(folder_));
    EXPECT_EQ(start.Block, BlockOf(6));  // the factory block of the same system
    ASSERT_TRUE(start.PlayerFileError);
    EXPECT_EQ(start.PlayerFileError->File(), folder_ / "gracz.rd");

    std::filesystem::remove(folder_ / "gracz.rd");
    EXPECT_EQ(LoadConventionsAtStart(DataFilePaths(folder_)).Block, BlockOf(1));  // the factory's current system

    std::filesystem::remove(folder_ / "orginal.rd");
    EXPECT_THROW(LoadConventionsAtStart(DataFilePaths(folder_)), DataFileError);
}

}  // namespace
}  // namespace zarna
