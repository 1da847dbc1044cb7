// The tests of this program see a display of 1024 x 768: the offscreen platform reads its screens from
// a file named on its command, written here before the application exists and removed at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct DisplayFile {
    DisplayFile()
        : file(std::filesystem::temp_directory_path() /
               ("zarna-display-" + std::to_string(::getpid()) + ".json")) {
        std::ofstream(file) << R"({"screens": [{"name": "Display", "x": 0, "y": 0, "width": 1024,)"
                               R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file.string()).c_str(), 1);
    }
    ~DisplayFile() {
        std::error_code error;
        std::filesystem::remove(file, error);
    }
    std::filesystem::path file;
} display;

}  // namespace
