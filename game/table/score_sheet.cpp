#include "game/table/score_sheet.h"

#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

constexpr int32_t kGamePoints = 100;
constexpr size_t kDoublingMarkCapacity = 10;  // the blank and the text of the language file

std::string ContractLabel(const DealRecord& record) {
    std::string label = std::to_string(record.ContractLevel) + " " + StrainNames()[record.ContractStrain % 5];
    if (record.Redoubled || record.Doubled) {
        const std::string mark = " " + MessageText(record.Redoubled ? msg::kCallRedouble : msg::kCallDouble);
        label += mark.substr(0, kDoublingMarkCapacity);
    }
    return label;
}

}  // namespace

ScoreSheet BuildScoreSheet(const DealHistory& history) {
    ScoreSheet sheet;
    int32_t runningNS = 0;
    int32_t runningWE = 0;
    for (const DealRecord& record : history) {
        for (int kind = 0; kind < kPremiumCount; ++kind) {
            sheet.PremiumsNS[kind] += record.ScoreNS[kind];
            sheet.PremiumsWE[kind] += record.ScoreWE[kind];
            sheet.TotalNS += record.ScoreNS[kind];
            sheet.TotalWE += record.ScoreWE[kind];
        }
        sheet.TotalNS += record.BelowNS;
        sheet.TotalWE += record.BelowWE;

        ScoreSheetContract line{ContractLabel(record), record.DeclarerNS, record.BelowNS, record.BelowWE};
        runningNS += record.BelowNS;
        runningWE += record.BelowWE;
        // A game wipes the part scores of both sides.
        if (runningNS >= kGamePoints) {
            line.GameNS = true;
            ++sheet.GamesNS;
            runningNS = runningWE = 0;
        }
        if (runningWE >= kGamePoints) {
            line.GameWE = true;
            ++sheet.GamesWE;
            runningNS = runningWE = 0;
        }
        sheet.Contracts.push_back(std::move(line));
    }
    return sheet;
}

}  // namespace zarna
