// The clipboard and CSV forms of tables: every cell in its place, whatever it holds.
#include "report/TableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flowsizer {
namespace {

const std::vector<ReportTable> kTwoTables = {
    {"Результаты", {"Параметр", "Круглый"}, {{"V,[м/с]", "5,66"}, {"R,[Па/м]", ""}}},
    {"", {"Параметр", "Значение"}, {{"Ду,[мм]", "15"}}},
};

TEST(TableTextTest, TabSeparatedTablesWithTitlesAndAnEmptyLineBetween) {
    EXPECT_EQ(TabSeparatedText(kTwoTables), "Результаты\n"
                                            "Параметр\tКруглый\n"
                                            "V,[м/с]\t5,66\n"
                                            "R,[Па/м]\t\n"
                                            "\n"
                                            "Параметр\tЗначение\n"
                                            "Ду,[мм]\t15\n");
}

TEST(TableTextTest, CsvStartsWithAByteOrderMarkAndEndsLinesWithCrLf) {
    EXPECT_EQ(CsvText(kTwoTables), "\xEF\xBB\xBF"
                                   "Результаты\r\n"
                                   "Параметр;Круглый\r\n"
                                   "V,[м/с];5,66\r\n"
                                   "R,[Па/м];\r\n"
                                   "\r\n"
                                   "Параметр;Значение\r\n"
                                   "Ду,[мм];15\r\n");
}

// A cell that holds a separator, a quote or a line break must not split its row.
TEST(TableTextTest, CellsThatWouldBreakTheirRowAreQuotedOrFlattened) {
    struct Case {
        std::string cell;
        std::string csv;
        std::string tabSeparated;
    };
    const Case cases[] = {
        {"a;b", "\"a;b\"", "a;b"},
        {"say \"2+\"", "\"say \"\"2+\"\"\"", "say \"2+\""},
        {"two\nlines", "\"two\nlines\"", "two lines"},
        {"a\tb", "a\tb", "a b"},
        {"0,5", "0,5", "0,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::vector<ReportTable> table = {{"", {}, {{c.cell, "x"}}}};
        EXPECT_EQ(CsvText(table), "\xEF\xBB\xBF" + c.csv + ";x\r\n");
        EXPECT_EQ(TabSeparatedText(table), c.tabSeparated + "\tx\n");
    }
}

// A text cell a spreadsheet would run as a formula (OWASP's CSV injection) is made plain by
// an apostrophe; a number, however signed, is left alone to stay a number.
TEST(TableTextTest, CsvCellsNeverRunAsFormulas) {
    struct Case {
        std::string cell;
        std::string csv;
    };
    const Case cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"=1+2", "'=1+2"},
        {"+7 выше", "'+7 выше"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1;A2)", "\"'@SUM(A1;A2)\""},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"-", "'-"},
        {"-INF", "'-INF"},
        {"-0,5", "-0,5"},
        {"+7", "+7"},
        {"-1.25E-5", "-1.25E-5"},
        {"-12", "-12"},
        {"a=1", "a=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CsvText({{"", {}, {{c.cell}}}}), "\xEF\xBB\xBF" + c.csv + "\r\n");
    }
}

TEST(TableTextTest, HtmlHoldsEveryCellEscaped) {
    const std::vector<ReportTable> tables = {{"A & B", {"<x>"}, {{"1 < 2"}}}};
    const std::string html = HtmlText(tables);
    EXPECT_NE(html.find("<b>A &amp; B</b>"), std::string::npos) << html;
    EXPECT_NE(html.find("<th>&lt;x&gt;</th>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>1 &lt; 2</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("charset=\"utf-8\""), std::string::npos);
}

} // namespace
} // namespace flowsizer
