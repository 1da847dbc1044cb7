#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace zarna {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zarna-file-io-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(FileIo, WriteReplacesTheFileAndLeavesNoTemporary) {
    fs::path file = root_ / "zarna3.ini";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    ASSERT_TRUE(WriteFileAtomically(file, std::string("new\0bytes", 9)));
    EXPECT_EQ(ReadWholeFile(file), std::string("new\0bytes", 9));
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, FailedReplaceKeepsWhatWasThereAndRemovesTheTemporary) {
    fs::path occupied = root_ / "osoba3.cfg";  // a folder in the way makes the rename fail
    fs::create_directories(occupied / "keep");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(occupied, "new", &error));
    EXPECT_NE(error.find("osoba3.cfg"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(occupied / "keep"));
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, WriteIntoAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(root_ / "missing" / "file", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ReadWholeFile(root_ / "missing" / "file").has_value());
}

}  // namespace
}  // namespace zarna
