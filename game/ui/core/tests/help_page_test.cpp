#include "game/ui/core/help_page.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string_view>

#include "game/ui/core/view_settings.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

TEST(HelpPage, OnlyAnHtmlFileOfTheProgramFolderIsOpened) {
    const fs::path folder = fs::temp_directory_path() / ("zarna-help-" + std::to_string(::getpid()));
    fs::create_directories(folder / "Pomoc");
    for (const char* name : {"pomoc.html", "Pomoc/konwencje.HTM", "skrypt.sh", "pomoc.html.desktop"})
        std::ofstream(folder / name) << "x";
    using namespace std::string_view_literals;
    struct Case {
        std::string_view name;
        const char* found;  // relative to the folder; empty when refused
    } cases[] = {
        {"pomoc.html", "pomoc.html"},
        {"POMOC.HTML", "pomoc.html"},              // names match ignoring case
        {"pomoc\\konwencje.htm", "Pomoc/konwencje.HTM"},
        {"../pomoc.html", "pomoc.html"},           // never outside the folder
        {"skrypt.sh", ""},
        {"pomoc.html.desktop", ""},
        {"skrypt.sh\0.html"sv, ""},  // the file opened would be the script
        {"brak.html", ""},
        {".html", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> page = HelpPagePath(folder, c.name);
        if (*c.found == 0) {
            EXPECT_FALSE(page) << c.name;
        } else {
            ASSERT_TRUE(page) << c.name;
            EXPECT_EQ(*page, folder / c.found) << c.name;
        }
    }
    fs::remove_all(folder);
}

TEST(HelpPage, TheShippedSettingsNameTheShippedPages) {
    const fs::path folder(ZARNA_PROGRAM_DIR);
    std::ifstream file(folder / "view.cfg", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const ViewSettingsRead read = ParseViewSettings(bytes);
    ASSERT_FALSE(read.Problem);
    for (const std::string& name : {read.Settings.ConventionsHelpFile, read.Settings.ProgramHelpFile})
        EXPECT_TRUE(HelpPagePath(folder, name)) << name;
}

}  // namespace
}  // namespace zarna
