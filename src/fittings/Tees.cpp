// Tees and wyes, supply (diverging) and exhaust (converging), ζ on the combined flow in the
// combined diameter (Crane TP-410 with its errata; the run and combined diameters are equal).
#include "fittings/Families.h"
#include "fittings/Interpolation.h"

#include <cmath>
#include <numbers>

namespace flowsizer::fittings {
namespace {

constexpr std::string_view kFamily = "Тройники";

// Crane's F of a converging tee by the branch angle.
constexpr TablePoint kConvergingF[] = {{30, 1.74}, {45, 1.41}, {60, 1.0}, {90, 0.0}};
// From this angle on a tee counts as a 90° tee in Crane's coefficients.
constexpr double kRightAngleFrom = 75;

struct TeeFlow {
    double branchShare; // qb/qc
    double areaRatio;   // (db/dc)²
    double angle;       // degrees
};

TeeFlow ReadTee(const ParameterValues& values) {
    const double qc = Value(values, "qc");
    const double qb = Value(values, "qb");
    const double dc = Value(values, "dc");
    const double db = Value(values, "db");
    if (qb > qc) {
        throw FittingError("Тройник: расход ответвления qb больше общего расхода qc");
    }
    if (db > dc) {
        throw FittingError("Тройник: диаметр ответвления db больше общего диаметра dc");
    }
    const double* angle = OptionalValue(values, "angle");
    return {qb / qc, (db / dc) * (db / dc), angle == nullptr ? 90.0 : *angle};
}

double SupplyBranchZeta(const ParameterValues& values) {
    const TeeFlow tee = ReadTee(values);
    const double q = tee.branchShare;
    double g = 0;
    if (tee.angle < kRightAngleFrom) {
        if (tee.areaRatio <= 0.35) {
            g = q <= 0.4 ? 1.1 - 0.7 * q : 0.85;
        } else {
            g = q <= 0.6 ? 1.0 - 0.6 * q : 0.6;
        }
    } else {
        g = tee.areaRatio <= 2.0 / 3.0 ? 1.0 : 1.0 + 0.3 * q * q;
    }
    // A wide branch (db/dc above 2/3) at 60° and more takes H = 0.3 and J = 0.
    const bool wideSteepBranch = tee.angle >= 60 && tee.areaRatio > 4.0 / 9.0;
    const double h = wideSteepBranch ? 0.3 : 1.0;
    const double j = wideSteepBranch ? 0.0 : 2.0;
    const double x = q / tee.areaRatio;
    return g * (1 + h * x * x - j * x * std::cos(tee.angle * std::numbers::pi / 180));
}

double SupplyRunZeta(const ParameterValues& values) {
    const TeeFlow tee = ReadTee(values);
    const double q = tee.branchShare;
    double m = 0;
    if (tee.areaRatio <= 0.4) {
        m = 0.4;
    } else {
        m = q <= 0.5 ? 2 * (2 * q - 1) : 0.3 * (2 * q - 1);
    }
    return m * q * q;
}

double ExhaustBranchZeta(const ParameterValues& values) {
    const TeeFlow tee = ReadTee(values);
    const double q = tee.branchShare;
    double c = 1.0;
    if (tee.areaRatio > 0.35) {
        c = q > 0.4 ? 0.55 : 0.9 * (1 - q);
    }
    const double f = Interpolate(kConvergingF, tee.angle);
    const double x = q / tee.areaRatio;
    return c * (1 + x * x - 2 * (1 - q) * (1 - q) - f / tee.areaRatio * q * q);
}

double ExhaustRunZeta(const ParameterValues& values) {
    const TeeFlow tee = ReadTee(values);
    const double q = tee.branchShare;
    if (tee.angle >= kRightAngleFrom) {
        return 1.55 * q - q * q;
    }
    const double f = Interpolate(kConvergingF, tee.angle);
    return 1 - (1 - q) * (1 - q) - f / tee.areaRatio * q * q;
}

constexpr ParameterRule kTeeParameters[] = {
    {"qc", "Общий расход qc", "м³/ч", 0, 1e7, 1000, true},
    {"qb", "Расход ответвления qb", "м³/ч", 0, 1e7, 300},
    {"dc", "Общий диаметр dc", "мм", 0, 10000, 250, true},
    {"db", "Диаметр ответвления db", "мм", 0, 10000, 160, true},
    {"angle", "Угол ответвления", "°", 30, 90, 90, false, true, true},
};

constexpr FittingKind kKinds[] = {
    {"tee.supply.branch", "Тройник на притоке: ответвление", kFamily, kTeeParameters,
     Basis::Combined,
     "Crane, Flow of Fluids Through Valves, Fittings and Pipe, TP-410 (2009, с исправлениями): "
     "разделение потока, ответвление",
     SupplyBranchZeta},
    {"tee.supply.run", "Тройник на притоке: проход", kFamily, kTeeParameters, Basis::Combined,
     "Crane, Flow of Fluids Through Valves, Fittings and Pipe, TP-410 (2009, с исправлениями): "
     "разделение потока, проход",
     SupplyRunZeta},
    {"tee.exhaust.branch", "Тройник на вытяжке: ответвление", kFamily, kTeeParameters,
     Basis::Combined,
     "Crane, Flow of Fluids Through Valves, Fittings and Pipe, TP-410 (2009, с исправлениями): "
     "слияние потоков, ответвление",
     ExhaustBranchZeta},
    {"tee.exhaust.run", "Тройник на вытяжке: проход", kFamily, kTeeParameters, Basis::Combined,
     "Crane, Flow of Fluids Through Valves, Fittings and Pipe, TP-410 (2009, с исправлениями): "
     "слияние потоков, проход",
     ExhaustRunZeta},
};

} // namespace

std::span<const FittingKind> TeeKinds() {
    return kKinds;
}

} // namespace flowsizer::fittings
