#include "tools/rulec/bid_source.h"

#include <algorithm>
#include <set>

#include "game/logic/convention_block.h"
#include "platform/cp1250.h"
#include "tools/rulec/rule_templates.h"
#include "tools/rulec/source_lines.h"
#include "tools/rulec/systems.h"

namespace zarna::rulec {
namespace {

constexpr std::string_view kStrains[5] = {"C", "D", "H", "S", "NT"};
constexpr size_t kMaxTextLength = 40;

struct Range {
    int Low;
    int High;
};

std::optional<Range> ParseRange(std::string_view text, int max) {
    if (!text.empty() && text.back() == '+') {
        const int low = ParseNumber(text.substr(0, text.size() - 1), max);
        if (low < 0) return std::nullopt;
        return Range{low, max};
    }
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        const int value = ParseNumber(text, max);
        if (value < 0) return std::nullopt;
        return Range{value, value};
    }
    const int low = ParseNumber(text.substr(0, dash), max);
    const int high = ParseNumber(text.substr(dash + 1), max);
    if (low < 0 || high < 0) return std::nullopt;
    return Range{low, high};
}

std::optional<HandCard> ParseCard(std::string_view text) {
    constexpr std::string_view kSuits = "CDHS";
    constexpr std::string_view kRanks = "23456789TJQKA";
    if (text.size() < 2) return std::nullopt;
    const size_t suit = kSuits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.back()))));
    std::string rank(text.substr(0, text.size() - 1));
    for (char& c : rank) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (suit == std::string_view::npos) return std::nullopt;
    if (rank == "AK") return HandCard{kAceOrKing, static_cast<uint8_t>(suit)};
    const char letter = rank == "10" ? 'T' : rank.size() == 1 ? rank[0] : '?';
    if (kRanks.find(letter) == std::string_view::npos) return std::nullopt;
    return HandCard{static_cast<uint8_t>(kRanks.find(letter)), static_cast<uint8_t>(suit)};
}

class RuleParser {
public:
    RuleParser(const Statement& statement, const std::filesystem::path& file, Diagnostics& diagnostics)
        : statement_(statement), file_(file), diagnostics_(diagnostics) {
        rule_.Line = statement.Line;
        rule_.Where = statement.Where;
        rule_.Record.MaxPoints = 40;
        rule_.Record.MaxLengths = {13, 13, 13, 13};
    }

    std::optional<SourceRule> Parse() {
        const auto& tokens = statement_.Tokens;
        auto arrow = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.Text == "->"; });
        if (arrow == tokens.end() || arrow->Quoted) return Fail("a rule needs \"->\" before its own call");
        if (arrow + 1 == tokens.end()) return Fail("no call after \"->\"");
        std::vector<const Token*> calls;
        for (auto it = tokens.begin(); it != arrow; ++it) calls.push_back(&*it);
        calls.push_back(&*(arrow + 1));
        if (calls.size() > 5) return Fail("at most five calls, the rule's own included");
        for (size_t i = 0; i < calls.size(); ++i) {
            std::optional<CallPair> call = calls[i]->Quoted ? std::nullopt : ParseCall(calls[i]->Text);
            if (!call) return Fail("not a call: \"" + calls[i]->Text + "\"");
            rule_.Record.Prefix[i] = *call;
        }
        for (auto it = arrow + 2; it != tokens.end(); ++it) {
            if (it->Quoted) {
                if (!AddText(it->Text)) return std::nullopt;
                continue;
            }
            const std::string& field = it->Text;
            if (it + 1 == tokens.end() || (it + 1)->Quoted) return Fail("\"" + field + "\" needs a value");
            const std::string& value = (++it)->Text;
            if (!Field(field, value)) return std::nullopt;
        }
        if (!seen_.count("sys")) return Fail("no systems: give sys all or sys KEY,...");
        if (rest_) {
            bool any = false;
            for (uint8_t suit = 0; suit < 4; ++suit) {
                if (seen_.count(std::string(1, "cdhs"[suit]))) continue;
                rule_.Record.MinLengths[suit] = static_cast<uint8_t>(rest_->Low);
                rule_.Record.MaxLengths[suit] = static_cast<uint8_t>(rest_->High);
                any = true;
            }
            if (!any) return Fail("\"rest\" is left no suit: all four lengths are given");
        }
        // Where the upper lengths force the shape, a hand with the top point count equals the upper
        // bound in all five values, which the game takes as outside it: the record goes one point higher.
        const auto& maxLengths = rule_.Record.MaxLengths;
        if (maxLengths[0] + maxLengths[1] + maxLengths[2] + maxLengths[3] == 13 && rule_.Record.MaxPoints < 40)
            ++rule_.Record.MaxPoints;
        rule_.Record.TextCount = static_cast<uint16_t>(rule_.Texts.size());
        return rule_;
    }

