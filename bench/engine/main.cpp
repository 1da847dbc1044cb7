// Times the card search: 200 seeded deals played card by card with FindBestMove, a play-out from every
// position with 10 cards left, and hard endings; the plain search runs over the same calls.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/card_search.h"
#include "engine/lewomat_engine.h"
#include "engine/tests/engine_fixtures.h"
#include "engine/tests/plain_search.h"

namespace {

using namespace lewomat;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct Times {
    std::vector<double> values;

    void Add(double ms) { values.push_back(ms); }
    double Total() const {
        double total = 0;
        for (double v : values) total += v;
        return total;
    }
    double Percentile(double p) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5))];
    }
    void Print(const char* what) {
        std::printf("%-34s %6zu calls  median %8.3f ms  p99 %8.3f ms  max %8.3f ms  total %9.1f ms\n", what,
                    values.size(), Percentile(0.5), Percentile(0.99), Percentile(1.0), Total());
    }
};

struct Options {
    int deals = 200;
    bool plain = true;
    bool plainEndings = false;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--deals") == 0 && i + 1 < argc) {
            options.deals = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--no-plain") == 0) {
            options.plain = false;
        } else if (std::strcmp(argv[i], "--plain-endings") == 0) {
            options.plainEndings = true;
        } else {
            std::fprintf(stderr, "usage: %s [--deals N] [--no-plain] [--plain-endings]\n", argv[0]);
            std::exit(2);
        }
    }
    return options;
}

int SlotOfMove(const EngineHand& hand, int32_t move) {
    for (int i = 0; i < hand.Count; ++i) {
        if (EncodeMove(hand.Cards[i]) == move) return i;
    }
    return -1;
}

struct Figures {
    Times fast;
    Times plain;
    Times playOut;
    Times plainPlayOut;
    uint64_t nodes = 0;
    int differences = 0;
};

void TimeCall(Engine& engine, const EngineGame& position, int32_t declarer, const Options& options,
              Figures& figures, int32_t& move) {
    testing::LoadPosition(engine, position, declarer);
    const Clock::time_point start = Clock::now();
    engine.FindBestMove(3, &move);
    figures.fast.Add(Milliseconds(Clock::now() - start));
    figures.nodes += engine.LastAnswer().nodes;
    if (!options.plain) return;
    EngineGame copy = *engine.Game();
    const Clock::time_point plainStart = Clock::now();
    const int depth = SearchDepth(copy.Hands[PlayerToMove(copy)].Count);
    const plain::PlainAnswer answer = plain::SearchRoot(copy, depth, engine.Params(), declarer);
    figures.plain.Add(Milliseconds(Clock::now() - plainStart));
    if (EncodeMove(copy.Hands[PlayerToMove(copy)].Cards[answer.slot]) != move) ++figures.differences;
}

void TimePlayOut(Engine& engine, const EngineGame& position, int32_t declarer, const Options& options,
                 Figures& figures) {
    testing::LoadPosition(engine, position, declarer);
    EngineGame copy = *engine.Game();
    int32_t tricks = 0;
    int32_t moves[53] = {};
    const Clock::time_point start = Clock::now();
    engine.HowMuchWillWeTake(&tricks, moves);
    figures.playOut.Add(Milliseconds(Clock::now() - start));
    if (!options.plain) return;
    int32_t plainMoves[53] = {};
    const Clock::time_point plainStart = Clock::now();
    const int32_t plainTricks = plain::PlayOut(copy, engine.Params(), declarer, plainMoves);
    figures.plainPlayOut.Add(Milliseconds(Clock::now() - plainStart));
    if (plainTricks != tricks || std::memcmp(moves, plainMoves, sizeof moves) != 0) ++figures.differences;
}

void PlayDeals(Engine& engine, const Options& options, Figures& figures) {
    for (int deal = 0; deal < options.deals; ++deal) {
        zarna::Random random(deal + 1);
        const int32_t declarer = deal % 4;
        EngineGame game = testing::RandomDeal(random, declarer);
        for (int card = 0; card < 52; ++card) {
            EngineGame position = game;
            for (EngineHand& hand : position.Hands) hand.Tricks = 0;
            if (position.Hands[PlayerToMove(position)].Count == 10) {
                TimePlayOut(engine, position, declarer, options, figures);
            }
            int32_t move = -1;
            TimeCall(engine, position, declarer, options, figures, move);
            const PlayResult result = PlayEngineCard(game, SlotOfMove(game.Hands[PlayerToMove(game)], move));
            if (result != kTrickOpen) CloseTrick(game);
        }
    }
}

