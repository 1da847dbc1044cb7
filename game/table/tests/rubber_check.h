// Plays a rubber of four computer seats through the controller and checks every deal on the way.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "game/logic/rubber_scoring.h"
#include "game/table/game_file.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"
#include "game/table/tests/table_fakes.h"

namespace zarna::test {

// Every call of the record was legal where it was made, and its tricks hold 52 different cards, each
// won by the right seat.
inline void ExpectSoundDeal(const DealRecord& deal) {
    BidList prefix;
    for (const BidRecord& call : deal.Auction.Entries()) {
        EXPECT_EQ(CheckCall(prefix, call), CallVerdict::Legal) << "call " << int(prefix.Count + 1);
        AppendBid(call, prefix);
    }
    ASSERT_EQ(deal.Tricks.Count, 13);
    std::array<bool, 52> seen{};
    for (const TrickRecord& trick : deal.Tricks.Entries()) {
        for (const CardEntry& card : trick.Cards) {
            ASSERT_TRUE(IsValidCard(card));
            EXPECT_FALSE(seen[card.Suit * 13 + card.Rank]) << "a card played twice";
            seen[card.Suit * 13 + card.Rank] = true;
        }
        EXPECT_EQ(trick.Winner, TrickWinner(trick, deal.ContractStrain));
    }
}

// The game saved at the end of the rubber loads back; a deal recorded after the won one damages the file.
inline void ExpectRubberEndSaves(const Table& table) {
    std::string problem;
    EXPECT_TRUE(DecodeGameFile(EncodeGameFile(table.game, table.history), problem)) << problem;
    DealHistory beyond = table.history;
    beyond.insert(beyond.end() - 1, beyond.back());
    EXPECT_FALSE(DecodeGameFile(EncodeGameFile(table.game, beyond), problem));
    EXPECT_EQ(problem, FormatTemplate(MessageText(msg::kReasonDealDamaged), std::to_string(beyond.size())));
}

inline void PlayRubber(Table& table, int stepBudget = 20000) {
    table.controller.przyciskClick();
    int deals = 0;
    for (int step = 0; step < stepBudget; ++step) {
        const TableController& controller = table.controller;
        if (controller.Flags().TrickAwaitsCollection) {
            table.controller.CollectKey();
            continue;
        }
        ASSERT_EQ(controller.Phase(), GamePhase::DealScored) << "the chain stopped elsewhere";
        ASSERT_EQ(table.history.size(), size_t(++deals));
        ExpectSoundDeal(table.history.back());
        DealHistory rescored = table.history;
        ScoreHistory(rescored);
        EXPECT_EQ(rescored, table.history) << "the sheet shows the scoring of the history";
        const ScoreSheet sheet = controller.CurrentScoreSheet();
        if (controller.ScoreButtonMode() == ScoreButton::EndRubber) {
            EXPECT_GE(deals, 2);
            EXPECT_TRUE(sheet.GamesNS == 2 || sheet.GamesWE == 2);
            EXPECT_TRUE(sheet.Contracts.back().GameNS || sheet.Contracts.back().GameWE)
                << "the last deal made the second game";
            EXPECT_GT(table.history.back().ScoreNS[kRubberBonus] + table.history.back().ScoreWE[kRubberBonus],
                      0);
            ExpectRubberEndSaves(table);
            table.controller.bKolejneClick();
            EXPECT_EQ(controller.Phase(), GamePhase::Seating);
            EXPECT_TRUE(table.history.empty());
            EXPECT_TRUE(table.messages.messages.empty()) << table.messages.messages.front();
            return;
        }
        EXPECT_FALSE(sheet.RubberOver());
        table.controller.bKolejneClick();
    }
    FAIL() << "no end of the rubber after " << deals << " deals";
}

}  // namespace zarna::test
