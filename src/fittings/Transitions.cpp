// Conical diffusers and confusers between round ducts, ζ on the smaller end (Idelchik).
#include "fittings/Families.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace flowsizer::fittings {
namespace {

constexpr std::string_view kFamily = "Переходы";

// The length of a transition is part of its section, whose friction R·l already counts it,
// so both kinds give the local part of Idelchik's coefficient alone.

// ζ = φ·(1 − F1/F2)², φ = 3,2·tg^1,25(α/2); a wider cone loses no more than the sudden
// expansion it approaches, so φ stops at 1.
double DiffuserZeta(const ParameterValues& values) {
    const double d1 = Value(values, "d1");
    const double d2 = Value(values, "d2");
    if (d2 <= d1) {
        throw FittingError("Диффузор: выходной диаметр d2 должен быть больше входного d1");
    }
    const double halfAngle = Value(values, "angle") * std::numbers::pi / 360;
    const double softening = std::min(3.2 * std::pow(std::tan(halfAngle), 1.25), 1.0);
    const double areaRatio = (d1 / d2) * (d1 / d2);
    return softening * (1 - areaRatio) * (1 - areaRatio);
}

// ζ = (−0,0125·n⁴ + 0,0224·n³ − 0,00723·n² + 0,00444·n − 0,00745)·(α³ − 2π·α² − 10·α),
// n = F2/F1 the area ratio of the outlet to the inlet, α the full angle in radians.
double ConfuserZeta(const ParameterValues& values) {
    const double d1 = Value(values, "d1");
    const double d2 = Value(values, "d2");
    if (d2 >= d1) {
        throw FittingError("Конфузор: выходной диаметр d2 должен быть меньше входного d1");
    }
    const double n = (d2 / d1) * (d2 / d1);
    const double a = Value(values, "angle") * std::numbers::pi / 180;
    const double areaFactor = (((-0.0125 * n + 0.0224) * n - 0.00723) * n + 0.00444) * n - 0.00745;
    return areaFactor * (a * a * a - 2 * std::numbers::pi * a * a - 10 * a);
}

constexpr ParameterRule kDiffuserParameters[] = {
    {"d1", "Диаметр на входе d1", "мм", 0, 10000, 200, true},
    {"d2", "Диаметр на выходе d2", "мм", 0, 10000, 250, true},
    {"angle", "Угол раскрытия α", "°", 0, 180, 30, true},
};
constexpr ParameterRule kConfuserParameters[] = {
    {"d1", "Диаметр на входе d1", "мм", 0, 10000, 250, true},
    {"d2", "Диаметр на выходе d2", "мм", 0, 10000, 200, true},
    {"angle", "Угол сужения α", "°", 0, 180, 30, true},
};

constexpr FittingKind kKinds[] = {
    {"diffuser", "Диффузор конический", kFamily, kDiffuserParameters, Basis::SmallEnd,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: конический диффузор, "
     "ζ = 3,2·tg^1,25(α/2)·(1 − F1/F2)², не более внезапного расширения",
     DiffuserZeta},
    {"confuser", "Конфузор конический", kFamily, kConfuserParameters, Basis::SmallEnd,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: конический конфузор, "
     "формула по n = F2/F1 и углу α",
     ConfuserZeta},
};

} // namespace

std::span<const FittingKind> TransitionKinds() {
    return kKinds;
}

} // namespace flowsizer::fittings
