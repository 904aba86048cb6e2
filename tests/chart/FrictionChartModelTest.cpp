// The chart for the shipped round catalogue, checked against hand calculations with the
// window's formulas (density 0.4643·p/1.33/(t+273) − 0.002, Altshul's friction factor).
#include "ChartGeometry.h"
#include "support/SeparatorGuard.h"

#include "chart/FrictionChartModel.h"
#include "chart/RoundCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace flowsizer {
namespace {

const std::filesystem::path kDataFolder = FLOWSIZER_DATA_DIR;

// t 20 °C and p 990 hPa give ρ = 1.1775452795812056 kg/m³.
constexpr double kDensityAt20 = 1.1775452795812056;
// t −20 °C gives ρ = 1.3640346518470088; the ratio to 20 °C is 1.1583712962036825.
constexpr double kDensityRatioMinus20To20 = 1.1583712962036825;

class FrictionChartTest : public ::testing::Test {
protected:
    FrictionChartTest() : guard_('.') { inputs_.diameters = ReadRoundDiameters(kDataFolder); }

    FrictionChart Build() const { return BuildFrictionChart(inputs_); }

    // The curve or line whose `key` (diameter or velocity) is `value`.
    template <typename Item>
    static const Item& Find(const std::vector<Item>& items, double Item::*key, double value) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const Item& item) { return item.*key == value; });
        EXPECT_NE(found, items.end()) << value;
        return *found;
    }
    static const DiameterCurve& CurveOf(const FrictionChart& chart, double diameter) {
        return Find(chart.diameters, &DiameterCurve::diameter, diameter);
    }
    static const VelocityLine& LineOf(const FrictionChart& chart, double velocity) {
        return Find(chart.velocities, &VelocityLine::velocity, velocity);
    }

    SeparatorGuard guard_;
    ChartInputs inputs_;
};

TEST_F(FrictionChartTest, TheWindowsFormulasGiveTheLossOfTheResultsGrid) {
    EXPECT_DOUBLE_EQ(ChartDensity(inputs_.conditions), kDensityAt20);
    // 1000 m³/h in 250 mm steel: V 5.6588…, R 1.51795… as in the results grid.
    EXPECT_NEAR(RoundDuctLoss(1000, 0.25, DuctMaterials[0], kDensityAt20), 1.5179465043270643,
                1e-13);
}

TEST_F(FrictionChartTest, The250MillimetreCurvePassesItsHandValues) {
    const FrictionChart chart = Build();
    const DiameterCurve& curve = CurveOf(chart, 0.25);
    EXPECT_EQ(curve.label, "250");
    ASSERT_EQ(curve.points.size(), static_cast<std::size_t>(kChartSamples));
    // From 0.5 m/s (88.357 m³/h, R 0.019700) to 25 m/s (4417.86 m³/h, R 24.9428).
    EXPECT_NEAR(curve.points.front().flow, 88.35729338221293, 1e-10);
    EXPECT_NEAR(curve.points.front().loss, 0.019699660718633147, 1e-14);
    EXPECT_NEAR(curve.points.back().flow, 4417.864669110647, 1e-9);
    EXPECT_NEAR(curve.points.back().loss, 24.942844288364594, 1e-11);
    // Read off the curve between its points at L 1000.
    const std::optional<double> loss = LossAtFlow(curve.points, 1000);
    ASSERT_TRUE(loss);
    EXPECT_NEAR(*loss, 1.5179465043270643, 1.5179465043270643 * 1e-4);
}

TEST_F(FrictionChartTest, TheFourMetresPerSecondLineMeetsThe250MillimetreCurve) {
    const FrictionChart chart = Build();
    const VelocityLine& line = LineOf(chart, 4);
    EXPECT_EQ(line.label, "4 м/с · 9.42 Па");
    EXPECT_NEAR(line.dynamicPressure, 9.420362236649645, 1e-12);
    // 4 m/s through π·0.25²/4 m²: 706.8583… m³/h, where R is 0.804623 Pa/m.
    const std::optional<ChartPoint> crossing = Crossing(line.points, CurveOf(chart, 0.25).points);
    ASSERT_TRUE(crossing);
    EXPECT_NEAR(crossing->flow, 706.8583470577034, 706.86 * 1e-4);
    EXPECT_NEAR(crossing->loss, 0.804622856918764, 0.8046 * 1e-4);
}

