// Reading catalogue files: line rules, end-of-file rules, errors and file names.
#include "catalog/CatalogueFile.h"
#include "platform/Errors.h"
#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

#include <cerrno>
#include <sys/stat.h>

namespace flowsizer {
namespace {

struct ReadCase {
    const char* name;
    std::string bytes;
    int numbersPerLine;
    std::vector<CatalogueEntry> expected;
};

TEST(ReadCatalogue, FollowsTheLineRules) {
    const std::vector<ReadCase> cases = {
        {"empty file", "", 2, {}},
        {"two lines", "0.1 0.15\r\n0.2 0.2\r\n", 2, {{0.1, 0.15}, {0.2, 0.2}}},
        {"last line without break", "0.1 0.15\r\n0.2 0.2", 2, {{0.1, 0.15}, {0.2, 0.2}}},
        {"tabs, LF and CR line ends",
         "\t0.1\t0.15\n0.2  0.25\r0.3 0.3",
         2,
         {{0.1, 0.15}, {0.2, 0.25}, {0.3, 0.3}}},
        {"written form", " 1.00000000000000E-0001 1.50000000000000E-0001\r\n", 2, {{0.1, 0.15}}},
        {"rest of line ignored",
         "0.2 0.3 mm, from the old list\r\n0.4\t0.5\t;\r\n",
         2,
         {{0.2, 0.3}, {0.4, 0.5}}},
        {"second number of a round line ignored", "0.2 0.3\r\n0.25\r\n", 1, {{0.2, 0}, {0.25, 0}}},
        // The second number is sought across the line break; the rest of that line is lost.
        {"short line borrows from the next",
         "0.1\r\n0.15 0.9\r\n0.2 0.2\r\n",
         2,
         {{0.1, 0.15}, {0.2, 0.2}}},
        {"short last line", "0.1 0.15\r\n0.2", 2, {{0.1, 0.15}, {0.2, 0}}},
        {"trailing empty line, two numbers", "0.1 0.15\r\n\r\n", 2, {{0.1, 0.15}, {0, 0}}},
        {"trailing empty line, round", "0.2\r\n\r\n", 1, {{0.2, 0}, {0, 0}}},
        // An empty line inside the file is crossed while the next number is sought.
        {"empty line inside", "0.2\r\n\r\n0.25\r\n", 1, {{0.2, 0}, {0.25, 0}}},
        {"Ctrl-Z ends the file",
         "0.1 0.15\r\n\x1A"
         "0.2 0.2\r\n",
         2,
         {{0.1, 0.15}}},
        {"Ctrl-Z inside a line", "0.1 0.15\r\n0.2\x1A 0.2\r\n", 2, {{0.1, 0.15}, {0.2, 0}}},
        {"Ctrl-Z inside a number",
         "0.25\x1A"
         "5\r\n",
         1,
         {{0.25, 0}}},
        // Runs of more than 64 characters are read 64 at a time.
        {"long run", "0.25" + std::string(60, '0') + "7 0.3\r\n", 2, {{0.25, 7}}},
    };
    const TempFolder folder;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder.Write("Duct.txt", c.bytes);
        EXPECT_EQ(ReadCatalogue(file, c.numbersPerLine), c.expected);
    }
}

// Catalogue files use "." whatever the user's separator is.
TEST(ReadCatalogue, IgnoresTheUserSeparator) {
    const TempFolder folder;
    const SeparatorGuard guard(',');
    const auto good = folder.Write("Duct.txt", "0.1 0.15\r\n");
    const auto bad = folder.Write("BrickDuct.txt", "0,1 0,15\r\n");
    EXPECT_EQ(ReadCatalogue(good, 2), (std::vector<CatalogueEntry>{{0.1, 0.15}}));
    EXPECT_THROW(ReadCatalogue(bad, 2), EInOutError);
}

void ExpectInOutError(const std::filesystem::path& file, int numbersPerLine,
                      const std::string& message, int code) {
    try {
        ReadCatalogue(file, numbersPerLine);
        ADD_FAILURE() << "no error for " << file;
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Message(), message);
        EXPECT_EQ(error.Code(), code);
    }
}

TEST(ReadCatalogue, StopsAtANumberThatDoesNotConvert) {
    const TempFolder folder;
    for (const char* bytes : {"0,1 0,15\r\n", "0.1 0.15\r\n0.2 abc\r\n", "0.1 1e999\r\n",
                              "0.1 0.15\r\n0.2x0.3\r\n", "0.1 -\r\n"}) {
        SCOPED_TRACE(bytes);
        ExpectInOutError(folder.Write("Duct.txt", bytes), 2, "Invalid numeric input", 106);
    }
}

TEST(ReadCatalogue, ReportsFilesThatCannotBeRead) {
    const TempFolder folder;
    ExpectInOutError(folder.Path() / "BrickDuct.txt", 2, "The specified file was not found", 2);
    std::filesystem::create_directory(folder.Path() / "Duct.txt");
    ExpectInOutError(folder.Path() / "Duct.txt", 2, "I/O error 21", 21);
    // Neither blocks nor fills the memory; the message names the file.
    const auto pipe = folder.Path() / "RoundDuct.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    ExpectInOutError(pipe, 1, "Cannot read " + pipe.string() + ": not a regular file", ENODEV);
    const auto zero = folder.Path() / "Zero.txt";
    std::filesystem::create_symlink("/dev/zero", zero);
    ExpectInOutError(zero, 1, "Cannot read " + zero.string() + ": not a regular file", ENODEV);
}

TEST(CataloguePath, FindsTheFileWhateverTheCaseOfItsName) {
    const TempFolder folder;
    folder.Write("RoundDuct.txt", "0.2\r\n");
    const std::vector<CatalogueEntry> expected = {{0.2, 0}};
    EXPECT_EQ(ReadCatalogue(CataloguePath(folder.Path(), "Roundduct.txt"), 1), expected);
    EXPECT_EQ(ReadCatalogue(CataloguePath(folder.Path(), "ROUNDDUCT.TXT"), 1), expected);
    EXPECT_EQ(CataloguePath(folder.Path(), "Duct.txt"), folder.Path() / "Duct.txt");
}

} // namespace
} // namespace flowsizer
