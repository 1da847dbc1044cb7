#include "game/ui/core/local_persons.h"

#include <gtest/gtest.h>

#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

TEST(LocalPersons, ReadsPairsOfLinesInOrder) {
    LocalPersonsRead read = ParseLocalPersons("Ania\r\n3\r\nBolek\n5 stare\n\n");
    ASSERT_FALSE(read.Problem);
    EXPECT_EQ(read.Persons, (std::vector<LocalPerson>{{"Ania", 3}, {"Bolek", 5}}));
    EXPECT_TRUE(ParseLocalPersons("").Persons.empty());
}

TEST(LocalPersons, DamagedFileGivesNoPersonsAndSaysWhere) {
    struct Case {
        std::string bytes;
        FileProblem problem;
    } cases[] = {
        {"Ania\n3\nBolek\n", {msg::kProblemEndsEarly, 4}},
        {"Ania\nx\n", {msg::kProblemNotANumber, 2}},
        {"Ania\n9\n", {msg::kProblemOutOfRange, 2}},
        {"Ania\n-1\n", {msg::kProblemOutOfRange, 2}},
        {"Ania\n1\n  \n2\n", {msg::kProblemEmptyName, 3}},
        {std::string(21, 'n') + "\n1\n", {msg::kProblemTextTooLong, 1}},
    };
    for (const Case& c : cases) {
        LocalPersonsRead read = ParseLocalPersons(c.bytes);
        EXPECT_EQ(read.Problem, c.problem) << c.bytes;
        EXPECT_TRUE(read.Persons.empty()) << c.bytes;
    }
}

TEST(LocalPersons, WrittenFileReadsBackEqual) {
    std::vector<LocalPerson> persons{{std::string(20, 'z'), 0}, {"J\xF3zek", 8}};
    auto bytes = FormatLocalPersons(persons);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::string(20, 'z') + "\r\n0\r\nJ\xF3zek\r\n8\r\n");
    EXPECT_EQ(ParseLocalPersons(*bytes).Persons, persons);
}

TEST(LocalPersons, EveryFileReadIsWrittenBackAsRead) {
    const std::string files[] = {
        "Ania\r\n3\r\nBolek\n5 stare\n\n",
        "Bole\x80\x80\xA0\x80k\r\xFF\xFF\xFF\n4\r\n",  // a carriage return inside a nick
        "\r\r\n1\n",  // a nick of one carriage return
    };
    for (const std::string& file : files) {
        const LocalPersonsRead read = ParseLocalPersons(file);
        ASSERT_FALSE(read.Problem) << file;
        const std::optional<std::string> written = FormatLocalPersons(read.Persons);
        ASSERT_TRUE(written) << file;
        EXPECT_EQ(ParseLocalPersons(*written).Persons, read.Persons) << file;
    }
}

TEST(LocalPersons, NicksThatWouldNotReadBackAreRefused) {
    const LocalPerson refused[] = {{std::string(21, 'z'), 1}, {"", 1}, {"a\nb", 1}, {"Ania", 9}};
    for (const LocalPerson& person : refused)
        EXPECT_FALSE(FormatLocalPersons({{"Ok", 1}, person})) << person.Nick;
}

}  // namespace
}  // namespace zarna
