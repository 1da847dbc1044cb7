#include "tools/rulec/rule_templates.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/logic/text_tables.h"

namespace zarna::rulec {
namespace {

constexpr int kMaxDefineDepth = 8;

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsName(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsNameChar); }

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The keyword that starts an unindented line ("define", "each", "end"), else empty.
std::string_view Keyword(std::string_view line) {
    if (line.empty() || line[0] == ' ' || line[0] == '\t') return {};
    const std::string_view code = Trim(CodeOf(line));
    const std::string_view word = code.substr(0, code.find_first_of(" \t"));
    return word == "define" || word == "each" || word == "end" ? word : std::string_view{};
}

struct Node {
    int Line = 0;
    std::string_view Text;
    std::string_view Keyword;  // "define", "each" or empty for a plain line
    std::vector<Node> Body;    // of an each block
};

struct Binding {
    std::string Name;
    std::string Value;
};

class Expander {
public:
    Expander(const std::filesystem::path& file, Diagnostics& diagnostics) : file_(file), diagnostics_(diagnostics) {}

    std::vector<SourceLine> Run(std::string_view source) {
        const std::vector<std::string_view> lines = SplitLines(source);
        size_t pos = 0;
        const std::vector<Node> nodes = Parse(lines, pos, 0);
        std::vector<Binding> bindings;
        std::vector<SourceLine> out;
        Expand(nodes, bindings, out);
        return out;
    }

private:
    // The nodes from lines[pos] up to the "end" of the block opened at `openLine` (0: the whole file).
    std::vector<Node> Parse(const std::vector<std::string_view>& lines, size_t& pos, int openLine) {
        std::vector<Node> nodes;
        while (pos < lines.size()) {
            const int number = static_cast<int>(++pos);
            const std::string_view line = lines[pos - 1];
            const std::string_view keyword = Keyword(line);
            if (keyword == "end") {
                if (openLine == 0) diagnostics_.Error(file_, number, "\"end\" without \"each\"");
                else return nodes;
                continue;
            }
            Node node{number, line, keyword, {}};
            if (keyword == "each") node.Body = Parse(lines, pos, number);
            nodes.push_back(std::move(node));
        }
        if (openLine != 0) diagnostics_.Error(file_, openLine, "\"each\" without \"end\"");
        return nodes;
    }

    void Expand(const std::vector<Node>& nodes, std::vector<Binding>& bindings, std::vector<SourceLine>& out) {
        for (const Node& node : nodes) {
            if (node.Keyword == "define") {
                Define(node, bindings);
            } else if (node.Keyword == "each") {
                Each(node, bindings, out);
            } else {
                const std::string_view code = CodeOf(node.Text);
                used_.clear();
                if (auto text = Substitute(code, bindings, node.Line, 0))
                    out.push_back({node.Line, *text, Where(bindings)});
            }
        }
    }

    void Define(const Node& node, const std::vector<Binding>& bindings) {
        if (!bindings.empty()) {
            diagnostics_.Error(file_, node.Line, "a define stands outside \"each\" blocks");
            return;
        }
        const std::string_view rest = Trim(Trim(CodeOf(node.Text)).substr(6));
        const std::string name(rest.substr(0, rest.find_first_of(" \t")));
        if (!IsName(name)) {
            diagnostics_.Error(file_, node.Line, "a define needs a name of letters, digits and _");
            return;
        }
        if (!defines_.emplace(name, Trim(rest.substr(name.size()))).second)
            diagnostics_.Error(file_, node.Line, "\"" + name + "\" is defined twice");
    }

