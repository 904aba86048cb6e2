// The sheet of result columns and the rounding every rendering shares.
#include "ResultColumns.h"

#include "ActualFlowCalculation.h"

#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace flowsizer {
namespace {

using Value = std::optional<double> (*)(const SectionRecord&);

// The member is a template argument because a lambda that captured it could not convert to the
// plain function pointer that ResultColumn stores. Columns built this way have a value for every
// section.
template <double SectionResult::*Member> constexpr Value Of() {
    return
        [](const SectionRecord& record) -> std::optional<double> { return record.section.*Member; };
}

// Empty both for a section that begins no branch and for a branch without a diaphragm, so the
// columns below need one test for the two cases.
std::optional<Diaphragm> DiaphragmOf(const SectionRecord& record) {
    return record.branch ? record.branch->diaphragm : std::nullopt;
}

// The two numbers after the caption are the decimals for round and then rectangular sections; R,
// for instance, has 3 for round and 2 for rectangular. The order here is the order in which
// ResultColumns hands the columns out, and each key must be unique because ResultColumnOf stops at
// the first match.
constexpr std::array kColumns =
    {
        ResultColumn{"Q", "L, м³/ч", 3, 3, Of<&SectionResult::Q>()},
        ResultColumn{"L", "l, м", 3, 3, Of<&SectionResult::L>()},
        ResultColumn{"roughness", "Δ, мм", 2, 2,
                     [](const SectionRecord& record) -> std::optional<double> {
                         // Kept in metres and shown in millimetres: 0.0001 becomes 0.1.
                         return record.section.roughness * 1000;
                     }},
        ResultColumn{"F", "F, м²", 3, 3, Of<&SectionResult::F>()},
        ResultColumn{"V", "V, м/с", 2, 2, Of<&SectionResult::V>()},
        ResultColumn{"De", "De, м", 3, 3, Of<&SectionResult::De>()},
        ResultColumn{"R", "R, Па/м", 3, 2, Of<&SectionResult::R>()},
        ResultColumn{"Rl", "R·l, Па", 3, 3, Of<&SectionResult::Rl>()},
        ResultColumn{"sumKms", "ΣКМС", 3, 3, Of<&SectionResult::sumKms>()},
        ResultColumn{"Pd", "Pd, Па", 2, 3, Of<&SectionResult::Pd>()},
        ResultColumn{"Z", "Z, Па", 3, 3, Of<&SectionResult::Z>()},
        ResultColumn{"Pdop", "Pдоп, Па", 3, 3, Of<&SectionResult::Pdop>()},
        ResultColumn{"dP", "ΔP, Па", 3, 3, Of<&SectionResult::dP>()},
        ResultColumn{"crit", "ΣΔP, Па", 3, 3, Of<&SectionResult::crit>()},
        ResultColumn{"imbalance", "Невязка, %", 1, 1,
                     [](const SectionRecord& record) -> std::optional<double> {
                         // The imbalance belongs to a branch, so only the section that begins one
                         // shows it. The stored fraction becomes a percentage, 0.104 giving 10.4,
                         // and ResultText compares it with a tolerance scaled the same way.
                         if (!record.branch) {
                             return std::nullopt;
                         }
                         return record.branch->imbalance * 100;
                     }},
        ResultColumn{"zeta", "ζ диафр.", 2, 2,
                     [](const SectionRecord& record) -> std::optional<double> {
                         const auto diaphragm = DiaphragmOf(record);
                         return diaphragm ? std::optional(diaphragm->zeta) : std::nullopt;
                     }},
        ResultColumn{"f", "f", 3, 3,
                     [](const SectionRecord& record) -> std::optional<double> {
                         const auto diaphragm = DiaphragmOf(record);
                         return diaphragm ? std::optional(diaphragm->f) : std::nullopt;
                     }},
        ResultColumn{"F0", "F0, м²", 4, 4,
                     [](const SectionRecord& record) -> std::optional<double> {
                         const auto diaphragm = DiaphragmOf(record);
                         return diaphragm ? std::optional(diaphragm->F0) : std::nullopt;
                     }},
        ResultColumn{"a0", "a0, мм", 0, 0,
                     [](const SectionRecord& record) -> std::optional<double> {
                         const auto diaphragm = DiaphragmOf(record);
                         // A diaphragm may come without rectangular opening sides, so both levels
                         // are tested before the metres are turned into millimetres.
                         if (!diaphragm || !diaphragm->a0b0) {
                             return std::nullopt;
                         }
                         return diaphragm->a0b0->a0 * 1000;
                     }},
        ResultColumn{"b0", "b0, мм", 0, 0,
                     [](const SectionRecord& record) -> std::optional<double> {
                         const auto diaphragm = DiaphragmOf(record);
                         if (!diaphragm || !diaphragm->a0b0) {
                             return std::nullopt;
                         }
                         return diaphragm->a0b0->b0 * 1000;
                     }},
        ResultColumn{"critFitted", "ΣΔP с диафр., Па", 3, 3,
                     [](const SectionRecord& record) -> std::optional<double> {
                         const auto diaphragm = DiaphragmOf(record);
                         if (!diaphragm) {
                             return std::nullopt;
                         }
                         // DiaphragmOf returns a value only when record.branch is set, so the
                         // pointer needs no second test. The diaphragm adds ζ times the section's
                         // Pd to the branch's loss: 100 Pa with ζ = 2 and Pd = 15 Pa gives 130 Pa.
                         return record.branch->pBranch + diaphragm->zeta * record.section.Pd;
                     }},
        ResultColumn{"d0", "d0, мм", 0, 0,
                     [](const SectionRecord& record) -> std::optional<double> {
                         const auto diaphragm = DiaphragmOf(record);
                         // The diameter is optional in its own right, like the pair a0 and b0, so
                         // a diaphragm alone does not guarantee it.
                         if (!diaphragm || !diaphragm->d0) {
                             return std::nullopt;
                         }
                         return *diaphragm->d0 * 1000;
                     }},
        // Negative when the section's flow reverses.
        ResultColumn{"Qactual", "Lфакт, м³/ч", 3, 3,
                     [](const SectionRecord& record) -> std::optional<double> {
                         return record.actual ? std::optional(record.actual->actual) : std::nullopt;
                     }},
        ResultColumn{"deviation", "Откл., %", 1, 1,
                     [](const SectionRecord& record) -> std::optional<double> {
                         return record.actual ? std::optional(record.actual->deviation)
                                              : std::nullopt;
                     }},
};

} // namespace

