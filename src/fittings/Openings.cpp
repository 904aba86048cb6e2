// Entries into a duct and the free exit from it (Idelchik).
#include "fittings/Families.h"
#include "fittings/Interpolation.h"

namespace flowsizer::fittings {
namespace {

constexpr std::string_view kFamily = "Входы и выходы";

// Entry flush with a wall, its edge rounded with radius r: ζ by r/D.
constexpr TablePoint kRoundedEntry[] = {
    {0, 0.50},    {0.01, 0.44}, {0.02, 0.37}, {0.03, 0.31}, {0.04, 0.26}, {0.05, 0.22},
    {0.06, 0.20}, {0.08, 0.15}, {0.12, 0.09}, {0.16, 0.06}, {0.20, 0.03},
};

double SharpEntryZeta(const ParameterValues&) {
    return 0.5;
}
double RoundedEntryZeta(const ParameterValues& values) {
    return Interpolate(kRoundedEntry, Value(values, "rd"));
}
double FreeExitZeta(const ParameterValues&) {
    return 1.0;
}

constexpr ParameterRule kRoundedEntryParameters[] = {
    {"rd", "Радиус закругления r/D", "", 0, 1, 0.1},
};

constexpr FittingKind kKinds[] = {
    {"entry.sharp",
     "Вход с острой кромкой",
     kFamily,
     {},
     Basis::Section,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: вход заподлицо со стенкой, "
     "острая кромка",
     SharpEntryZeta},
    {"entry.rounded", "Вход с закруглённой кромкой", kFamily, kRoundedEntryParameters,
     Basis::Section,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: вход заподлицо со стенкой, "
     "кромка закруглена, таблица по r/D",
     RoundedEntryZeta},
    {"exit.free",
     "Свободный выход",
     kFamily,
     {},
     Basis::Section,
     "Идельчик И. Е., Справочник по гидравлическим сопротивлениям: выход потока в большой "
     "объём, потеря динамического давления",
     FreeExitZeta},
};

} // namespace

std::span<const FittingKind> OpeningKinds() {
    return kKinds;
}

} // namespace flowsizer::fittings
