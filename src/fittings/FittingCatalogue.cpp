// All kinds of local resistance, looked up by code; ζ from checked parameters.
#include "fittings/FittingCatalogue.h"
#include "fittings/Families.h"
#include "platform/NumberChars.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace flowsizer::fittings {
namespace {

constexpr std::size_t kLongestFixedText = 32;

// Fixed notation while it is short; a value such as 1e308 would take over 300 digits.
std::string Text(double value) {
    std::string fixed = ShortestFixedChars(value);
    return fixed.size() <= kLongestFixedText ? fixed : ShortestChars(value);
}

const ParameterRule* FindParameter(const FittingKind& kind, std::string_view name) {
    const auto found =
        std::find_if(kind.parameters.begin(), kind.parameters.end(),
                     [name](const ParameterRule& rule) { return rule.name == name; });
    return found == kind.parameters.end() ? nullptr : &*found;
}

void CheckValue(const FittingKind& kind, const ParameterRule& rule, double value) {
    const bool belowMin = rule.minExclusive ? value <= rule.min : value < rule.min;
    if (std::isfinite(value) && !belowMin && value <= rule.max) {
        return;
    }
    const std::string range =
        (rule.minExclusive ? "(" : "[") + Text(rule.min) + "; " + Text(rule.max) + "]";
    throw FittingError(std::string(kind.caption) + ": «" + std::string(rule.caption) +
                       "» = " + Text(value) + " вне диапазона " + range);
}

double CircleArea(double diameterMm) {
    const double diameter = diameterMm / 1000;
    return std::numbers::pi * diameter * diameter / 4;
}

// The velocity the kind's ζ refers to, in m/s.
double BasisVelocity(const FittingKind& kind, const ParameterValues& values, double flow) {
    switch (kind.basis) {
    case Basis::Combined:
        return Value(values, "qc") / 3600 / CircleArea(Value(values, "dc"));
    case Basis::SmallEnd:
        return flow / 3600 / CircleArea(std::min(Value(values, "d1"), Value(values, "d2")));
    case Basis::Section:
        break;
    }
    return 0;
}

} // namespace

double Value(const ParameterValues& values, std::string_view name) {
    return values.find(name)->second;
}

const double* OptionalValue(const ParameterValues& values, std::string_view name) {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

const std::vector<const FittingKind*>& AllKinds() {
    static const std::vector<const FittingKind*> kinds = [] {
        std::vector<const FittingKind*> all;
        for (const auto family : {ElbowKinds(), OpeningKinds(), TransitionKinds(), TeeKinds(),
                                  DiaphragmKinds(), GrilleKinds()}) {
            for (const FittingKind& kind : family) {
                all.push_back(&kind);
            }
        }
        return all;
    }();
    return kinds;
}

const FittingKind* FindKind(std::string_view code) {
    const auto& kinds = AllKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [code](const FittingKind* kind) { return kind->code == code; });
    return found == kinds.end() ? nullptr : *found;
}

const FittingKind& KindByCode(std::string_view code) {
    const FittingKind* kind = FindKind(code);
    if (kind == nullptr) {
        throw FittingError("Неизвестный вид местного сопротивления: " + std::string(code));
    }
    return *kind;
}

ParameterValues DefaultValues(const FittingKind& kind) {
    ParameterValues values;
    for (const ParameterRule& rule : kind.parameters) {
        if (!rule.optional || rule.startsSet) {
            values.emplace(rule.name, rule.defaultValue);
        }
    }
    return values;
}

namespace {

// A ζ that is no finite number (an opening of 1e-300) would pass into sums and files as
// INF; the parameters are refused instead.
double Finite(const FittingKind& kind, double zeta) {
    if (!std::isfinite(zeta)) {
        throw FittingError(std::string(kind.caption) +
                           ": при этих параметрах ζ не вычисляется (не конечное число)");
    }
    return zeta;
}

} // namespace

double Zeta(const FittingKind& kind, const ParameterValues& values) {
    for (const auto& [name, value] : values) {
        const ParameterRule* rule = FindParameter(kind, name);
        if (rule == nullptr) {
            throw FittingError(std::string(kind.caption) + ": неизвестный параметр " + name);
        }
        CheckValue(kind, *rule, value);
    }
    for (const ParameterRule& rule : kind.parameters) {
        if (!rule.optional && !values.contains(rule.name)) {
            throw FittingError(std::string(kind.caption) + ": не задан параметр «" +
                               std::string(rule.caption) + "»");
        }
    }
    return Finite(kind, kind.zeta(values));
}

double ZetaOnSection(const FittingKind& kind, const ParameterValues& values,
                     const SectionFlow& section) {
    const double zeta = Zeta(kind, values);
    if (kind.basis == Basis::Section) {
        return zeta;
    }
    if (!(section.flow > 0) || !(section.area > 0)) {
        throw FittingError(std::string(kind.caption) +
                           ": для пересчёта на скорость участка нужны его расход и сечение");
    }
    const double ratio =
        BasisVelocity(kind, values, section.flow) / (section.flow / 3600 / section.area);
    return Finite(kind, zeta * ratio * ratio);
}

std::string_view BasisKey(Basis basis) {
    switch (basis) {
    case Basis::Combined:
        return "combined";
    case Basis::SmallEnd:
        return "smallEnd";
    case Basis::Section:
        break;
    }
    return "section";
}

std::string_view BasisWords(Basis basis) {
    switch (basis) {
    case Basis::Combined:
        return "общая скорость тройника";
    case Basis::SmallEnd:
        return "скорость в меньшем сечении";
    case Basis::Section:
        break;
    }
    return "скорость участка";
}

} // namespace flowsizer::fittings
