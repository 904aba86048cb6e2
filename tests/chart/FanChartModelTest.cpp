// The fan chart's data: grid steps of 1, 2 or 5 times a power of ten, the box around the
// fan's curve and the points, the system curve cut at the box's top, the labelled points.
#include "chart/FanChartModel.h"

#include "support/SeparatorGuard.h"

#include <gtest/gtest.h>

#include <vector>

namespace flowsizer {
namespace {

TEST(FanChartModel, LinearGridStepsAreRoundNumbers) {
    struct Case {
        double largest;
        std::vector<double> grid;
    };
    const Case cases[] = {
        {2835, {0, 1000, 2000, 3000}},        // a rough step of 567 rounds up to 1000
        {1984.5, {0, 500, 1000, 1500, 2000}}, // 397 rounds up to 500
        {100, {0, 20, 40, 60, 80, 100}},      // exactly 20
        {0.07, {0, 0.02, 0.04, 0.06, 0.08}},  // 0.014 rounds up to 0.02
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        const std::vector<double> grid = LinearGrid(c.largest);
        ASSERT_EQ(grid.size(), c.grid.size());
        for (std::size_t i = 0; i < grid.size(); ++i) {
            EXPECT_NEAR(grid[i], c.grid[i], 1e-12);
        }
    }
}

TEST(FanChartModel, BoxHoldsTheFanAndThePointsAndCutsTheSystemCurve) {
    const SeparatorGuard separator(',');
    FanChartInputs inputs;
    inputs.fanName = "ВР";
    inputs.fanCurve = {{900, 85}, {1800, 65.5}, {2700, 39.3}};
    // Pressure = flow / 20: it leaves the 100 Pa box at 2000 m³/h.
    inputs.systemCurve = {{0, 0}, {1000, 50}, {1900, 95}, {2300, 115}, {3000, 150}};
    inputs.design = {1800, 65.5};
    inputs.required = {1890, 72.1};
    inputs.operating = ChartPoint{1800, 65.5};
    const FanChart chart = BuildFanChart(inputs);

    EXPECT_EQ(chart.title, "Вентилятор «ВР» и характеристика сети");
    // 2700 · 1.05 = 2835 → 3000; 85 · 1.1 = 93.5 → 100.
    EXPECT_EQ(chart.box.flow.high, 3000);
    EXPECT_EQ(chart.box.loss.high, 100);
    ASSERT_EQ(chart.systemCurve.size(), 4U);
    EXPECT_NEAR(chart.systemCurve.back().flow, 2000, 1e-9);
    EXPECT_EQ(chart.systemCurve.back().loss, 100);
    ASSERT_EQ(chart.marks.size(), 3U);
    EXPECT_EQ(chart.marks[1].kind, FanMarkKind::Required);
    EXPECT_EQ(chart.marks[1].label, "требуемая: 1890 м³/ч, 72,1 Па");
    EXPECT_EQ(chart.marks[2].kind, FanMarkKind::Operating);
}

} // namespace
} // namespace flowsizer
