#include <gtest/gtest.h>

#include "game/logic/game_logs.h"
#include "game/logic/tests/temp_folder.h"

namespace zarna {
namespace {

using GameLogsTest = TempFolderTest;

TEST_F(GameLogsTest, WithTheFlagOffNothingIsTouched) {
    Write("gamelog.txt", "stare\r\n");
    GameLogs logs;
    logs.OpenLogs(folder_);
    logs.GameLogLine("a");
    logs.StateLogLine("b");
    EXPECT_EQ(Read("gamelog.txt"), "stare\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "statelog.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "netrecv.txt"));
}

TEST_F(GameLogsTest, OpeningEmptiesTheGameAndNetworkLogsButKeepsTheStateLine) {
    for (const char* name : {"gamelog.txt", "netrecv.txt", "netsend.txt"}) Write(name, "stare\r\n");
    Write("statelog.txt", "ostatni stan\r\n");
    GameLogs logs;
    logs.SetDebugFlag(true);
    logs.OpenLogs(folder_);
    for (const char* name : {"gamelog.txt", "netrecv.txt", "netsend.txt"}) EXPECT_EQ(Read(name), "") << name;
    EXPECT_EQ(Read("statelog.txt"), "ostatni stan\r\n");
}

TEST_F(GameLogsTest, LinesAppendAndTheStateLogHoldsOnlyTheLastLine) {
    GameLogs logs;
    logs.SetDebugFlag(true);
    logs.OpenLogs(folder_);
    logs.GameLogLine("start");
    logs.GameLogEnd("rozdania");
    logs.AppendLine(LogFile::NetSent, "\x9C");  // CP1250 bytes pass through
    logs.StateLogLine("pierwszy");
    logs.StateLogLine("drugi");
    EXPECT_EQ(Read("gamelog.txt"), "start\r\nend of rozdania\r\n");
    EXPECT_EQ(Read("netsend.txt"), "\x9C\r\n");
    EXPECT_EQ(Read("statelog.txt"), "drugi\r\n");
}

TEST_F(GameLogsTest, FailuresAreSilent) {
    GameLogs logs;
    logs.SetDebugFlag(true);
    logs.GameLogLine("przed otwarciem");  // lost
    logs.OpenLogs(folder_ / "brak");      // a missing folder
    logs.GameLogLine("do nikąd");
    logs.StateLogLine("do nikąd");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "brak"));
}

}  // namespace
}  // namespace zarna