private:
    std::nullopt_t Fail(std::string message) {
        Refuse(std::move(message));
        return std::nullopt;
    }
    bool Refuse(std::string message) {
        diagnostics_.Error(file_, statement_.Line, message + WhereSuffix(rule_));
        return false;
    }

    bool Field(const std::string& field, const std::string& value) {
        std::string key = field;
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Points and lengths given again narrow what was given before ("{BAL} h 2-3").
        const bool narrows = key == "pts" || (key.size() == 1 && std::string_view("cdhs").find(key[0]) != std::string_view::npos);
        if (key != "if" && !seen_.insert(key).second && !narrows) return Refuse("\"" + field + "\" given twice");
        if (key == "pts") return Points(value);
        for (uint8_t suit = 0; suit < 4; ++suit)
            if (key == std::string(1, "cdhs"[suit])) return Length(suit, value);
        if (key == "rest") return Rest(value);
        if (key == "cards") return Cards(value);
        if (key == "sys") return Systems(value);
        if (key == "if") return Condition(value);
        return Refuse("unknown field \"" + field + "\"");
    }

    bool Points(const std::string& value) {
        auto range = ParseRange(value, 40);
        if (!range) return Refuse("points must be A-B, A+ or A within 0..40, not \"" + value + "\"");
        if (range->Low > range->High) return Refuse("points " + value + " hold no value");
        if (seenPoints_ && (range->Low > rule_.Record.MaxPoints || range->High < rule_.Record.MinPoints))
            return Refuse("points " + value + " and the points given before hold no common value");
        rule_.Record.MinPoints = static_cast<uint8_t>(seenPoints_ ? std::max<int>(range->Low, rule_.Record.MinPoints) : range->Low);
        rule_.Record.MaxPoints = static_cast<uint8_t>(seenPoints_ ? std::min<int>(range->High, rule_.Record.MaxPoints) : range->High);
        seenPoints_ = true;
        return true;
    }

    bool Length(uint8_t suit, const std::string& value) {
        auto range = ParseRange(value, 13);
        if (!range) return Refuse("a length must be A-B, A+ or A within 0..13, not \"" + value + "\"");
        if (range->Low > range->High) return Refuse("length " + value + " holds no value");
        auto& low = rule_.Record.MinLengths[suit];
        auto& high = rule_.Record.MaxLengths[suit];
        if (seenLength_[suit] && (range->Low > high || range->High < low))
            return Refuse("length " + value + " and the length given before hold no common value");
        low = static_cast<uint8_t>(seenLength_[suit] ? std::max<int>(range->Low, low) : range->Low);
        high = static_cast<uint8_t>(seenLength_[suit] ? std::min<int>(range->High, high) : range->High);
        seenLength_[suit] = true;
        return true;
    }

    // The length of every suit the rule gives no length of; applied once all fields are read.
    bool Rest(const std::string& value) {
        auto range = ParseRange(value, 13);
        if (!range) return Refuse("a length must be A-B, A+ or A within 0..13, not \"" + value + "\"");
        if (range->Low > range->High) return Refuse("length " + value + " holds no value");
        rest_ = range;
        return true;
    }

    bool Cards(const std::string& value) {
        std::vector<std::string> items = SplitList(value);
        if (items.size() > 5) return Refuse("at most five required cards");
        for (size_t i = 0; i < items.size(); ++i) {
            auto card = ParseCard(items[i]);
            if (!card) return Refuse("not a card: \"" + items[i] + "\" (write AS, 10H, KD, AKC)");
            if (std::find(rule_.Record.RequiredCards.begin(), rule_.Record.RequiredCards.end(), *card) !=
                rule_.Record.RequiredCards.end())
                return Refuse("card " + items[i] + " given twice");
            rule_.Record.RequiredCards[i] = *card;
        }
        return true;
    }

    bool Systems(const std::string& value) {
        auto& flags = rule_.Record.SystemFlags;
        for (const std::string& item : SplitList(value)) {
            const bool remove = !item.empty() && item[0] == '-';
            const std::string key = remove ? item.substr(1) : item;
            if (EqualsIgnoringAsciiCase(key, "all") && !remove) {
                flags.fill(1);
                continue;
            }
            auto code = FindSystem(key);
            if (!code) return Refuse("unknown system \"" + key + "\"");
            flags[*code] = remove ? 0 : 1;
        }
        if (std::all_of(flags.begin(), flags.end(), [](uint8_t f) { return f == 0; }))
            return Refuse("the rule belongs to no system");
        return true;
    }

    // A second condition on the same option narrows the first to the values both accept.
    bool Condition(const std::string& value) {
        const size_t equals = value.find('=');
        if (equals == std::string::npos) return Refuse("a condition is option=value,value");
        const std::string name = value.substr(0, equals);
        const ConventionOption* option = FindConventionOption(name);
        if (!option) return Refuse("unknown option \"" + name + "\"");
        std::set<int> values;
        for (const std::string& item : SplitList(value.substr(equals + 1))) {
            const int v = ParseNumber(item, 255);
            if (v < 0) return Refuse("not a value: \"" + item + "\"");
            if (v >= option->ValueCount)
                return Refuse(name + " takes values 0.." + std::to_string(option->ValueCount - 1) + ", not " + item);
            if (!values.insert(v).second) return Refuse("value " + item + " of " + name + " given twice");
        }
        if (values.size() > 4) return Refuse("a condition takes at most four values");
        if (values.size() == option->ValueCount) return Refuse("the condition on " + name + " always holds");
        auto& conditions = rule_.Record.Conditions;
        auto slot = std::find_if(conditions.begin(), conditions.end(),
                                 [&](const RuleCondition& c) { return c.Option == option->Byte; });
        if (slot != conditions.end()) {
            std::set<int> common;
            for (uint8_t v : slot->Values)
                if (values.count(v)) common.insert(v);
            if (common.empty()) return Refuse("the conditions on " + name + " accept no common value");
            values = common;
        } else {
            slot = std::find_if(conditions.begin(), conditions.end(), [](const RuleCondition& c) { return c.Option == 0; });
            if (slot == conditions.end()) return Refuse("at most four conditions");
        }
        // Unused value slots repeat the first value: a zero there would accept the option's value 0.
        slot->Option = option->Byte;
        std::vector<int> ordered(values.begin(), values.end());
        for (size_t i = 0; i < slot->Values.size(); ++i)
            slot->Values[i] = static_cast<uint8_t>(i < ordered.size() ? ordered[i] : ordered[0]);
        return true;
    }

    bool AddText(const std::string& utf8) {
        auto text = ToCp1250(utf8);
        if (!text) return Refuse("\"" + utf8 + "\" has a character outside code page 1250");
        if (text->empty()) return Refuse("an empty explanation part");
        if (text->size() > kMaxTextLength)
            return Refuse("\"" + utf8 + "\" is longer than " + std::to_string(kMaxTextLength) + " characters");
        if (rule_.Texts.size() == BidRuleRecord::kMaxTexts) return Refuse("at most 20 explanation parts");
        rule_.Texts.push_back(*text);
        return true;
    }

    const Statement& statement_;
    const std::filesystem::path& file_;
    Diagnostics& diagnostics_;
    SourceRule rule_;
    std::set<std::string> seen_;
    std::optional<Range> rest_;
    bool seenPoints_ = false;
    std::array<bool, 4> seenLength_{};
};

}  // namespace

