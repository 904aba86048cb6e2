// A diaphragm for a section of a calculated network, and the warning on a tiny opening.
#include "BranchDiaphragm.h"

#include "platform/NumberText.h"

#include <string>

namespace flowsizer {
namespace {

constexpr double kSmallestOpening = 0.05;

} // namespace

Diaphragm FitDiaphragm(const SectionResult& section, double excess, char decimalSeparator,
                       std::vector<NetworkIssue>& issues) {
    const bool round = section.shape == SectionShape::Round;
    Diaphragm diaphragm = SizeDiaphragm(
        excess, section.Pd, section.F, round ? std::optional(section.a) : std::nullopt,
        round ? std::nullopt : std::optional(OpeningSides{section.a, section.b}));
    if (diaphragm.f < kSmallestOpening) {
        const std::string percent = FormatGeneral(diaphragm.f * 100, 3, 0, decimalSeparator);
        issues.push_back(
            {section.id, "Участок " + std::to_string(section.id) + ": диафрагма открывает лишь " +
                             percent + " % сечения (меньше 5 %) — уменьшите сечение ответвления"});
    }
    return diaphragm;
}

} // namespace flowsizer
