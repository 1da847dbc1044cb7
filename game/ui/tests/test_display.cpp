// The tests of this program see a display of ZARNA_TEST_DISPLAY_WIDTH x ZARNA_TEST_DISPLAY_HEIGHT
// (1024 x 768 unless the program sets them): the offscreen platform reads its screens from a file named
// on its command, written here before the application exists and removed at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef ZARNA_TEST_DISPLAY_WIDTH
#define ZARNA_TEST_DISPLAY_WIDTH 1024
#define ZARNA_TEST_DISPLAY_HEIGHT 768
#endif

namespace {

struct DisplayFile {
    DisplayFile()
        : file(std::filesystem::temp_directory_path() /
               ("zarna-display-" + std::to_string(::getpid()) + ".json")) {
        std::ofstream(file) << R"({"screens": [{"name": "Display", "x": 0, "y": 0, "width": )"
                            << ZARNA_TEST_DISPLAY_WIDTH << R"(, "height": )" << ZARNA_TEST_DISPLAY_HEIGHT
                            << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file.string()).c_str(), 1);
    }
    ~DisplayFile() {
        std::error_code error;
        std::filesystem::remove(file, error);
    }
    std::filesystem::path file;
} display;

}  // namespace
