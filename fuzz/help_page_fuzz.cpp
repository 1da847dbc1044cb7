// Names from the settings resolved in the program folder: a data path never leaves its folder, and a
// help page is an existing ".html" or ".htm" file of it, never another file.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "game/ui/core/help_page.h"
#include "platform/data_path.h"

namespace {

namespace fs = std::filesystem;

// A program folder with a page, a program and a picture in a subfolder.
fs::path ProgramFolder() {
    const fs::path folder = zarna::fuzz::Scratch().Path() / "program";
    fs::create_directories(folder / "DANE" / "KARTY");
    for (const char* name : {"pomoc.html", "zarna", "DANE/KARTY/k1.bmp", "DANE/opis.htm"}) {
        zarna::fuzz::Scratch().Write((fs::path("program") / name).string(), zarna::fuzz::AsBytes("x"));
    }
    return folder;
}

bool EndsWithHtml(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.ends_with(".html") || name.ends_with(".htm");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = ProgramFolder();
    const std::string_view name = zarna::fuzz::AsText(data, size);

    const fs::path resolved = zarna::ResolvePath(folder, name);
    const fs::path inside = resolved.lexically_relative(folder);
    zarna::fuzz::Require(!inside.empty() && !inside.is_absolute(), "a data path stays in its folder");
    for (const fs::path& part : inside) zarna::fuzz::Require(part != "..", "a data path never goes up");

    if (const std::optional<fs::path> page = zarna::HelpPagePath(folder, name)) {
        const std::string text = page->string();
        zarna::fuzz::Require(text.find('\0') == std::string::npos, "a page's name is the name of a file");
        zarna::fuzz::Require(EndsWithHtml(page->filename().string()), "a page is an HTML file");
        zarna::fuzz::Require(fs::is_regular_file(*page), "a page exists");
        zarna::fuzz::Require(page->lexically_relative(folder).begin()->string() != "..",
                             "a page is in the folder");
    }
    return 0;
}
