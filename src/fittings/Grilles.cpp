// Grilles and any other resistance whose ζ the user knows.
#include "fittings/Families.h"

namespace flowsizer::fittings {
namespace {

// ζ typed on the section's velocity, or on the velocity in a free area f0 of a duct of
// area F, which is (F/f0)² times the duct's dynamic pressure.
double TypedZeta(const ParameterValues& values) {
    const double zeta = Value(values, "zeta");
    const double* freeArea = OptionalValue(values, "f0");
    const double* ductArea = OptionalValue(values, "F");
    if (freeArea == nullptr && ductArea == nullptr) {
        return zeta;
    }
    if (freeArea == nullptr || ductArea == nullptr) {
        throw FittingError("Живое сечение f0 задаётся вместе с площадью воздуховода F");
    }
    return zeta * (*ductArea / *freeArea) * (*ductArea / *freeArea);
}

constexpr ParameterRule kParameters[] = {
    {"zeta", "Коэффициент ζ", "", 0, 1e6, 1},
    {"f0", "Живое сечение f0", "м²", 0, 1e4, 0.1, true, true},
    {"F", "Площадь воздуховода F", "м²", 0, 1e4, 0.1, true, true},
};

constexpr FittingKind kKinds[] = {
    {"grille", "Решётка", "Решётки", kParameters, Basis::Section,
     "Данные изготовителя решётки: ζ на скорость в воздуховоде или в живом сечении f0", TypedZeta},
    {"custom", "Прочее", "Прочее", kParameters, Basis::Section,
     "Значение пользователя: ζ на скорость в воздуховоде или в живом сечении f0", TypedZeta},
};

} // namespace

std::span<const FittingKind> GrilleKinds() {
    return kKinds;
}

} // namespace flowsizer::fittings
