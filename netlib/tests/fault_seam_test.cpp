#include "netlib/fault_seam.h"

#include <gtest/gtest.h>

#include "netlib/wire.h"

namespace lanpost {
namespace {

std::vector<uint8_t> Datagram(uint8_t type, uint8_t tag) { return {0, 0, type, tag, 0, 0, 0}; }

std::vector<uint8_t> TagsOf(const std::vector<OutgoingDatagram>& out) {
    std::vector<uint8_t> tags;
    for (const auto& d : out) tags.push_back(d.bytes[3]);
    return tags;
}

TEST(FaultSeam, OffPassesEverythingUnchanged) {
    FaultSeam seam(std::nullopt);
    EXPECT_FALSE(seam.Active());
    EXPECT_EQ(TagsOf(seam.Route(Datagram(13, 1), {})), std::vector<uint8_t>{1});
}

TEST(FaultSeam, DropsDuplicatesAndReorders) {
    const sockaddr_in to = MakeAddress(0x7F000001, 5);
    FaultSeam dropping(FaultPlan{.dropChance = 1});
    EXPECT_TRUE(dropping.Route(Datagram(13, 1), to).empty());

    FaultSeam duplicating(FaultPlan{.duplicateChance = 1});
    EXPECT_EQ(TagsOf(duplicating.Route(Datagram(13, 1), to)), (std::vector<uint8_t>{1, 1}));

    FaultSeam reordering(FaultPlan{.reorderChance = 1});
    EXPECT_TRUE(reordering.Route(Datagram(13, 1), to).empty());
    const auto released = reordering.Route(Datagram(13, 2), to);
    EXPECT_EQ(TagsOf(released), (std::vector<uint8_t>{2, 1}));
    EXPECT_TRUE(SameAddress(released[1].destination, to));
}

TEST(FaultSeam, LeavesTypesOutsideItsMaskAlone) {
    FaultSeam seam(FaultPlan{.dropChance = 1, .typeMask = 1u << 13});
    EXPECT_TRUE(seam.Route(Datagram(13, 1), {}).empty());
    EXPECT_EQ(TagsOf(seam.Route(Datagram(12, 2), {})), std::vector<uint8_t>{2});
}

TEST(FaultSeam, SameSeedSameFaults) {
    const FaultPlan plan{.dropChance = 0.3, .duplicateChance = 0.3, .reorderChance = 0.3, .seed = 42};
    FaultSeam a(plan);
    FaultSeam b(plan);
    for (uint8_t tag = 0; tag < 50; ++tag) {
        EXPECT_EQ(TagsOf(a.Route(Datagram(13, tag), {})), TagsOf(b.Route(Datagram(13, tag), {})));
    }
}

}  // namespace
}  // namespace lanpost
