// The TSV of the chart read back by a plain reader: every point, exactly.
#include "support/SeparatorGuard.h"

#include "chart/ChartTsv.h"
#include "chart/FrictionChartModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace flowsizer {
namespace {

struct TsvRow {
    std::string kind;
    std::string key;
    ChartPoint point;
};

std::vector<TsvRow> ReadTsv(const std::string& text) {
    std::vector<TsvRow> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) {
            fields.push_back(cell);
        }
        EXPECT_EQ(fields.size(), 4u) << line;
        if (fields.size() == 4) {
            rows.push_back({fields[0],
                            fields[1],
                            {std::strtod(fields[2].c_str(), nullptr),
                             std::strtod(fields[3].c_str(), nullptr)}});
        }
    }
    return rows;
}

TEST(ChartTsvTest, EveryPointOfEveryPolylineReadsBackExactly) {
    SeparatorGuard comma(','); // the TSV keeps "." whatever the user's separator
    ChartInputs inputs;
    inputs.diameters = {0.28, 1.12};
    const FrictionChart chart = BuildFrictionChart(inputs);
    std::ostringstream out;
    WriteChartTsv(out, chart);
    EXPECT_EQ(out.str().find(','), std::string::npos);

    const std::vector<TsvRow> rows = ReadTsv(out.str());
    std::size_t row = 0;
    const auto expectPoints = [&](const char* kind, const std::string& key,
                                  const ChartPolyline& points) {
        for (const ChartPoint& point : points) {
            ASSERT_LT(row, rows.size());
            EXPECT_EQ(rows[row].kind, kind);
            EXPECT_EQ(rows[row].key, key);
            EXPECT_EQ(rows[row].point, point) << kind << key;
            ++row;
        }
    };
    expectPoints("D", "280", chart.diameters[0].points);
    expectPoints("D", "1120", chart.diameters[1].points);
    const char* velocities[] = {"1", "2", "3", "4", "5", "6", "8", "10", "12", "15", "20"};
    for (std::size_t i = 0; i < chart.velocities.size(); ++i) {
        expectPoints("V", velocities[i], chart.velocities[i].points);
    }
    EXPECT_EQ(row, rows.size());
}

} // namespace
} // namespace flowsizer