std::optional<CallPair> ParseCall(std::string_view text) {
    std::string call(text);
    for (char& c : call) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (call == "P" || call == "PASS") return CallPair{0, kPass};
    if (call == "X") return CallPair{0, kDouble};
    if (call == "XX") return CallPair{0, kRedouble};
    if (call.size() < 2 || call[0] < '1' || call[0] > '7') return std::nullopt;
    const std::string strain = call.substr(1) == "N" ? "NT" : call.substr(1);
    for (uint8_t s = 0; s < 5; ++s)
        if (strain == kStrains[s]) return CallPair{static_cast<uint8_t>(call[0] - '0'), s};
    return std::nullopt;
}

std::string WhereSuffix(const SourceRule& rule) { return rule.Where.empty() ? "" : " (" + rule.Where + ")"; }

std::string CallName(const CallPair& call) {
    if (call.Level == 0 && call.Strain == kPass) return "P";
    if (call.Level == 0 && call.Strain == kDouble) return "X";
    if (call.Level == 0 && call.Strain == kRedouble) return "XX";
    return std::to_string(call.Level) + std::string(call.Strain < 5 ? kStrains[call.Strain] : "?");
}

std::optional<std::string> ToCp1250(std::string_view utf8) {
    std::string cp1250 = Utf8ToCp1250(utf8);
    if (Cp1250ToUtf8(cp1250) != utf8) return std::nullopt;
    return cp1250;
}

std::vector<SourceRule> ParseBidRules(std::string_view source, const std::filesystem::path& file,
                                      Diagnostics& diagnostics) {
    std::vector<SourceRule> rules;
    for (const Statement& statement : ReadStatements(ExpandTemplates(source, file, diagnostics), file, diagnostics))
        if (auto rule = RuleParser(statement, file, diagnostics).Parse()) rules.push_back(std::move(*rule));
    return rules;
}

}  // namespace zarna::rulec
