// Rule lists for tests, written in the rule source format and compiled as the build compiles the shipped
// ones; hands, conventions and calls in readable form.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include "game/logic/convention_block.h"
#include "game/logic/olistodz.h"
#include "tools/rulec/bid_compiler.h"
#include "tools/rulec/bid_source.h"

namespace zarna::test {

struct RuleLists {
    BidRuleList A;  // one side's calls
    BidRuleList B;  // competitive auctions
};

inline RuleLists CompileRules(const std::string& ownSide, const std::string& competitive = "") {
    rulec::Diagnostics diagnostics;
    auto compiled = rulec::CompileBidRules({"a.rules", ownSide}, {"b.rules", competitive}, diagnostics);
    std::ostringstream errors;
    diagnostics.Print(errors);
    if (!compiled) {
        ADD_FAILURE() << errors.str();
        return {};
    }
    TextTable texts = ParseTextTable(compiled->CallTexts, kCallTextTableLimits, "odzywki.txt");
    return {ParseBidRuleList(compiled->OwnSideList, texts, "odzywki.rd"),
            ParseBidRuleList(compiled->CompetitiveList, texts, "odzywki2.rd")};
}

// A system code and some option bytes; the others 0.
inline ConventionBlock Conventions(uint8_t system, std::initializer_list<std::pair<size_t, uint8_t>> options = {}) {
    ConventionBlock block;
    block.Bytes[0] = system;
    for (auto [byte, value] : options) block.Bytes[byte] = value;
    return block;
}

// "1H 2H", "" for none.
inline std::string CallsText(std::span<const CallPair> calls) {
    std::string text;
    for (const CallPair& call : calls) {
        if (call.IsEmpty()) break;
        if (!text.empty()) text += " ";
        text += rulec::CallName(call);
    }
    return text;
}

}  // namespace zarna::test