// The span views a constant array of static storage, so callers may keep it, and references to its
// columns, for the life of the program.
std::span<const ResultColumn> ResultColumns() {
    return kColumns;
}

const ResultColumn& ResultColumnOf(std::string_view key) {
    const auto found =
        std::find_if(kColumns.begin(), kColumns.end(),
                     [key](const ResultColumn& column) { return column.key == key; });
    if (found == kColumns.end()) {
        throw std::logic_error("no result column " + std::string(key));
    }
    return *found;
}

int ShownDecimals(double value, int decimals) {
    // Zero and non-finite values have no usable decimal exponent, so they take the column's
    // decimals unchanged.
    if (value == 0 || !std::isfinite(value)) {
        return decimals;
    }
    // The exponent of the first significant digit: 0.0137 has -2, so 3 - 1 + 2 = 4 decimals are
    // needed. For 1234 it is 3 and the need is -1, which the clamp raises to the column's own
    // decimals.
    const int leading = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // The column's decimals are the lower bound and must not exceed kMostDecimals, as std::clamp
    // needs ordered bounds. A tiny value such as 1e-15 would ask for 17 and is held at 12.
    return std::clamp(kSignificantDigits - 1 - leading, decimals, kMostDecimals);
}

// Adds decimals one at a time until the rounded value falls on the side of the tolerance that `ok`
// states. For 10.0004 against 10 with ok false, 1 to 3 decimals all round to 10 and the fourth
// tells them apart. If no step does, the result is kMostDecimals.
int VerdictDecimals(double percent, double tolerancePercent, bool ok, int decimals) {
    // The verdict is the unrounded value's; a shown value on the wrong side of the tolerance
    // (10.04 % shown as «10» beside a balanced 9.9996 %) gets the digits that tell them apart.
    for (; decimals < kMostDecimals; ++decimals) {
        const double shown = RoundDecimals(percent, decimals);
        if (ok ? shown <= tolerancePercent : shown > tolerancePercent) {
            break;
        }
    }
    return decimals;
}

std::string ResultText(const ResultColumn& column, const SectionRecord& record, char separator,
                       std::optional<int> digits) {
    const std::optional<double> value = column.value(record);
    if (!value) {
        return {};
    }
    // A caller's `digits` replaces both the column's decimals and the significant digit rule, and
    // also switches off the verdict adjustment below.
    int decimals = digits.value_or(ShownDecimals(*value, column.Decimals(record.section.shape)));
    // A path short of draught (a negative imbalance) has no tolerance to be told from.
    if (!digits && column.key == "imbalance" && *value >= 0) {
        // The imbalance column yields a value only for a section with a branch, so record.branch
        // is set here. The tolerance is a fraction and is scaled to the percentage that the column
        // returns.
        decimals =
            VerdictDecimals(*value, record.branch->tolerance * 100, record.branch->ok, decimals);
    }
    return FormatGeneral(RoundDecimals(*value, decimals), 15, 0, separator);
}

// The record must have a branch, as its tolerance and verdict are read without a test.
std::string BalanceVerdictText(const SectionRecord& record, char separator) {
    const double tolerance = record.branch->tolerance * 100;
    // The limit gets the significant digit rule too, starting from one decimal, so a tolerance of
    // 0.125 % is shown with three decimals instead of being rounded to 0.1 %.
    const std::string limit =
        FormatGeneral(RoundDecimals(tolerance, ShownDecimals(tolerance, 1)), 15, 0, separator);
    const std::string shown = ResultText(ResultColumnOf("imbalance"), record, separator) + " % ";
    // A negative imbalance is set against zero, not the tolerance, in line with ResultText, which
    // gives it no verdict digits.
    if (record.branch->imbalance < 0) {
        return shown + "< 0 %";
    }
    // The sign comes from the stored verdict and not from comparing the shown numbers again, so
    // rounding cannot turn it round.
    return shown + (record.branch->ok ? "≤ " : "> ") + limit + " %";
}

// The comparison is strict: a Re equal to kDiaphragmLeastRe still counts as within the range.
bool DiaphragmBelowFormulaRange(const SectionRecord& record) {
    return record.branch && record.branch->diaphragm && record.section.Re < kDiaphragmLeastRe;
}

} // namespace flowsizer
