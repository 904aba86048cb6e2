// Finding catalogue files whatever the letter case of their names.
#include "platform/FileLookup.h"

#include <gtest/gtest.h>

#include <fstream>

namespace flowsizer {
namespace {

class FileLookupTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("flowsizer-lookup-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(FileLookupTest, FindsAnExistingFileInAnyCase) {
    std::ofstream(dir_ / "RoundDuct.txt") << "0.2\n";
    EXPECT_EQ(FindFileIgnoringCase(dir_, "Roundduct.txt"), dir_ / "RoundDuct.txt");
    EXPECT_EQ(FindFileIgnoringCase(dir_, "ROUNDDUCT.TXT"), dir_ / "RoundDuct.txt");
    EXPECT_EQ(FindFileIgnoringCase(dir_, "RoundDuct.txt"), dir_ / "RoundDuct.txt");
}

TEST_F(FileLookupTest, NamesTheGivenFileWhenNoneMatches) {
    EXPECT_EQ(FindFileIgnoringCase(dir_, "Duct.txt"), dir_ / "Duct.txt");
    EXPECT_EQ(FindFileIgnoringCase(dir_ / "missing", "Duct.txt"), dir_ / "missing" / "Duct.txt");
}

} // namespace
} // namespace flowsizer
