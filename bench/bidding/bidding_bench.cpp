// Bidding benchmark: bids a seeded set of boards with four computer seats playing one system, plays each
// final contract double dummy and compares its score with the board's par. Prints one row per system and
// one for the hand-coded bidding alone (empty rule files), and two yardsticks that read the figures.
//
//   bidding_bench [--deals N] [--seed S] [--systems WJ,NAT,...|baseline|yardsticks] [--show N] [--fallbacks N]
//                 [--cache FILE]
//
// --show N lists, per row, the N boards that lost the most IMPs against par (a hand-coded call is marked
// '*'); --fallbacks N the N auctions after which the hand-coded calls (no rule) chose most often.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <unistd.h>

#include "bench/bidding/board_result.h"
#include "game/logic/convention_files.h"
#include "game/logic/data_paths.h"
#include "game/logic/text_tables.h"
#include "game/logic/ubidder.h"
#include "platform/ascii.h"
#include "tools/rulec/systems.h"

namespace zarna::bench {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramFolder = ZARNA_PROGRAM_DIR;
constexpr uint8_t kBaselineSystem = 2;  // the conventions the hand-coded bidding is measured with

struct Options {
    int Deals = 1000;
    uint64_t Seed = 20240601;
    std::vector<std::string> Systems;  // keys; empty: every system and the baseline
    int Show = 0;
    int Fallbacks = 0;
    fs::path Cache = fs::path(ZARNA_BENCH_DIR) / "bidding_dd_cache.txt";
};

int Usage() {
    std::cerr << "usage: bidding_bench [--deals N] [--seed S] [--systems KEY,...|baseline|yardsticks] [--show N] "
                 "[--fallbacks N] [--cache FILE]\n";
    return 2;
}

// A copy of the program folder's data files with empty rule files: the bidder then bids by hand-coded
// calls alone.
fs::path MakeFallbackOnlyFolder() {
    const fs::path folder = fs::temp_directory_path() / ("zarna-bidding-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const DataFilePaths source(kProgramFolder);
    for (DataFile file : {DataFile::CallTexts, DataFile::ConventionNames, DataFile::Descriptions,
                          DataFile::FactoryConventions, DataFile::PlayerConventions, DataFile::LeadTable})
        if (fs::exists(source.Path(file)))
            fs::copy_file(source.Path(file), folder / DataFileName(file), fs::copy_options::overwrite_existing);
    for (DataFile file : {DataFile::BidRules, DataFile::BidRules2}) {
        std::ofstream empty(folder / DataFileName(file), std::ios::binary | std::ios::trunc);
    }
    return folder;
}

std::string CallText(const BidRecord& call) {
    static const char* kStrainNames[] = {"C", "D", "H", "S", "NT"};
    if (call.Strain == kPass) return "P";
    if (call.Strain == kDouble) return "X";
    if (call.Strain == kRedouble) return "XX";
    return std::to_string(call.Level) + kStrainNames[call.Strain];
}

// Calls with an explanation of their own come from a rule (its text starts with a blank); the others
// from the hand-coded calls.
bool FromRule(const BidRecord& call) { return !call.Explanation.empty() && call.Explanation[0] == ' '; }

// The calls in order; with markHandCoded, each hand-coded call followed by '*'.
std::string AuctionText(const BidList& auction, bool markHandCoded = false) {
    std::string text;
    for (const BidRecord& call : auction.Entries()) {
        text += (text.empty() ? "" : " ") + CallText(call);
        if (markHandCoded && !FromRule(call)) text += '*';
    }
    return text;
}

void ShowWorst(const std::vector<Board>& boards, const std::vector<DoubleDummyFacts>& facts,
               const std::vector<std::pair<BoardResult, AuctionRun>>& results, int count) {
    std::vector<size_t> order(results.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return std::abs(results[a].first.Imps) > std::abs(results[b].first.Imps);
    });
    static const char* kSeatNames[] = {"S", "W", "N", "E"};
    for (int k = 0; k < count && k < static_cast<int>(order.size()); ++k) {
        const size_t i = order[k];
        const Board& board = boards[i];
        std::cout << "  board " << board.Number << ", dealer " << kSeatNames[board.Dealer] << ", vulnerable"
                  << (board.Vulnerable[0] ? " NS" : "") << (board.Vulnerable[1] ? " EW" : "")
                  << (board.Vulnerable[0] || board.Vulnerable[1] ? "" : " none") << ": " << results[i].first.Imps
                  << " IMPs (score " << results[i].first.Score << ", par " << facts[i].ParScore << ")\n";
        for (SeatIndex seat : {kNorth, kEast, kSouth, kWest})
            std::cout << "    " << kSeatNames[seat] << "  " << HandText(board.Hands[seat]) << '\n';
        std::cout << "    auction from " << kSeatNames[board.Dealer] << ": " << AuctionText(results[i].second.Auction, true)
                  << '\n';
    }
}

// Counts the auctions, as far as each hand-coded call, by how often they occur.
void CountFallbacks(const BidList& auction, std::map<std::string, int>& counts) {
    BidList before;
    for (const BidRecord& call : auction.Entries()) {
        if (!FromRule(call))
            ++counts[AuctionText(before) + " -> " + CallText(call)];
        AppendBid(call, before);
    }
}

void ShowFallbacks(const std::map<std::string, int>& counts, int count) {
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [auction, n] : counts) order.emplace_back(n, auction);
    std::sort(order.rbegin(), order.rend());
    for (int k = 0; k < count && k < static_cast<int>(order.size()); ++k)
        std::cout << "  " << order[k].first << "  " << order[k].second << '\n';
}

