#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "platform/data_path.h"
#include "platform/folders.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zarna-platform-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "DANE" / "KARTY");
        fs::create_directories(root_ / "DANE" / "twarze");
        std::ofstream(root_ / "DANE" / "KARTY" / "k1.bmp") << "x";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(TempFolder, ResolvesBackslashPathsIgnoringCase) {
    struct Case {
        const char* written;
        fs::path expected;
    } cases[] = {
        {"DANE\\KARTY\\k1.bmp", root_ / "DANE" / "KARTY" / "k1.bmp"},
        {"dane\\karty\\K1.BMP", root_ / "DANE" / "KARTY" / "k1.bmp"},
        {"Dane/Karty/k1.bmp", root_ / "DANE" / "KARTY" / "k1.bmp"},
        {"dane\\twarze", root_ / "DANE" / "twarze"},
        {"DANE\\nowy.bmp", root_ / "DANE" / "nowy.bmp"},  // missing names stay as written
        {"..\\..\\etc\\passwd", root_ / "etc" / "passwd"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolvePath(root_, c.written), c.expected) << c.written;
}

TEST_F(TempFolder, DataPathUsesTheProgramFolder) {
    SetProgramFolder(root_);
    EXPECT_EQ(DataPath("dane\\KARTY\\k1.bmp"), root_ / "DANE" / "KARTY" / "k1.bmp");
}

TEST_F(TempFolder, WindowsFolderFollowsTheOverrideAndIsCreated) {
    fs::path windir = root_ / "windir";
    ::setenv("ZARNA_WINDIR", windir.c_str(), 1);
    EXPECT_EQ(WindowsFolder(), windir);
    EXPECT_TRUE(fs::is_directory(windir));
    ::unsetenv("ZARNA_WINDIR");
    ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    EXPECT_EQ(WindowsFolder(), root_ / "zarna");
    EXPECT_TRUE(fs::is_directory(root_ / "zarna"));
}

}  // namespace
}  // namespace zarna
