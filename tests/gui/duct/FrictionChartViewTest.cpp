// The tab «Номограмма»: redrawn by the recalculation that the user's typing runs, and the
// round duct under the cursor.
#include "gui/kit/Keyboard.h"
#include "gui/kit/WindowFixture.h"

#include "gui/duct/FrictionChartView.h"
#include "render/ChartPainter.h"

#include <QTabWidget>

namespace flowsizer {
namespace {

class FrictionChartViewTest : public WindowFixture {
protected:
    void Type(const char* field, const char* keys) {
        FocusField(field);
        TypeKeys(QString::fromUtf8(keys));
    }

    // Shows the tab and lets it paint.
    FrictionChartView& ShownChart() {
        Find<QTabWidget>("pgc_1").setCurrentIndex(3);
        auto& chart = Find<FrictionChartView>("FrictionChart");
        chart.grab();
        return chart;
    }
};

TEST_F(FrictionChartViewTest, TypingRedrawsTheChartForTheNewAirAndDucts) {
    Start();
    Type("Qedit", "1000");
    Type("DEdit", "\b\b\b\b\b250");
    const FrictionChart& chart = ShownChart().Chart();
    EXPECT_EQ(chart.title, "t = 20 °C, p = 990 гПа, ρ = 1.178 кг/м³, Стальной (Δ = 0.1 мм)");
    EXPECT_EQ(chart.diameters.size(), 26u);
    ASSERT_FALSE(chart.marks.empty());
    EXPECT_EQ(chart.marks.front().label, "D 250");

    Type("tEdit", "\b\b-20");
    EXPECT_TRUE(ShownChart().Chart().title.starts_with("t = -20 °C,"));
    // A half-typed temperature: the chart keeps what it showed, like the grid.
    Type("tEdit", "\b\b\b");
    EXPECT_TRUE(ShownChart().Chart().title.starts_with("t = -20 °C,"));
}

TEST_F(FrictionChartViewTest, HoverShowsTheRoundDuctAtThePoint) {
    Start();
    FrictionChartView& view = ShownChart();
    const ChartFrame frame(view.Chart(), view.rect(), view.font());
    // 250 mm steel at 1000 m³/h loses 1.51795 Pa/m at 5.6588 m/s.
    EXPECT_EQ(view.HoverText(frame.ToPixel({1000, 1.5179465043270643})),
              "L = 1000 м³/ч\nR = 1.52 Па/м\nV = 5.66 м/с\nD = 250 мм");
    EXPECT_EQ(view.HoverText(frame.Plot().topLeft() - QPointF(2, 2)), "");
}

} // namespace
} // namespace flowsizer
