#include "tools/rulec/bid_compiler.h"

#include <map>

#include "game/logic/olistodz.h"

namespace zarna::rulec {
namespace {

class PartTable {
public:
    // The index of a part, a new one for a part not seen before; nothing when the table is full.
    std::optional<uint16_t> IndexOf(const std::string& part) {
        auto found = indexes_.find(part);
        if (found != indexes_.end()) return found->second;
        if (parts_.size() > BidRuleRecord::kMaxTextIndex) return std::nullopt;
        const uint16_t index = static_cast<uint16_t>(parts_.size());
        indexes_.emplace(part, index);
        parts_.push_back(part);
        return index;
    }

    std::string FileText() const {
        std::string text =
            "# Części objaśnień reguł licytacji z plików odzywki.rd i odzywki2.rd (plik tworzony przy budowie)\r\n";
        text = *ToCp1250(text);
        for (size_t i = 0; i < parts_.size(); ++i) {
            const std::string index = std::to_string(1000 + i).substr(1);  // three digits
            text.append("[").append(index).append("]").append(parts_[i]).append("\r\n");
        }
        return text;
    }

private:
    std::map<std::string, uint16_t> indexes_;
    std::vector<std::string> parts_;
};

std::vector<uint8_t> CompileList(const RuleSource& source, RuleListKind kind, PartTable& parts,
                                 Diagnostics& diagnostics) {
    std::vector<SourceRule> rules = ParseBidRules(source.Text, source.File, diagnostics);
    CheckBidRules(rules, kind, source.File, diagnostics);
    if (rules.size() > BidRuleList::kMaxRules)
        diagnostics.Error(source.File, rules[BidRuleList::kMaxRules].Line, "more than 3000 rules in one file");
    std::vector<uint8_t> bytes;
    for (SourceRule& rule : rules) {
        for (size_t k = 0; k < rule.Texts.size(); ++k) {
            auto index = parts.IndexOf(rule.Texts[k]);
            if (!index) {
                diagnostics.Error(source.File, rule.Line, "more than 1000 distinct explanation parts");
                return {};
            }
            rule.Record.TextIndex[k] = *index;
        }
        auto raw = rule.Record.Encode();
        bytes.insert(bytes.end(), raw.begin(), raw.end());
    }
    return bytes;
}

}  // namespace

std::optional<CompiledRules> CompileBidRules(const RuleSource& ownSide, const RuleSource& competitive,
                                             Diagnostics& diagnostics) {
    PartTable parts;
    CompiledRules compiled;
    compiled.OwnSideList = CompileList(ownSide, RuleListKind::OwnSide, parts, diagnostics);
    compiled.CompetitiveList = CompileList(competitive, RuleListKind::Competitive, parts, diagnostics);
    if (!diagnostics.Ok()) return std::nullopt;
    compiled.CallTexts = parts.FileText();
    return compiled;
}

}  // namespace zarna::rulec
