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

// Empty for a value the display rounding refuses.
std::string Shown(double value, int decimals, char separator) {
    try {
        return FormatGeneral(RoundDecimals(value, decimals), 15, 0, separator);
    } catch (const Exception&) {
        ClearFloatFaults();
        return {};
    }
}

std::string Shown(const ResultColumn& column, const SectionRecord& record, char separator) {
    try {
        return ResultText(column, record, separator);
    } catch (const Exception&) {
        ClearFloatFaults();
        return {};
    }
}

std::string Shown(std::string_view key, const SectionRecord& record, char separator) {
    return Shown(ResultColumnOf(key), record, separator);
}

std::string DiaphragmText(const SectionRecord& record, char separator) {
    const auto shown = [&](std::string_view key) { return Shown(key, record, separator); };
    std::string text = "ζ " + shown("zeta") + "; f " + shown("f");
    if (record.branch->diaphragm->d0) {
        return text + "; d0 " + shown("d0") + " мм";
    }
    return text + "; F0 " + shown("F0") + " м²";
}

std::string DiaphragmTooltip(const SectionRecord& record, char separator) {
    const auto shown = [&](std::string_view key) { return Shown(key, record, separator); };
    std::string text = "Диафрагма: ζ = " + shown("zeta") + ", f = " + shown("f");
    if (record.branch->diaphragm->d0) {
        return text + ", d0 = " + shown("d0") + " мм";
    }
    return text + ", F0 = " + shown("F0") + " м²";
}

void FillResults(const SectionRecord& record, char separator, NetworkCellRow& cells) {
    for (int column = kNetworkInputColumns; column < kNetworkColumns; ++column) {
        if (const ResultColumn* result = NetworkResultColumn(column)) {
            cells[static_cast<std::size_t>(column)].text = Shown(*result, record, separator);
        }
    }
    if (const BranchBalance* branch = record.branch) {
        cells[static_cast<std::size_t>(NetworkColumn::Imbalance)].alert = !branch->ok;
        if (branch->diaphragm) {
            cells[static_cast<std::size_t>(NetworkColumn::Imbalance)].tooltip =
                DiaphragmTooltip(record, separator);
            cells[static_cast<std::size_t>(NetworkColumn::Diaphragm)].text =
                DiaphragmText(record, separator);
        } else if (branch->imbalance < 0) {
            // Only a path of a gravity project loses more than it is weighed against.
            const auto number = [separator](double value, int decimals) {
                return Shown(value, decimals, separator);
            };
            cells[static_cast<std::size_t>(NetworkColumn::Imbalance)].tooltip =
                "Тяги недостаточно: потери пути " + number(branch->pBranch, 3) +
                " Па при допустимых " + number(branch->pPar, 3) + " Па; не хватает " +
                number(branch->pBranch - branch->pPar, 3) + " Па (" +
                number(-branch->imbalance * 100, 1) + " %)";
        }
    }
    for (NetworkCell& cell : cells) {
        cell.bold = record.section.main;
    }
}

} // namespace

std::vector<NetworkCellRow> NetworkCells(const std::vector<NetworkRow>& rows,
                                         const NetworkProject& project, const NetworkResult& result,
                                         char decimalSeparator) {
    ClearFloatFaults();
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
        FillResults({section, branch == branches.end() ? nullptr : branch->second},
                    decimalSeparator, cells[r]);
    }
    return cells;
}

std::string NetworkSummary(const NetworkResult& result, std::size_t rowIssues, bool empty,
                           char decimalSeparator) {
    if (empty) {
        return "Нет участков: добавьте строку";
    }
    const auto number = [decimalSeparator](double value, int decimals) {
        return Shown(value, decimals, decimalSeparator);
    };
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
            std::string shortPaths;
            for (const DraughtPath& draught : result.gravity->paths) {
                if (!draught.ok) {
                    shortPaths += (shortPaths.empty() ? "" : ", ") + std::to_string(draught.leaf);
                }
            }
            if (!shortPaths.empty()) {
                text += "; тяги недостаточно на путях от участков " + shortPaths;
            }
        }
    } else {
        text = "Сеть не рассчитана";
    }
    const std::size_t issues = result.issues.size() + rowIssues;
    return text + (issues == 0 ? "; замечаний нет" : "; замечаний: " + std::to_string(issues));
}

} // namespace flowsizer
