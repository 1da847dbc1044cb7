// What the checker refuses in a parsed rule file: calls that cannot stand in the auction the list sees,
// hands no deal can hold, traps of the record format, and rules that the bidder can never choose.
#pragma once

#include <vector>

#include "tools/rulec/bid_source.h"

namespace zarna::rulec {

// List A ("odzywki.rd") sees its side's calls while the opponents have not bid, passes after the side's
// first call included; list B ("odzywki2.rd") sees the calls other than pass of both sides.
enum class RuleListKind { OwnSide, Competitive };

void CheckBidRules(const std::vector<SourceRule>& rules, RuleListKind kind, const std::filesystem::path& file,
                   Diagnostics& diagnostics);

}  // namespace zarna::rulec