struct Ending {
    const char* name;
    EngineGame game;
};

std::vector<Ending> HardEndings() {
    std::vector<Ending> endings;
    auto add = [&endings](const char* name, EngineGame game, int32_t trump, int leader) {
        game.Trump = trump;
        game.Leader = leader;
        endings.push_back({name, game});
    };
    // One suit each, no trumps: no one follows, every card of every hand is a candidate.
    add("one suit each, NT, N leads", testing::Hands("AQT8642...", ".AQT8642..", "..KJ97532.", "...KJ97532"),
        4, 0);
    add("one suit each, NT, E leads", testing::Hands("KJ97532...", ".KJ97532..", "..AQT8642.", "...AQT8642"),
        4, 1);
    add("one suit each, NT, S leads", testing::Hands("AKT8642...", ".AQJ8643..", "..KQT9532.", "...AJ97532"),
        4, 2);
    add("one suit each, trumps, N leads",
        testing::Hands("AQT8642...", ".AQT8642..", "..KJ97532.", "...KJ97532"), 3, 0);
    // Voids and trumps: short suits to ruff and long ones to discard from.
    add("voids and trumps, N leads", testing::Hands("AQ8.K97.5.", "K96.AQ8..T", ".J4.AQT9.K", "JT.T5.K8.A"),
        3, 0);
    add("voids and trumps, W leads", testing::Hands("A86.QT9.K.", "Q9.K8..AJ7", "KT.AJ7.Q9.", ".65.AJT8.K"),
        2, 3);
    add("voids and trumps, E leads", testing::Hands("AKJ4.Q96..", "..AKT9.QJ8", "Q98.AJ75..", "T7.T8.Q6.K"),
        0, 1);
    for (const Ending& ending : endings) {
        for (const EngineHand& hand : ending.game.Hands) {
            if (hand.Count != 7 || !IsSearchable(ending.game)) {
                std::fprintf(stderr, "not a 7-card ending: %s\n", ending.name);
                std::exit(2);
            }
        }
    }
    return endings;
}

// The plain search takes minutes on some of them: only with --plain-endings.
void TimeEndings(Engine& engine, Options options) {
    options.plain = options.plainEndings;
    std::printf("\nHard endings (7 cards each)%s\n", options.plain ? "" : ", fast search only");
    for (const Ending& ending : HardEndings()) {
        Figures figures;
        int32_t move = -1;
        for (int32_t declarer : {0, 1}) TimeCall(engine, ending.game, declarer, options, figures, move);
        std::printf("  %-32s fast max %8.1f ms %9.2f M nodes", ending.name, figures.fast.Percentile(1.0),
                    figures.nodes / 2e6);
        if (options.plain) {
            std::printf("  plain max %9.1f ms  %s", figures.plain.Percentile(1.0),
                        figures.differences ? "DIFFERENT CARD" : "same card");
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options options = ParseOptions(argc, argv);
    // Default weights: no weights file where the benchmark looks.
    const std::filesystem::path noWeights = std::filesystem::temp_directory_path() / "lewomat-bench-none";
    Engine engine(noWeights / "params.txt", std::chrono::milliseconds(0));

    Figures figures;
    const Clock::time_point start = Clock::now();
    PlayDeals(engine, options, figures);
    std::printf("%d deals played card by card, %.1f s\n", options.deals,
                Milliseconds(Clock::now() - start) / 1000);
    figures.fast.Print("FindBestMove");
    if (figures.fast.Total() > 0) {
        std::printf("%-34s %.1f million per second\n", "nodes", figures.nodes / figures.fast.Total() / 1000);
    }
    figures.playOut.Print("HowMuchWillWeTake from 10 cards");
    if (options.plain) {
        figures.plain.Print("plain search, same calls");
        figures.plainPlayOut.Print("plain play-out, same positions");
        std::printf("%-34s %.1f times faster (FindBestMove), %.1f (play-outs)\n", "fast against plain",
                    figures.plain.Total() / figures.fast.Total(),
                    figures.plainPlayOut.Total() / figures.playOut.Total());
        std::printf("%-34s %d\n", "calls with a different answer", figures.differences);
    }
    TimeEndings(engine, options);
    return figures.differences == 0 ? 0 : 1;
}
