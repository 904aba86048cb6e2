// Round smooth bends and mitred elbows (Idelchik).
#include "fittings/Families.h"
#include "fittings/Interpolation.h"

#include <cmath>
#include <numbers>

namespace flowsizer::fittings {
namespace {

constexpr std::string_view kFamily = "Отводы";

// Smooth bends: the angle factor A1(δ) and the radius factor B1(R/D).
constexpr TablePoint kBendAngleFactor[] = {
    {0, 0},     {20, 0.31},  {30, 0.45},  {45, 0.60},  {60, 0.78},  {75, 0.90},
    {90, 1.00}, {110, 1.13}, {130, 1.20}, {150, 1.28}, {180, 1.40},
};
constexpr TablePoint kBendRadiusFactor[] = {
    {0.5, 1.18}, {0.6, 0.77},  {0.7, 0.51}, {0.8, 0.37}, {0.9, 0.28},
    {1.0, 0.21}, {1.25, 0.19}, {1.5, 0.17}, {2, 0.15},   {4, 0.11},
    {6, 0.09},   {8, 0.07},    {10, 0.07},  {15, 0.06},  {20, 0.05},
};
// Mitred elbows: ζ = A·(0.95·sin²(δ/2) + 2.05·sin⁴(δ/2)), A by the angle.
constexpr TablePoint kMiterAngleFactor[] = {
    {20, 2.50}, {30, 2.22}, {45, 1.87}, {60, 1.50}, {75, 1.28}, {90, 1.20}, {180, 1.20},
};

double RoundBendZeta(const ParameterValues& values) {
    return Interpolate(kBendAngleFactor, Value(values, "angle")) *
           Interpolate(kBendRadiusFactor, Value(values, "rd"));
}

double MiterZeta(const ParameterValues& values) {
    const double angle = Value(values, "angle");
    const double s = std::sin(angle * std::numbers::pi / 360);
    return Interpolate(kMiterAngleFactor, angle) * (0.95 * s * s + 2.05 * s * s * s * s);
}

constexpr ParameterRule kRoundBendParameters[] = {
    {"angle", "Угол поворота δ", "°", 0, 180, 90},
    {"rd", "Радиус R/D", "", 0.5, 20, 1},
};
constexpr ParameterRule kMiterParameters[] = {
    {"angle", "Угол поворота δ", "°", 0, 180, 90},
};

constexpr FittingKind kKinds[] = {
    {"elbow.round", "Отвод круглый плавный", kFamily, kRoundBendParameters, Basis::Section,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: плавные отводы, "
     "ζ = A1(δ)·B1(R/D)",
     RoundBendZeta},
    {"elbow.miter", "Колено без закругления", kFamily, kMiterParameters, Basis::Section,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: колена с острыми кромками, "
     "ζ = A·(0,95·sin²(δ/2) + 2,05·sin⁴(δ/2))",
     MiterZeta},
};

} // namespace

std::span<const FittingKind> ElbowKinds() {
    return kKinds;
}

} // namespace flowsizer::fittings