// The auction of board i for one row of the table.
using RowAuction = std::function<AuctionRun(size_t i)>;

void RunRow(const std::string& name, const RowAuction& auctionOf, const std::vector<Board>& boards,
            const std::vector<DoubleDummyFacts>& facts, const Options& options) {
    SystemFigures figures;
    std::vector<std::pair<BoardResult, AuctionRun>> results;
    std::map<std::string, int> fallbacks;
    for (size_t i = 0; i < boards.size(); ++i) {
        AuctionRun run = auctionOf(i);
        BoardResult result = ScoreBoard(boards[i], facts[i], run.Auction);
        figures.Add(result, run);
        CountFallbacks(run.Auction, fallbacks);
        results.emplace_back(result, std::move(run));
    }
    std::cout << FiguresRow(name, figures) << std::endl;
    if (options.Show > 0) ShowWorst(boards, facts, results, options.Show);
    if (options.Fallbacks > 0) ShowFallbacks(fallbacks, options.Fallbacks);
}

RowAuction ComputerAuctions(const std::vector<Board>& boards, const ConventionBlock& block) {
    return [&boards, block](size_t i) {
        return BidBoard(boards[i], block, [](GameState& game) { ComputerBid(game); });
    };
}

bool Wanted(const Options& options, std::string_view key) {
    if (options.Systems.empty()) return true;
    return std::any_of(options.Systems.begin(), options.Systems.end(),
                       [&](const std::string& s) { return EqualsIgnoringAsciiCase(s, key); });
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 == argc) return std::nullopt;
        const std::string value = argv[++i];
        if (arg == "--deals") options.Deals = std::atoi(value.c_str());
        else if (arg == "--seed") options.Seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (arg == "--show") options.Show = std::atoi(value.c_str());
        else if (arg == "--fallbacks") options.Fallbacks = std::atoi(value.c_str());
        else if (arg == "--cache") options.Cache = value;
        else if (arg == "--systems") {
            size_t start = 0;
            while (start <= value.size()) {
                const size_t comma = std::min(value.find(',', start), value.size());
                options.Systems.push_back(value.substr(start, comma - start));
                start = comma + 1;
            }
        } else return std::nullopt;
    }
    if (options.Deals < 1) return std::nullopt;
    return options;
}

int Run(const Options& options) {
    const std::vector<Board> boards = MakeBoards(options.Deals, options.Seed);
    const std::vector<DoubleDummyFacts> facts = SolveBoards(boards, options.Cache);
    std::cout << options.Deals << " boards, seed " << options.Seed << "\n\n" << FiguresHeader() << std::endl;
    const fs::path factory = kProgramFolder / DataFileName(DataFile::FactoryConventions);
    for (const rulec::SystemName& system : rulec::kSystems) {
        if (!Wanted(options, system.Key)) continue;
        LoadTextTables(kProgramFolder);
        RunRow(std::string(system.Name) + " (" + std::string(system.Key) + ")",
               ComputerAuctions(boards, LoadSystemConventions(factory, system.Code)), boards, facts, options);
    }
    if (Wanted(options, "baseline")) {
        const fs::path folder = MakeFallbackOnlyFolder();
        LoadTextTables(folder);
        RunRow("hand-coded calls only", ComputerAuctions(boards, LoadSystemConventions(factory, kBaselineSystem)),
               boards, facts, options);
        LoadTextTables(kProgramFolder);
        fs::remove_all(folder);
    }
    if (Wanted(options, "yardsticks")) {
        RunRow("yardstick: pass every deal", [](size_t) { return AuctionRun{PassedOutAuction()}; }, boards, facts,
               options);
        RunRow("yardstick: the side with more HCP bids its best contract",
               [&](size_t i) { return AuctionRun{StrongerSideAuction(boards[i], facts[i])}; }, boards, facts,
               options);
    }
    return 0;
}

}  // namespace
}  // namespace zarna::bench

int main(int argc, char** argv) {
    auto options = zarna::bench::ParseOptions(argc, argv);
    if (!options) return zarna::bench::Usage();
    try {
        return zarna::bench::Run(*options);
    } catch (const std::exception& error) {
        std::cerr << "bidding_bench: " << error.what() << '\n';
        return 1;
    }
}
