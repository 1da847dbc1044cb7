// The source of a rule file (after its templates, rule_templates.h): one rule per statement (a line, and
// the indented lines below it):
//
//   1NT -> 2C  pts 8+ h 0-4 s 4  sys all  if cb1nt2c=1  "Stayman" "pytanie o starszą czwórkę"
//
// The calls before "->" are the auction the rule answers as the rule file sees it, the call after it is
// the rule's own. Calls: 1C..7NT (C D H S NT), X, XX, P. Fields, each at most once but "if", texts, and
// points and lengths, which narrow what was given before when given again:
//   pts A-B | A+ | A     evaluated points (high cards and shortness), 0..40, default 0-40
//   c d h s A-B | A+ | A suit lengths, 0..13, default 0-13
//   rest A-B | A+ | A    the length of every suit not given by c, d, h or s
//   cards AS,KH,AKD      cards the hand holds (AK: the ace or the king), at most five
//   sys all | KEY,...    the systems (all,-KEY leaves some out); required
//   if option=v,v        a control name of the conventions dialog and the values it may hold; at most four
//   "text"               the parts of the explanation, in order
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/logic/bid_rule_record.h"
#include "tools/rulec/diagnostics.h"

namespace zarna::rulec {

struct SourceRule {
    int Line = 0;
    std::string Where;               // the template values of the rule's line, if any
    BidRuleRecord Record;            // everything but the text indexes
    std::vector<std::string> Texts;  // code page 1250
};

std::vector<SourceRule> ParseBidRules(std::string_view source, const std::filesystem::path& file,
                                      Diagnostics& diagnostics);

// "1NT", "X", "P", ... as a call; nothing when the text is no call.
std::optional<CallPair> ParseCall(std::string_view text);
std::string CallName(const CallPair& call);
// " (M=H)" for a rule written with template values, else empty: the end of its error messages.
std::string WhereSuffix(const SourceRule& rule);

// UTF-8 text in code page 1250; nothing when a character has no CP1250 byte or the UTF-8 is malformed.
std::optional<std::string> ToCp1250(std::string_view utf8);

}  // namespace zarna::rulec
