// Finding catalogue files whatever the letter case of their names.
#include "platform/FileLookup.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace flowsizer {
namespace {

class FileLookupTest : public testing::Test {
protected:
    TempFolder temp_;
    // Initialised from temp_, so it must stay declared after it.
    std::filesystem::path dir_ = temp_.Path();
};

TEST_F(FileLookupTest, FindsAnExistingFileInAnyCase) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the lookups. They must return the spelling on disk, not the one asked for.
    std::ofstream(dir_ / "RoundDuct.txt") << "0.2\n";
    EXPECT_EQ(FindFileIgnoringCase(dir_, "Roundduct.txt"), dir_ / "RoundDuct.txt");
    EXPECT_EQ(FindFileIgnoringCase(dir_, "ROUNDDUCT.TXT"), dir_ / "RoundDuct.txt");
    EXPECT_EQ(FindFileIgnoringCase(dir_, "RoundDuct.txt"), dir_ / "RoundDuct.txt");
}

TEST_F(FileLookupTest, NamesTheGivenFileWhenNoneMatches) {
    EXPECT_EQ(FindFileIgnoringCase(dir_, "Duct.txt"), dir_ / "Duct.txt");
    // A missing folder is no error either: the result is the plain joined path.
    EXPECT_EQ(FindFileIgnoringCase(dir_ / "missing", "Duct.txt"), dir_ / "missing" / "Duct.txt");
}

} // namespace
} // namespace flowsizer
