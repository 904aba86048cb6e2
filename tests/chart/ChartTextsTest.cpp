// The chart's texts in both decimal separators.
#include "support/SeparatorGuard.h"

#include "chart/ChartTexts.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

struct SignificantCase {
    double value;
    int digits;
    const char* text;
};

TEST(ChartTextsTest, SignificantDigits) {
    SeparatorGuard guard('.');
    const SignificantCase cases[] = {
        {1.1775452795812056, 4, "1.178"},
        {235.50905591624112, 3, "236"},
        {0.5887726397906028, 3, "0.589"},
        {45123, 3, "45100"},
        {0.0123456, 3, "0.0123"},
        {-9.9951, 3, "-10"},
        {0, 3, "0"},
        {100000, 3, "100000"},
    };
    for (const SignificantCase& c : cases) {
        EXPECT_EQ(SignificantText(c.value, c.digits), c.text) << c.value;
    }
}

TEST(ChartTextsTest, TitleNamesTheAirAndTheWall) {
    SeparatorGuard guard(',');
    EXPECT_EQ(ChartTitle(20.5, 1013.25, 1.1775452795812056, DuctMaterials[1]),
              "t = 20,5 °C, p = 1013,25 гПа, ρ = 1,178 кг/м³, Гибкий (Δ = 2,8 мм)");
    // A material box whose text is none of its items: a smooth wall without a name.
    EXPECT_EQ(ChartTitle(20, 990, 1.1775452795812056, DuctMaterialAt(-1)),
              "t = 20 °C, p = 990 гПа, ρ = 1,178 кг/м³, Δ = 0 мм");
}

TEST(ChartTextsTest, LabelsOfCurvesAndMarksInMillimetres) {
    SeparatorGuard guard('.');
    EXPECT_EQ(DiameterLabel(0.28), "280");
    EXPECT_EQ(DiameterLabel(1.12), "1120");
    EXPECT_EQ(RoundMarkLabel(0.315), "D 315");
    // De of 400×250 is 307.69 mm.
    EXPECT_EQ(RectangularMarkLabel(0.4, 0.25, 2 * 0.4 * 0.25 / 0.65), "400×250, De 308");
    EXPECT_EQ(VelocityLabel(12, 84.78326012984681), "12 м/с · 84.8 Па");
}

TEST(ChartTextsTest, HoverTextGivesFlowLossVelocityAndDiameter) {
    SeparatorGuard guard(',');
    EXPECT_EQ(HoverText(1000, 1.5179465043270643, 5.6588424210451675, 0.25),
              "L = 1000 м³/ч\nR = 1,52 Па/м\nV = 5,66 м/с\nD = 250 мм");
}

} // namespace
} // namespace flowsizer
