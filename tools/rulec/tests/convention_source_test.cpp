#include <gtest/gtest.h>

#include "game/logic/convention_files.h"
#include "tools/rulec/convention_source.h"

namespace zarna::rulec {
namespace {

// Every option 0 in every system, then the rows given.
std::string Source(const std::string& rows, const std::string& header = "systems WJ NS SA ACOL PREC YC BWS KS 2/1 NAT\ncurrent NS\n") {
    std::string source = header + rows;
    for (const ConventionOption& option : kConventionOptions)
        if (rows.find(std::string(option.Control) + " ") == std::string::npos)
            source += std::string(option.Control) + " 0 0 0 0 0 0 0 0 0 0\n";
    return source;
}

TEST(ConventionSource, BuildsOneBlockPerSystem) {
    Diagnostics diagnostics;
    auto bytes = CompileConventions(Source("cbSila1nt 2 3 2 0 1 2 2 0 2 3\ncbBlackWood 4 4 1 1 4 1 4 1 5 1\n"),
                                    "orginal.txt", diagnostics);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), kConventionFileSize);
    EXPECT_EQ((*bytes)[0], 1);
    EXPECT_EQ((*bytes)[1 + 33 * 1 + 0], 1);   // byte 0 of system 1's block
    EXPECT_EQ((*bytes)[1 + 33 * 1 + 1], 3);   // its cbSila1nt
    EXPECT_EQ((*bytes)[1 + 33 * 8 + 25], 5);  // cbBlackWood of system 8
}

TEST(ConventionSource, RefusesIncompleteOrUnsoundTables) {
    struct Case {
        std::string source;
        const char* message;
    } cases[] = {
        {Source("", "systems WJ NS SA ACOL PREC YC BWS KS NAT 2/1\ncurrent WJ\n"), "code order"},
        {Source("", "systems WJ NS SA ACOL PREC YC BWS KS 2/1 NAT\n"), "no current"},
        {Source("cbSila1nt 4 0 0 0 0 0 0 0 0 0\n"), "takes values 0..3"},
        {Source("cbSila1nt 0 0 0\n"), "ten systems"},
        {Source("cbNic 0 0 0 0 0 0 0 0 0 0\n"), "unknown option"},
        {Source("cb2c 0 0 0 0 0 0 0 0 0 0\ncb2c 0 0 0 0 0 0 0 0 0 0\n"), "given twice"},
        {"systems WJ NS SA ACOL PREC YC BWS KS 2/1 NAT\ncurrent WJ\n", "no row for"},
        {Source("chbMagister 1 0 0 0 0 0 0 0 0 0\n"), "chbMagister"},  // a weak no trump
        {Source("cbSila1nt 2 2 2 2 2 2 2 2 2 2\nchbMagister 0 0 1 0 0 0 0 0 0 0\n"), "Polish club"},
        {Source("chbSharples 0 0 1 0 0 0 0 0 0 0\n"), "cb1nt2c=1"},
        {Source("cb1nt2c 1 1 1 1 1 1 1 1 1 1\nchbFStayman 1 0 0 0 0 0 0 0 0 0\nchbTransfery 1 0 0 0 0 0 0 0 0 0\n"),
         "exclude"},
    };
    for (const Case& c : cases) {
        Diagnostics diagnostics;
        EXPECT_FALSE(CompileConventions(c.source, "orginal.txt", diagnostics)) << c.source;
        ASSERT_FALSE(diagnostics.Ok()) << c.source;
        EXPECT_NE(diagnostics.Errors().front().Message.find(c.message), std::string::npos)
            << c.source << "\n  got: " << diagnostics.Errors().front().Message;
    }
}

}  // namespace
}  // namespace zarna::rulec
