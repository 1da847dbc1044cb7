// rulec: compiles and checks the game's own data sources at build time.
//   rulec bids --own-side A.rules --competitive B.rules --out DIR   odzywki.rd, odzywki2.rd, odzywki.txt
//   rulec text --table descriptions|calls|conventions IN OUT        a text table in code page 1250
//   rulec conventions IN OUT                                        the factory convention file
//   rulec leads IN OUT                                              the lead table, ws.rd
// Exit code 0 on success, 1 when a source has an error (each printed as file:line: error: ...), 2 on bad use.
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/rulec/bid_compiler.h"
#include "tools/rulec/convention_source.h"
#include "tools/rulec/lead_source.h"
#include "tools/rulec/output_file.h"
#include "tools/rulec/text_source.h"

namespace zarna::rulec {
namespace {

int Usage() {
    std::cerr << "usage: rulec bids --own-side A.rules --competitive B.rules --out DIR\n"
                 "       rulec text --table descriptions|calls|conventions IN OUT\n"
                 "       rulec conventions IN OUT\n"
                 "       rulec leads IN OUT\n";
    return 2;
}

std::optional<std::string> ReadSource(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << file.string() << ": error: cannot read\n";
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits "--name value" pairs from the plain arguments.
struct Arguments {
    std::map<std::string, std::string> options;
    std::vector<std::string> plain;
    bool ok = true;
};

Arguments ParseArguments(int argc, char** argv, int first) {
    Arguments args;
    for (int i = first; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) == 0) {
            if (i + 1 == argc) args.ok = false;
            else args.options[arg.substr(2)] = argv[++i];
        } else {
            args.plain.push_back(arg);
        }
    }
    return args;
}

int Finish(const Diagnostics& diagnostics) {
    diagnostics.Print(std::cerr);
    return 1;
}

int Bids(const Arguments& args) {
    if (!args.options.count("own-side") || !args.options.count("competitive") || !args.options.count("out") ||
        !args.plain.empty())
        return Usage();
    RuleSource ownSide{args.options.at("own-side"), {}};
    RuleSource competitive{args.options.at("competitive"), {}};
    auto a = ReadSource(ownSide.File);
    auto b = ReadSource(competitive.File);
    if (!a || !b) return 1;
    ownSide.Text = *a;
    competitive.Text = *b;
    Diagnostics diagnostics;
    auto compiled = CompileBidRules(ownSide, competitive, diagnostics);
    if (!compiled) return Finish(diagnostics);
    const std::filesystem::path out = args.options.at("out");
    const auto& own = compiled->OwnSideList;
    const auto& comp = compiled->CompetitiveList;
    const bool written = WriteIfChanged(out / "odzywki.rd", std::string_view(reinterpret_cast<const char*>(own.data()), own.size())) &&
                         WriteIfChanged(out / "odzywki2.rd", std::string_view(reinterpret_cast<const char*>(comp.data()), comp.size())) &&
                         WriteIfChanged(out / "odzywki.txt", compiled->CallTexts);
    return written ? 0 : 1;
}

int Text(const Arguments& args) {
    static const std::map<std::string, TextTableLimits> kTables = {
        {"descriptions", kDescriptionTableSpec},
        {"calls", kCallTextTableLimits},
        {"conventions", kConventionNameTableSpec},
    };
    if (!args.options.count("table") || !kTables.count(args.options.at("table")) || args.plain.size() != 2)
        return Usage();
    auto source = ReadSource(args.plain[0]);
    if (!source) return 1;
    Diagnostics diagnostics;
    auto table = CompileTextTable(*source, kTables.at(args.options.at("table")), args.plain[0], diagnostics);
    if (!table) return Finish(diagnostics);
    return WriteIfChanged(args.plain[1], *table) ? 0 : 1;
}

// A mode that compiles one source into one binary file.
using BinaryCompiler = std::optional<std::vector<uint8_t>> (*)(std::string_view, const std::filesystem::path&,
                                                               Diagnostics&);

int CompileBinary(const Arguments& args, BinaryCompiler compile) {
    if (!args.options.empty() || args.plain.size() != 2) return Usage();
    auto source = ReadSource(args.plain[0]);
    if (!source) return 1;
    Diagnostics diagnostics;
    auto bytes = compile(*source, args.plain[0], diagnostics);
    if (!bytes) return Finish(diagnostics);
    return WriteIfChanged(args.plain[1], std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
               ? 0
               : 1;
}

}  // namespace
}  // namespace zarna::rulec

int main(int argc, char** argv) {
    using namespace zarna::rulec;
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    const Arguments args = ParseArguments(argc, argv, 2);
    if (!args.ok) return Usage();
    if (mode == "bids") return Bids(args);
    if (mode == "text") return Text(args);
    if (mode == "conventions") return CompileBinary(args, CompileConventions);
    if (mode == "leads") return CompileBinary(args, CompileLeadTable);
    return Usage();
}
