// The sharp-edged orifice plate in a duct, ζ on the duct velocity.
#include "fittings/Diaphragm.h"
#include "fittings/Families.h"

#include <cmath>

namespace flowsizer::fittings {

double DiaphragmZeta(double openingRatio) {
    const double closed = 1 - openingRatio;
    const double jet = closed + 0.707 * std::pow(closed, 0.375);
    return jet * jet / (openingRatio * openingRatio);
}

namespace {

double DiaphragmKindZeta(const ParameterValues& values) {
    const double* f = OptionalValue(values, "f");
    const double* d0 = OptionalValue(values, "d0");
    const double* d = OptionalValue(values, "d");
    if (f != nullptr && d0 == nullptr && d == nullptr) {
        return DiaphragmZeta(*f);
    }
    if (f != nullptr || d0 == nullptr || d == nullptr) {
        throw FittingError("Диафрагма: задайте либо f, либо d0 вместе с d");
    }
    if (*d0 > *d) {
        throw FittingError("Диафрагма: диаметр отверстия d0 больше диаметра воздуховода d");
    }
    return DiaphragmZeta((*d0 / *d) * (*d0 / *d));
}

constexpr ParameterRule kParameters[] = {
    {"f", "Отношение площадей F0/F", "", 0, 1, 0.5, true, true, true},
    {"d0", "Диаметр отверстия d0", "мм", 0, 10000, 150, true, true},
    {"d", "Диаметр воздуховода d", "мм", 0, 10000, 200, true, true},
};

constexpr FittingKind kKinds[] = {
    {"diaphragm", "Диафрагма", "Диафрагмы", kParameters, Basis::Section,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: диафрагма с острыми "
     "краями в трубе, ζ = ((1 − f) + 0,707·(1 − f)^0,375)² / f²",
     DiaphragmKindZeta},
};

} // namespace

std::span<const FittingKind> DiaphragmKinds() {
    return kKinds;
}

} // namespace flowsizer::fittings