TEST_F(FrictionChartTest, VelocityLinesAreLabelledWithTheirDynamicPressure) {
    const FrictionChart chart = Build();
    ASSERT_EQ(chart.velocities.size(), kChartVelocities.size());
    EXPECT_EQ(LineOf(chart, 1).label, "1 м/с · 0.589 Па");
    EXPECT_EQ(LineOf(chart, 15).label, "15 м/с · 132 Па");
    EXPECT_EQ(LineOf(chart, 20).label, "20 м/с · 236 Па");
    SeparatorGuard comma(',');
    const FrictionChart commaChart = Build();
    EXPECT_EQ(LineOf(commaChart, 4).label, "4 м/с · 9,42 Па");
}

TEST_F(FrictionChartTest, LossScalesWithTheDensityAtAnotherTemperature) {
    const FrictionChart warm = Build();
    inputs_.conditions.temperature = -20;
    const FrictionChart cold = Build();
    EXPECT_EQ(cold.title, "t = -20 °C, p = 990 гПа, ρ = 1.364 кг/м³, Стальной (Δ = 0.1 мм)");
    // The Reynolds number uses a constant viscosity, so λ stays and R follows ρ.
    const DiameterCurve& warmCurve = CurveOf(warm, 0.25);
    const DiameterCurve& coldCurve = CurveOf(cold, 0.25);
    ASSERT_EQ(warmCurve.points.size(), coldCurve.points.size());
    for (std::size_t i = 0; i < warmCurve.points.size(); ++i) {
        EXPECT_EQ(coldCurve.points[i].flow, warmCurve.points[i].flow);
        EXPECT_NEAR(coldCurve.points[i].loss / warmCurve.points[i].loss, kDensityRatioMinus20To20,
                    1e-13);
    }
    EXPECT_NEAR(LineOf(cold, 10).dynamicPressure / LineOf(warm, 10).dynamicPressure,
                kDensityRatioMinus20To20, 1e-13);
}

TEST_F(FrictionChartTest, CurvesAreClippedToTheBox) {
    const FrictionChart chart = Build();
    const auto inside = [&](const ChartPolyline& points) {
        return std::all_of(points.begin(), points.end(),
                           [&](ChartPoint point) { return chart.box.Contains(point); });
    };
    for (const DiameterCurve& curve : chart.diameters) {
        EXPECT_FALSE(curve.points.empty()) << curve.label;
        EXPECT_TRUE(inside(curve.points)) << curve.label;
    }
    for (const VelocityLine& line : chart.velocities) {
        EXPECT_FALSE(line.points.empty()) << line.label;
        EXPECT_TRUE(inside(line.points)) << line.label;
    }
    // 100 mm at 25 m/s would lose 78.4 Pa/m: the curve ends on the top edge, on the curve.
    const ChartPoint top = CurveOf(chart, 0.1).points.back();
    EXPECT_EQ(top.loss, 30);
    EXPECT_NEAR(RoundDuctLoss(top.flow, 0.1, DuctMaterials[0], kDensityAt20), 30, 30 * 1e-4);
    // 2000 mm at 25 m/s would carry 282743 m³/h: the curve ends on the right edge.
    EXPECT_EQ(CurveOf(chart, 2).points.back().flow, 100000);
    // 1 m/s in 50 mm is 7.07 m³/h: the line starts on the left edge.
    EXPECT_EQ(LineOf(chart, 1).points.front().flow, 10);
}

TEST_F(FrictionChartTest, EveryCatalogueDiameterHasOneCurve) {
    const FrictionChart chart = Build();
    ASSERT_EQ(chart.diameters.size(), inputs_.diameters.size());
    for (std::size_t i = 0; i < inputs_.diameters.size(); ++i) {
        EXPECT_EQ(chart.diameters[i].diameter, inputs_.diameters[i]);
    }
    EXPECT_EQ(chart.diameters.front().diameter, 0.1);
    EXPECT_EQ(chart.diameters.back().diameter, 2);

    // A curve wholly outside the box (10 mm carries at most 7.07 m³/h) stays empty.
    inputs_.diameters = {0.01, 0.315};
    const FrictionChart custom = Build();
    ASSERT_EQ(custom.diameters.size(), 2u);
    EXPECT_TRUE(custom.diameters[0].points.empty());
    EXPECT_EQ(custom.diameters[1].label, "315");
    EXPECT_FALSE(custom.diameters[1].points.empty());
}

