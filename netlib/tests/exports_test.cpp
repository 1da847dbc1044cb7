#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

TEST(Exports, LibraryExportsExactlyItsInterface) {
    const std::string command = std::string("nm -D --defined-only ") + LANPOST_LIBRARY;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> exported;
    char line[512];
    while (fgets(line, sizeof line, pipe)) {
        char address[64], kind[8], name[400];
        if (sscanf(line, "%63s %7s %399s", address, kind, name) == 3) exported.insert(name);
    }
    ASSERT_EQ(pclose(pipe), 0);
    const std::set<std::string> expected = {
        "DllInitialize",
        "net_getloopback",
        "net_server_init",
        "net_server_done",
        "net_client_init",
        "net_client_done",
        "net_client_scanservers",
        "net_client_connect",
        "net_client_game_create",
        "net_client_game_list",
        "net_client_game_join",
        "net_client_player_list",
        "net_client_game_start",
        "net_client_game_leave",
        "net_client_game_abort",
        "net_client_write",
        "net_client_read",
        "net_client_send_message",
        "net_client_recv_message",
        "net_client_get_datapack",
        "net_client_player_kick",
        "net_client_player_kickban",
    };
    EXPECT_EQ(exported, expected);
}

}  // namespace
