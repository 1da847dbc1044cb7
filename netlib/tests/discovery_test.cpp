// Discovery broadcasts to 255.255.255.255, so these tests run in a network namespace of their own
// (made with `unshare -rn`), where the only interface is lo with a broadcast route on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "netlib/lanpost.h"
#include "netlib/messages.h"
#include "netlib/tests/test_support.h"

namespace lanpost {
namespace {

using namespace test;

constexpr const char* kInNamespace = "LANPOST_IN_NAMESPACE";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Outside the namespace, each test runs itself again inside a new one and passes when that run does.
class Discovery : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv(kInNamespace)) return;
        ranOutside_ = true;
        if (std::system("unshare -rn true >/dev/null 2>&1") != 0) {
            GTEST_SKIP()
                << "network namespaces are not permitted here (unshare -rn failed): discovery not tested";
        }
        char self[4096] = {};
        ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
        const std::string command =
            "unshare -rn sh -c 'ip link set lo up && "
            "ip route add broadcast 255.255.255.255 dev lo table local src 127.0.0.1 && "
            "exec env " +
            std::string(kInNamespace) + "=1 \"$0\" --gtest_filter=\"$1\"' " + Quoted(self) + " " +
            Quoted(filter);
        EXPECT_EQ(std::system(command.c_str()), 0) << "the run inside the namespace failed";
    }

    bool ranOutside_ = false;
};

std::vector<uint8_t> Welcome(const std::string& name, uint16_t port) {
    NetPacket packet;
    MakeWelcome(packet, ServerInfo{"host", name, MakeAddress(INADDR_LOOPBACK, port)});
    packet.WriteChecksum();
    return {packet.Datagram().begin(), packet.Datagram().end()};
}

TEST_F(Discovery, FindsTheServerAndConnectsWithWhatItAnnounces) {
    if (ranOutside_) return;
    QuickTunables tunables;
    const uint16_t port = FreePort();
    NetServer* server = StartLoopbackServer(port);
    ASSERT_NE(server, nullptr);
    NetClient* client = net_client_init(0, port, nullptr, 0);

    std::vector<uint8_t> found(3 * kServerInfoSize);
    int32_t count = 3;
    ASSERT_EQ(net_client_scanservers(client, &count, found.data(), 1), nullptr);
    ASSERT_EQ(count, 1);
    const auto info =
        DecodeServerInfo(std::span<const uint8_t, kServerInfoSize>(found.data(), kServerInfoSize));
    ASSERT_TRUE(info && info->address);
    EXPECT_EQ(info->name, "volter experimental server");
    EXPECT_TRUE(SameAddress(*info->address, MakeAddress(INADDR_LOOPBACK, port)));

    ASSERT_EQ(net_client_connect(client, found.data()), nullptr);
    auto player = PlayerDescBytes(0, "Anna");
    EXPECT_EQ(net_client_game_create(client, GameDescBytes("stol", 4).data(), player.data()), nullptr);
    net_client_done(client);
    net_server_done(server);
}

TEST_F(Discovery, TakesOnlyWellFormedWelcomesAndStopsWhenFull) {
    if (ranOutside_) return;
    const uint16_t port = FreePort();
    RawPeer responder("0.0.0.0", port);
    std::thread answering([&] {
        const auto hello = responder.Receive(5000ms);
        ASSERT_TRUE(hello);
        EXPECT_EQ(hello->Type(), MessageType::Hello);
        EXPECT_TRUE(hello->ChecksumMatches());
        auto shortOne = Welcome("short", 1);
        shortOne.pop_back();
        auto longOne = Welcome("long", 2);
        longOne.push_back(0);
        auto unterminated = Welcome("unterminated", 3);
        std::fill(unterminated.begin() + 7 + 260, unterminated.begin() + 7 + 516, 'x');
        for (const auto& reply : {shortOne, longOne, unterminated, Welcome("first", 4), Welcome("second", 5),
                                  Welcome("third", 6)}) {
            responder.SendBytes(reply, hello->peer);
        }
    });
    NetClient* client = net_client_init(0, port, nullptr, 0);
    std::vector<uint8_t> found(2 * kServerInfoSize);
    int32_t count = 2;
    const auto began = std::chrono::steady_clock::now();
    ASSERT_EQ(net_client_scanservers(client, &count, found.data(), 30), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 10s) << "a full array ends the scan";
    answering.join();
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(&found[260]), "first");
    EXPECT_STREQ(reinterpret_cast<const char*>(&found[kServerInfoSize + 260]), "second");
    net_client_done(client);
}

}  // namespace
}  // namespace lanpost
