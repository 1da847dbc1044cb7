// The fast search chooses the same card, with the same value, as the plain node recursion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/card_search.h"
#include "engine/tests/engine_fixtures.h"
#include "engine/tests/plain_search.h"

namespace lewomat {
namespace {

using testing::Describe;
using testing::RandomPosition;

// How many times the base number of positions each sweep takes; LEWOMAT_EQUALITY_SCALE overrides it.
int Scale() {
#ifdef LEWOMAT_FEWER_POSITIONS
    int scale = 1;  // the plain search is slow under the sanitizers
#else
    int scale = 20;
#endif
    if (const char* text = std::getenv("LEWOMAT_EQUALITY_SCALE")) scale = std::max(1, std::atoi(text));
    return scale;
}

// Weights that make many values equal, that keep every value small, that push values past the root's
// and the nodes' bounds, and that make 32-bit arithmetic wrap.
EvalParams RandomWeights(zarna::Random& random) {
    EvalParams params;
    const int kind = random.NextInt(5);
    if (kind == 0) return params;
    static constexpr int32_t kLarge[] = {1, 7, 1000, 90'000, 400'000, 3'000'000, 40'000'000, 1 << 29};
    for (int i : {2, 3, 7, 8, 9, 10, 11}) {
        int32_t size = 2;
        if (kind == 2) size = 25;
        if (kind >= 3) size = kLarge[random.NextInt(kind == 3 ? 7 : 8)];
        params.Weights[i] = random.NextInt(2 * size + 1) - size;
    }
    return params;
}

struct Sweep {
    int minCards;
    int maxCards;
    int depth;
    int positions;
};

void PrintTo(const Sweep& sweep, std::ostream* out) {
    *out << sweep.minCards << " to " << sweep.maxCards << " cards, depth " << sweep.depth;
}

class SearchEquality : public ::testing::TestWithParam<Sweep> {};

TEST_P(SearchEquality, SameCardAndValueAsThePlainSearch) {
    const Sweep sweep = GetParam();
    zarna::Random random(1000 * sweep.depth + sweep.maxCards);
    CardSearch search;
    SearchSignals signals;
    const int positions = sweep.positions * Scale();
    for (int i = 0; i < positions; ++i) {
        const int cards = sweep.minCards + random.NextInt(sweep.maxCards - sweep.minCards + 1);
        EngineGame game = RandomPosition(random, cards, random.NextInt(4), random.NextInt(2) == 1);
        for (EngineHand& hand : game.Hands) hand.Tricks = random.NextInt(3);
        const EvalParams params = RandomWeights(random);
        const int32_t declarer = random.NextInt(4);

        const RootAnswer fast = search.SearchRoot(game, sweep.depth, params, declarer, signals);
        const plain::PlainAnswer expected = plain::SearchRoot(game, sweep.depth, params, declarer);
        ASSERT_EQ(fast.slot, expected.slot) << Describe(game) << " position " << i;
        if (fast.searched) {
            ASSERT_EQ(fast.value, expected.value) << Describe(game) << " position " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, SearchEquality,
                         ::testing::Values(Sweep{1, 13, 1, 80}, Sweep{2, 9, 2, 80}, Sweep{5, 6, 3, 15},
                                           Sweep{7, 7, 3, 10}, Sweep{2, 5, 13, 60}),
                         [](const auto& info) {
                             return "Depth" + std::to_string(info.param.depth) + "Cards" +
                                    std::to_string(info.param.minCards) + "To" +
                                    std::to_string(info.param.maxCards);
                         });

}  // namespace
}  // namespace lewomat
