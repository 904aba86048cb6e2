// The total ΣKMS of a section with a list of fittings, and its breakdown.
#include "KmsCell.h"

#include "fittings/FittingWords.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

namespace flowsizer {
namespace {

std::string FittingLine(const FittingUse& use, char separator) {
    std::string line = std::string(use.kind->caption);
    const std::string parameters = fittings::ParametersInWords(*use.kind, use.values, separator);
    if (!parameters.empty()) {
        line += " (" + parameters + ")";
    }
    const std::string zeta = fittings::ZetaText(use.zetaSection, separator);
    if (use.count == 1) {
        return line + ": ζ = " + zeta;
    }
    return line + ": " + std::to_string(use.count) + " × " + zeta + " = " +
           fittings::ZetaText(use.count * fittings::RoundedZeta(use.zetaSection), separator);
}

} // namespace

void FillKmsCell(const NetworkSection& section, const SectionResult* result, char separator,
                 NetworkCell& cell) {
    if (section.fittings.empty()) {
        return;
    }
    const std::string typedHint =
        "В ячейку вводится только прочее; список — «Местные сопротивления…» (F4)";
    if (result == nullptr || result->fittings.empty()) {
        cell.tooltip = "Список местных сопротивлений участка не рассчитан: причина в строке "
                       "состояния. В ΣКМС пока только введённое в ячейку.\n" +
                       typedHint;
        return;
    }
    std::string total;
    try {
        total = ResultText(ResultColumnOf("sumKms"), SectionRecord{*result}, separator);
    } catch (const Exception&) {
        ClearFloatFaults();
        return;
    }
    cell.text = total;
    std::string tooltip = "ΣКМС на скорость участка:";
    for (const FittingUse& use : result->fittings) {
        tooltip += "\n" + FittingLine(use, separator);
    }
    tooltip += "\nПрочее (введено в ячейку): " + fittings::ZetaText(result->kmsTyped, separator);
    tooltip += "\nИтого ΣКМС = " + total + "\n" + typedHint;
    cell.tooltip = std::move(tooltip);
}

} // namespace flowsizer
