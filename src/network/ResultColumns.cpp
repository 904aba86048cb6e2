// The sheet of result columns and the rounding every rendering shares.
#include "ResultColumns.h"

#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace flowsizer {
namespace {

using Value = std::optional<double> (*)(const SectionRecord&);

template <double SectionResult::*Member> constexpr Value Of() {
    return
        [](const SectionRecord& record) -> std::optional<double> { return record.section.*Member; };
}

std::optional<Diaphragm> DiaphragmOf(const SectionRecord& record) {
    return record.branch ? record.branch->diaphragm : std::nullopt;
}

constexpr std::array kColumns = {
    ResultColumn{"Q", "L, м³/ч", 3, 3, Of<&SectionResult::Q>()},
    ResultColumn{"L", "l, м", 3, 3, Of<&SectionResult::L>()},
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
    ResultColumn{"d0", "d0, мм", 0, 0,
                 [](const SectionRecord& record) -> std::optional<double> {
                     const auto diaphragm = DiaphragmOf(record);
                     if (!diaphragm || !diaphragm->d0) {
                         return std::nullopt;
                     }
                     return *diaphragm->d0 * 1000;
                 }},
};

} // namespace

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

std::string ResultText(const ResultColumn& column, const SectionRecord& record, char separator,
                       std::optional<int> digits) {
    const std::optional<double> value = column.value(record);
    if (!value) {
        return {};
    }
    const int decimals = digits.value_or(column.Decimals(record.section.shape));
    return FormatGeneral(RoundDecimals(*value, decimals), 15, 0, separator);
}

} // namespace flowsizer
