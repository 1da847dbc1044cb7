#include "bench/bidding/double_dummy.h"

#include <dds/dll.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zarna::bench {
namespace {

constexpr int kTablesPerCall = 32;  // the solver's limit for tables of all five strains

// The solver numbers hands N, E, S, W and strains spades, hearts, diamonds, clubs, no trump.
int SolverHand(SeatIndex seat) { return ToEngineSeat(seat); }
int SolverStrain(int strain) { return strain == kNoTrump ? 4 : 3 - strain; }
Strain StrainOfSolver(int denomination) { return denomination == 0 ? kNoTrump : Strain(4 - denomination); }

int SolverVulnerability(const Board& board) {
    const bool ns = board.Vulnerable[0], ew = board.Vulnerable[1];
    return ns && ew ? 1 : ns ? 2 : ew ? 3 : 0;
}

ddTableDeal TableDeal(const Board& board) {
    ddTableDeal deal{};
    for (int seat = 0; seat < kSeatCount; ++seat)
        for (const CardEntry& card : board.Hands[seat].Entries())
            deal.cards[SolverHand(SeatIndex(seat))][SolverStrain(card.Suit)] |= 1u << (card.Rank + 2);
    return deal;
}

DoubleDummyFacts FactsOf(const Board& board, ddTableResults& table) {
    DoubleDummyFacts facts;
    for (int strain = 0; strain < 5; ++strain)
        for (int seat = 0; seat < kSeatCount; ++seat)
            facts.Tricks[strain][seat] =
                static_cast<uint8_t>(table.resTable[SolverStrain(strain)][SolverHand(SeatIndex(seat))]);
    parResultsMaster par{};
    const int rc = DealerParBin(&table, &par, SolverHand(board.Dealer), SolverVulnerability(board));
    if (rc != RETURN_NO_FAULT) throw std::runtime_error("DealerParBin failed with code " + std::to_string(rc));
    facts.ParScore = par.score;
    for (int k = 0; k < par.number && k < 10; ++k) {
        const contractType& c = par.contracts[k];
        if (c.level < 1) continue;
        // seats: 0 N, 1 E, 2 S, 3 W, 4 NS, 5 EW
        const int side = c.seats == 4 || c.seats == 0 || c.seats == 2 ? 0 : 1;
        facts.Par.push_back({static_cast<uint8_t>(c.level), StrainOfSolver(c.denom), side});
    }
    return facts;
}

std::string CacheLine(const Board& board, const DoubleDummyFacts& facts) {
    std::ostringstream line;
    line << PbnDeal(board) << '|' << int(board.Dealer) << ' ' << SolverVulnerability(board) << '|';
    for (const auto& strain : facts.Tricks)
        for (uint8_t tricks : strain) line << int(tricks) << ' ';
    line << '|' << facts.ParScore;
    for (const ParContract& c : facts.Par) line << ' ' << int(c.Level) << int(c.Denomination) << c.Side;
    return line.str();
}

std::optional<DoubleDummyFacts> ParseCacheLine(const std::string& line, const std::string& key) {
    if (line.compare(0, key.size(), key) != 0) return std::nullopt;
    std::istringstream in(line.substr(key.size()));
    DoubleDummyFacts facts;
    for (auto& strain : facts.Tricks)
        for (uint8_t& tricks : strain) {
            int value = -1;
            in >> value;
            if (value < 0 || value > 13) return std::nullopt;
            tricks = static_cast<uint8_t>(value);
        }
    char bar = 0;
    in >> bar >> facts.ParScore;
    if (bar != '|' || !in) return std::nullopt;
    std::string code;
    while (in >> code) {
        if (code.size() != 3) return std::nullopt;
        facts.Par.push_back({static_cast<uint8_t>(code[0] - '0'), Strain(code[1] - '0'), code[2] - '0'});
    }
    return facts;
}

std::string CacheKey(const Board& board) {
    std::ostringstream key;
    key << PbnDeal(board) << '|' << int(board.Dealer) << ' ' << SolverVulnerability(board) << '|';
    return key.str();
}

}  // namespace

int DoubleDummyFacts::SideTricks(int side, Strain denomination) const {
    const auto& bySeat = Tricks[denomination];
    return side == 0 ? std::max(bySeat[kSouth], bySeat[kNorth]) : std::max(bySeat[kWest], bySeat[kEast]);
}

std::vector<DoubleDummyFacts> SolveBoards(const std::vector<Board>& boards, const std::filesystem::path& cache) {
    std::map<std::string, std::string> cached;  // key -> line
    if (std::ifstream in(cache); in) {
        std::string line;
        while (std::getline(in, line)) {
            const size_t second = line.find('|', line.find('|') + 1);
            if (second != std::string::npos) cached[line.substr(0, second + 1)] = line;
        }
    }
    std::vector<std::optional<DoubleDummyFacts>> found(boards.size());
    std::vector<size_t> missing;
    for (size_t i = 0; i < boards.size(); ++i) {
        const std::string key = CacheKey(boards[i]);
        if (auto hit = cached.find(key); hit != cached.end()) found[i] = ParseCacheLine(hit->second, key);
        if (!found[i]) missing.push_back(i);
    }
    if (!missing.empty()) {
        std::cerr << "Solving " << missing.size() << " boards double dummy...\n";
        SetMaxThreads(0);
        for (size_t start = 0; start < missing.size(); start += kTablesPerCall) {
            const size_t count = std::min<size_t>(kTablesPerCall, missing.size() - start);
            ddTableDeals deals{};
            deals.noOfTables = static_cast<int>(count);
            for (size_t k = 0; k < count; ++k) deals.deals[k] = TableDeal(boards[missing[start + k]]);
            ddTablesRes results{};
            allParResults unusedPar{};
            int filter[5] = {0, 0, 0, 0, 0};
            const int rc = CalcAllTables(&deals, -1, filter, &results, &unusedPar);
            if (rc != RETURN_NO_FAULT) throw std::runtime_error("CalcAllTables failed with code " + std::to_string(rc));
            for (size_t k = 0; k < count; ++k)
                found[missing[start + k]] = FactsOf(boards[missing[start + k]], results.results[k]);
        }
        std::ofstream out(cache, std::ios::app);
        for (size_t i : missing) out << CacheLine(boards[i], *found[i]) << '\n';
    }
    std::vector<DoubleDummyFacts> facts;
    for (auto& f : found) facts.push_back(std::move(*f));
    return facts;
}

}  // namespace zarna::bench