TEST_F(FrictionChartTest, DecadeGridWithMinorLines) {
    const FrictionChart chart = Build();
    const auto& flowGrid = chart.flowAxis.grid;
    EXPECT_EQ(chart.flowAxis.title, "L, м³/ч");
    ASSERT_FALSE(flowGrid.empty());
    EXPECT_EQ(flowGrid.front().value, 10);
    EXPECT_EQ(flowGrid.back().value, 100000);
    std::vector<std::string> flowLabels;
    for (const GridLine& line : flowGrid) {
        if (line.major) {
            flowLabels.push_back(line.label);
        } else {
            EXPECT_EQ(line.label, "");
        }
    }
    EXPECT_EQ(flowLabels, (std::vector<std::string>{"10", "100", "1000", "10000", "100000"}));
    // Between two decades: 2 to 9 times the lower one.
    EXPECT_EQ(flowGrid[1].value, 20);
    EXPECT_EQ(flowGrid[8].value, 90);
    EXPECT_TRUE(flowGrid[9].major);

    const auto& lossGrid = chart.lossAxis.grid;
    EXPECT_EQ(chart.lossAxis.title, "R, Па/м");
    EXPECT_EQ(lossGrid.front().value, 0.01);
    EXPECT_EQ(lossGrid.front().label, "0.01");
    EXPECT_EQ(lossGrid[1].value, 0.02);
    EXPECT_EQ(lossGrid.back().value, 30);
    EXPECT_FALSE(lossGrid.back().major);
    EXPECT_EQ(lossGrid[lossGrid.size() - 3].label, "10");
}

TEST_F(FrictionChartTest, TheDuctsOfTheResultsGridAreMarked) {
    inputs_.roundDuct = ChartRoundDuct{1000, 0.25};
    inputs_.rectangularDuct = ChartRectangularDuct{1000, 0.2, 0.3, DuctMaterials[0]};
    const FrictionChart chart = Build();
    ASSERT_EQ(chart.marks.size(), 2u);
    EXPECT_EQ(chart.marks[0].shape, MarkShape::Round);
    EXPECT_EQ(chart.marks[0].label, "D 250");
    EXPECT_EQ(chart.marks[0].point.flow, 1000);
    EXPECT_NEAR(chart.marks[0].point.loss, 1.5179465043270643, 1e-13);
    // 200×300 steel at 1000 m³/h: De 0.24 m, R 1.10552 Pa/m as in the results grid.
    EXPECT_EQ(chart.marks[1].shape, MarkShape::Rectangular);
    EXPECT_EQ(chart.marks[1].label, "200×300, De 240");
    EXPECT_NEAR(chart.marks[1].point.loss, 1.1055153187848474, 1e-13);
}

TEST_F(FrictionChartTest, MarksOutsideTheBoxAreLeftOut) {
    // 5 m³/h lies left of the box; 1000 m³/h in 100 mm loses more than 30 Pa/m.
    inputs_.roundDuct = ChartRoundDuct{5, 0.25};
    inputs_.rectangularDuct = ChartRectangularDuct{3000, 0.1, 0.1, DuctMaterials[0]};
    EXPECT_TRUE(Build().marks.empty());
}

TEST_F(FrictionChartTest, TheRoughnessOfTheMaterialRaisesTheLoss) {
    inputs_.conditions.material = DuctMaterials[2]; // brick, 4 mm
    inputs_.diameters = {0.5};
    const FrictionChart chart = Build();
    EXPECT_EQ(chart.title, "t = 20 °C, p = 990 гПа, ρ = 1.178 кг/м³, Кирпичный (Δ = 4 мм)");
    // 5000 m³/h in 500 mm brick: V 7.0736 m/s, R 1.95552 Pa/m by hand.
    const std::optional<double> loss = LossAtFlow(chart.diameters[0].points, 5000);
    ASSERT_TRUE(loss);
    EXPECT_NEAR(*loss, 1.9555241336458749, 1.9555 * 1e-4);
}

} // namespace
} // namespace flowsizer
