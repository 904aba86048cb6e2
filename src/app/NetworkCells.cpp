// Result columns rounded as the results grid rounds them, one row per section.
#include "NetworkCells.h"

#include "NetworkTsv.h"

#include "network/SectionSize.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <unordered_map>

namespace flowsizer {
namespace {

class NumberFormat {
public:
    explicit NumberFormat(char separator) : separator_(separator) {}

    // Empty for a value the display rounding refuses.
    std::string operator()(double value, int decimals) const {
        try {
            return FormatGeneral(RoundDecimals(value, decimals), 15, 0, separator_);
        } catch (const Exception&) {
            ClearFloatFaults();
            return {};
        }
    }

private:
    char separator_;
};

std::string DiaphragmText(const Diaphragm& diaphragm, const NumberFormat& number) {
    std::string text = "ζ " + number(diaphragm.zeta, 2) + "; f " + number(diaphragm.f, 3);
    if (diaphragm.d0) {
        return text + "; d0 " + number(*diaphragm.d0 * 1000, 0) + " мм";
    }
    return text + "; F0 " + number(diaphragm.F0, 4) + " м²";
}

std::string DiaphragmTooltip(const Diaphragm& diaphragm, const NumberFormat& number) {
    std::string text =
        "Диафрагма: ζ = " + number(diaphragm.zeta, 2) + ", f = " + number(diaphragm.f, 3);
    if (diaphragm.d0) {
        return text + ", d0 = " + number(*diaphragm.d0 * 1000, 0) + " мм";
    }
    return text + ", F0 = " + number(diaphragm.F0, 4) + " м²";
}

void FillResults(const SectionResult& section, const BranchBalance* branch,
                 const NumberFormat& number, NetworkCellRow& cells) {
    const bool round = section.shape == SectionShape::Round;
    const auto set = [&cells](NetworkColumn column, std::string text) {
        cells[static_cast<std::size_t>(column)].text = std::move(text);
    };
    set(NetworkColumn::F, number(section.F, 3));
    set(NetworkColumn::V, number(section.V, 2));
    set(NetworkColumn::R, number(section.R, round ? 3 : 2));
    set(NetworkColumn::Rl, number(section.Rl, 3));
    set(NetworkColumn::Pd, number(section.Pd, round ? 2 : 3));
    set(NetworkColumn::Z, number(section.Z, 3));
    set(NetworkColumn::DP, number(section.dP, 3));
    set(NetworkColumn::SumDP, number(section.crit, 3));
    if (branch) {
        NetworkCell& imbalance = cells[static_cast<std::size_t>(NetworkColumn::Imbalance)];
        imbalance.text = number(branch->imbalance * 100, 1);
        imbalance.alert = !branch->ok;
        if (branch->diaphragm) {
            imbalance.tooltip = DiaphragmTooltip(*branch->diaphragm, number);
            set(NetworkColumn::Diaphragm, DiaphragmText(*branch->diaphragm, number));
        }
    }
    for (NetworkCell& cell : cells) {
        cell.bold = section.main;
    }
}

} // namespace

std::vector<NetworkCellRow> NetworkCells(const std::vector<NetworkRow>& rows,
                                         const NetworkProject& project, const NetworkResult& result,
                                         char decimalSeparator) {
    ClearFloatFaults();
    const NumberFormat number(decimalSeparator);
    std::unordered_map<int, const SectionResult*> sections;
    for (const SectionResult& section : result.sections) {
        sections[section.id] = &section;
    }
    std::unordered_map<int, const BranchBalance*> branches;
    for (const BranchBalance& branch : result.balance) {
        branches[branch.branch] = &branch;
    }
    std::vector<NetworkCellRow> cells(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < kNetworkInputColumns; ++c) {
            const std::string& text = rows[r].texts[static_cast<std::size_t>(c)];
            cells[r][static_cast<std::size_t>(c)].text =
                HoldsNumbers(c)
                    ? WithDecimalSeparator(text, project.decimalSeparator, decimalSeparator)
                    : text;
        }
        const int id = project.sections[r].id;
        const auto found = sections.find(id);
        if (found == sections.end()) {
            continue;
        }
        const SectionResult& section = *found->second;
        if (IsAutoSize(project.sections[r].size)) {
            NetworkCell& size = cells[r][static_cast<std::size_t>(NetworkColumn::Size)];
            size.text += " → " + section.size;
        }
        const auto branch = branches.find(id);
        FillResults(section, branch == branches.end() ? nullptr : branch->second, number, cells[r]);
    }
    return cells;
}

std::string NetworkSummary(const NetworkResult& result, std::size_t rowIssues, bool empty,
                           char decimalSeparator) {
    if (empty) {
        return "Нет участков: добавьте строку";
    }
    const NumberFormat number(decimalSeparator);
    std::string text;
    if (result.computed) {
        std::string path;
        for (const int id : result.mainPath) {
            path += (path.empty() ? "" : " → ") + std::to_string(id);
        }
        text = "Основное направление: " + path + "; потери " + number(result.total, 3) + " Па";
        if (result.gravity) {
            text += "; гравитационное давление " + number(result.gravity->pressure, 3) +
                    " Па, запас " + number(result.gravity->reserve * 100, 1) + " %";
        }
    } else {
        text = "Сеть не рассчитана";
    }
    const std::size_t issues = result.issues.size() + rowIssues;
    return text + (issues == 0 ? "; замечаний нет" : "; замечаний: " + std::to_string(issues));
}

} // namespace flowsizer
