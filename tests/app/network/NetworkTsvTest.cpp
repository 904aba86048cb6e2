// Tab-separated rows both ways, as spreadsheets write and read them.
#include "app/network/NetworkTsv.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

TEST(NetworkTsv, SpreadsheetTextIsReadCellByCell) {
    struct Case {
        std::string text;
        TsvRows rows;
    };
    const std::vector<Case> cases = {
        {"1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"1\t2\r\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"a\t\t\n", {{"a", "", ""}}},
        {"\"x\ty\"\t\"say \"\"hi\"\"\"\n", {{"x\ty", "say \"hi\""}}},
        {"\"two\r\nlines\"\tz\r\n", {{"two\r\nlines", "z"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTsv(c.text), c.rows) << c.text;
        if (!c.rows.empty()) {
            EXPECT_EQ(ParseTsv(TsvText(c.rows)), c.rows) << c.text;
        }
    }
}

TEST(NetworkTsv, OnlyPlainNumbersChangeTheirSeparator) {
    EXPECT_EQ(WithDecimalSeparator("1,5", ',', '.'), "1.5");
    EXPECT_EQ(WithDecimalSeparator("-2,5E3", ',', '.'), "-2.5E3");
    EXPECT_EQ(WithDecimalSeparator("1,5+2", ',', '.'), "1,5+2");
    EXPECT_EQ(WithDecimalSeparator("1.5", ',', '.'), "1.5");
    EXPECT_EQ(WithDecimalSeparator("max(1,2)", ',', '.'), "max(1,2)");
    EXPECT_EQ(WithDecimalSeparator("1.5", '.', ','), "1,5");
}

} // namespace
} // namespace flowsizer
