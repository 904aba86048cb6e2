// Diaphragms checked against the range of Idelchik's formula.
#include "DiaphragmRange.h"

#include "platform/NumberText.h"

#include <algorithm>

namespace flowsizer {

void NoteDiaphragmsBelowTheirRange(NetworkResult& network, char decimalSeparator) {
    for (const BranchBalance& balance : network.balance) {
        if (!balance.diaphragm) {
            continue;
        }
        const auto section =
            std::lower_bound(network.sections.begin(), network.sections.end(), balance.branch,
                             [](const SectionResult& s, int id) { return s.id < id; });
        if (section == network.sections.end() || section->id != balance.branch ||
            section->Re >= kDiaphragmLeastRe) {
            continue;
        }
        network.issues.push_back(
            {balance.branch, "Участок " + std::to_string(balance.branch) +
                                 ": Re = " + FormatGeneral(section->Re, 3, 0, decimalSeparator) +
                                 " ниже 10⁵, для которых дана формула диафрагмы Идельчика: "
                                 "её ζ здесь приблизителен, проверьте расход после наладки"});
    }
}

} // namespace flowsizer
