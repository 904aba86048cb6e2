// The window's command line: the conventions of --help, --version and mistakes, the two
// file options, and Qt's own options left to the application object.
#include "gui/kit/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flowsizer {
namespace {

struct ExitCase {
    const char* name;
    QStringList arguments;
    int status;
    bool toStandardError;
    std::string textPattern;
};

class CommandLineExitTest : public testing::TestWithParam<ExitCase> {};

TEST_P(CommandLineExitTest, PrintsInsteadOfStarting) {
    const ExitCase& c = GetParam();
    QStringList arguments{"flowsizer"};
    arguments << c.arguments;
    const WindowCommandLine line = ParseWindowCommandLine(arguments);
    ASSERT_TRUE(line.exit.has_value());
    EXPECT_EQ(line.exit->status, c.status);
    EXPECT_EQ(line.exit->toStandardError, c.toStandardError);
    EXPECT_THAT(line.exit->text, testing::ContainsRegex(c.textPattern));
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, CommandLineExitTest,
    testing::Values(
        ExitCase{"Help", {"--help"}, 0, false, "Usage: flowsizer \\[options\\]"},
        ExitCase{
            "ShortHelpListsFileOptions", {"-h"}, 0, false, "--dir <DIR>.*\n.*--settings <FILE>"},
        ExitCase{"Version", {"--version"}, 0, false, "^flowsizer 2\\.5\n$"},
        ExitCase{
            "UnknownOption", {"--bogus"}, 2, true, "^flowsizer: Unknown option 'bogus'\\..*--help"},
        ExitCase{"MissingValue", {"--dir"}, 2, true, "^flowsizer: Missing value after '--dir'"},
        ExitCase{
            "PositionalArgument", {"extra"}, 2, true, "^flowsizer: Unexpected argument 'extra'"},
        ExitCase{"TwoProjects", {"a.fsnet", "b.fsnet"}, 2, true, "Unexpected argument 'b.fsnet'"},
        ExitCase{"ProjectAndNetworkOption",
                 {"--network", "a.fsnet", "b.fsnet"},
                 2,
                 true,
                 "Unexpected argument 'b.fsnet'"}),
    [](const testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

TEST(CommandLineTest, HelpLeavesQtsOptionsOut) {
    const WindowCommandLine line = ParseWindowCommandLine({"flowsizer", "--help"});
    ASSERT_TRUE(line.exit.has_value());
    EXPECT_THAT(line.exit->text, testing::Not(testing::HasSubstr("platform")));
}

TEST(CommandLineTest, FileOptionsAndQtOptions) {
    const WindowCommandLine none = ParseWindowCommandLine({"flowsizer"});
    EXPECT_FALSE(none.exit);
    EXPECT_FALSE(none.catalogueFolder);
    EXPECT_FALSE(none.settingsFile);

    const WindowCommandLine both =
        ParseWindowCommandLine({"flowsizer", "-style", "fusion", "--dir", "/tmp/сортамент",
                                "--settings=/tmp/s.ini", "-reverse", "-platform", "offscreen"});
    EXPECT_FALSE(both.exit);
    EXPECT_EQ(both.catalogueFolder, std::filesystem::path("/tmp/сортамент"));
    EXPECT_EQ(both.settingsFile, std::filesystem::path("/tmp/s.ini"));
    EXPECT_FALSE(both.networkFile);
}

TEST(CommandLineTest, ANetworkProjectAloneOrByOption) {
    EXPECT_EQ(ParseWindowCommandLine({"flowsizer", "/tmp/сеть.FSNET"}).networkFile,
              std::filesystem::path("/tmp/сеть.FSNET"));
    const WindowCommandLine option =
        ParseWindowCommandLine({"flowsizer", "--network", "project.json", "--dir", "/tmp"});
    EXPECT_FALSE(option.exit);
    EXPECT_EQ(option.networkFile, std::filesystem::path("project.json"));
}

} // namespace
} // namespace flowsizer
