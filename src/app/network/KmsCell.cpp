// The total ΣKMS of a section with a list of fittings, and its breakdown.
#include "KmsCell.h"

#include "fittings/FittingWords.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

namespace flowsizer {
namespace {

// The kind and its ζ on the section's velocity on one line, its parameters two a line
// under it, so that a tee's five stay readable.
std::string FittingLines(const FittingUse& use, char separator) {
    const std::string zeta = fittings::ZetaText(use.zetaSection, separator);
    std::string text = std::string(use.kind->caption) + ": ";
    text +=
        use.count == 1
            ? "ζ = " + zeta
            : std::to_string(use.count) + " × " + zeta + " = " +
                  fittings::ZetaText(use.count * fittings::RoundedZeta(use.zetaSection), separator);
    constexpr int kParametersALine = 2;
    int onLine = 0;
    for (const fittings::ParameterRule& rule : use.kind->parameters) {
        if (const double* value = fittings::OptionalValue(use.values, rule.name)) {
            text += onLine % kParametersALine == 0 ? "\n    " : "; ";
            text += fittings::ParameterWords(rule, *value, separator);
            ++onLine;
        }
    }
    return text;
}

} // namespace

void FillKmsCell(const NetworkSection& section, const SectionResult* result, char separator,
                 NetworkCell& cell) {
    if (section.fittings.Empty()) {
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
        tooltip += "\n" + FittingLines(use, separator);
    }
    tooltip += "\nПрочее (введено в ячейку): " + fittings::ZetaText(result->kmsTyped, separator);
    tooltip += "\nИтого ΣКМС = " + total + "\n" + typedHint;
    cell.tooltip = std::move(tooltip);
}

} // namespace flowsizer