    // The header's items are split before their values are replaced, so a value may stand for a list
    // with commas ("each G={NATURAL},PREC").
    void Each(const Node& node, std::vector<Binding>& bindings, std::vector<SourceLine>& out) {
        const std::string_view header = Trim(CodeOf(node.Text)).substr(4);
        std::vector<std::pair<std::string, std::vector<std::string>>> lists;
        size_t pos = 0;
        while ((pos = header.find_first_not_of(" \t", pos)) != std::string_view::npos) {
            const size_t end = std::min(header.find_first_of(" \t", pos), header.size());
            const std::string item(header.substr(pos, end - pos));
            pos = end;
            const size_t equals = item.find('=');
            const std::string name = item.substr(0, equals);
            if (equals == std::string::npos || !IsName(name)) {
                diagnostics_.Error(file_, node.Line, "\"each\" takes NAME=value,value,...; not \"" + item + "\"");
                return;
            }
            if (IsBound(name, bindings) || std::any_of(lists.begin(), lists.end(), [&](const auto& l) {
                    return l.first == name;
                })) {
                diagnostics_.Error(file_, node.Line, "\"" + name + "\" is already a name here");
                return;
            }
            std::vector<std::string> values;
            for (const std::string& raw : SplitList(item.substr(equals + 1))) {
                if (raw.empty()) {
                    diagnostics_.Error(file_, node.Line, "an empty value for \"" + name + "\"");
                    return;
                }
                auto value = Substitute(raw, bindings, node.Line, 0);
                if (!value) return;
                values.push_back(std::move(*value));
            }
            if (!lists.empty() && values.size() != lists.front().second.size()) {
                diagnostics_.Error(file_, node.Line, "the value lists of \"each\" differ in length");
                return;
            }
            lists.emplace_back(name, std::move(values));
        }
        if (lists.empty()) {
            diagnostics_.Error(file_, node.Line, "\"each\" names nothing");
            return;
        }
        for (size_t k = 0; k < lists.front().second.size(); ++k) {
            for (const auto& [name, values] : lists) bindings.push_back({name, values[k]});
            Expand(node.Body, bindings, out);
            bindings.resize(bindings.size() - lists.size());
        }
    }

    bool IsBound(const std::string& name, const std::vector<Binding>& bindings) const {
        return defines_.count(name) ||
               std::any_of(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.Name == name; });
    }

    // The text with every "{NAME}" replaced by its value; nothing after reporting an unknown name.
    std::optional<std::string> Substitute(std::string_view text, const std::vector<Binding>& bindings, int line,
                                          int depth) {
        if (depth > kMaxDefineDepth) {
            diagnostics_.Error(file_, line, "defines refer to each other without end");
            return std::nullopt;
        }
        std::string result;
        size_t pos = 0;
        while (pos < text.size()) {
            const size_t open = text.find('{', pos);
            if (open == std::string_view::npos) break;
            const size_t close = text.find('}', open);
            if (close == std::string_view::npos) {
                diagnostics_.Error(file_, line, "\"{\" without \"}\"");
                return std::nullopt;
            }
            result.append(text.substr(pos, open - pos));
            const std::string name(text.substr(open + 1, close - open - 1));
            auto bound = std::find_if(bindings.rbegin(), bindings.rend(), [&](const Binding& b) { return b.Name == name; });
            if (bound != bindings.rend()) {
                result.append(bound->Value);
                used_.insert(name);
            } else if (auto defined = defines_.find(name); defined != defines_.end()) {
                auto value = Substitute(defined->second, bindings, line, depth + 1);
                if (!value) return std::nullopt;
                result.append(*value);
            } else {
                diagnostics_.Error(file_, line, "unknown name {" + name + "}");
                return std::nullopt;
            }
            pos = close + 1;
        }
        result.append(text.substr(std::min(pos, text.size())));
        return result;
    }

    // The values the line was written with: those of the names it uses.
    std::string Where(const std::vector<Binding>& bindings) const {
        std::string where;
        for (const Binding& b : bindings)
            if (used_.count(b.Name)) where += (where.empty() ? "" : ", ") + b.Name + "=" + b.Value;
        return where;
    }

    const std::filesystem::path& file_;
    Diagnostics& diagnostics_;
    std::map<std::string, std::string> defines_;
    std::set<std::string> used_;  // the names the line being expanded uses
};

}  // namespace

std::vector<SourceLine> ExpandTemplates(std::string_view source, const std::filesystem::path& file,
                                        Diagnostics& diagnostics) {
    return Expander(file, diagnostics).Run(source);
}

}  // namespace zarna::rulec
