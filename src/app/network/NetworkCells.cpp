// Result columns rounded as the results grid rounds them, one row per section.
#include "NetworkCells.h"

#include "KmsCell.h"
#include "NetworkTsv.h"

#include "network/SectionSize.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <string_view>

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
    return text + "; F0 " + shown("F0") + " м²; " + shown("a0") + "×" + shown("b0") + " мм";
}

std::string DiaphragmTooltip(const SectionRecord& record, char separator) {
    const auto shown = [&](std::string_view key) { return Shown(key, record, separator); };
    std::string text = "Диафрагма: ζ = " + shown("zeta") + ", f = " + shown("f");
    if (record.branch->diaphragm->d0) {
        text += ", d0 = " + shown("d0") + " мм";
    } else {
        text +=
            ", F0 = " + shown("F0") + " м², отверстие " + shown("a0") + "×" + shown("b0") + " мм";
    }
    text += "; ΣΔP с диафрагмой " + shown("critFitted") + " Па";
    if (DiaphragmBelowFormulaRange(record)) {
        text += "\nRe = " + FormatGeneral(record.section.Re, 3, 0, separator) +
                " ниже 10⁵, для которых дана формула диафрагмы: её ζ приблизителен";
    }
    return text;
}

void FillResults(const SectionRecord& record, char separator, NetworkCellRow& cells) {
    for (int column = kNetworkInputColumns; column < kNetworkColumns; ++column) {
        if (const ResultColumn* result = NetworkResultColumn(column)) {
            cells[static_cast<std::size_t>(column)].text = Shown(*result, record, separator);
        }
    }
    if (const BranchBalance* branch = record.branch) {
        NetworkCell& imbalance = cells[static_cast<std::size_t>(NetworkColumn::Imbalance)];
        imbalance.alert = !branch->ok;
        imbalance.tooltip = "Невязка " + BalanceVerdictText(record, separator);
        if (branch->diaphragm) {
            imbalance.tooltip += "\n" + DiaphragmTooltip(record, separator);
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
    cells[static_cast<std::size_t>(NetworkColumn::Material)].tooltip =
        "Шероховатость Δ = " + Shown(ResultColumnOf("roughness"), record, separator) + " мм";
    for (NetworkCell& cell : cells) {
        cell.bold = record.section.main;
    }
}

} // namespace

NetworkCellRow NetworkRowCells(const NetworkRow& row, const NetworkSection& section,
                               const SectionResult* result, const BranchBalance* branch,
                               const ActualSectionFlow* actual, char projectSeparator,
                               char decimalSeparator) {
    NetworkCellRow cells;
    for (int c = 0; c < kNetworkInputColumns; ++c) {
        const std::string& text = row.texts[static_cast<std::size_t>(c)];
        cells[static_cast<std::size_t>(c)].text =
            HoldsNumbers(c) ? WithDecimalSeparator(text, projectSeparator, decimalSeparator) : text;
    }
    FillKmsCell(section, result, decimalSeparator,
                cells[static_cast<std::size_t>(NetworkColumn::Kms)]);
    if (result == nullptr) {
        return cells;
    }
    ClearFloatFaults();
    const SectionRecord record{*result, branch, actual};
    if (section.flow.empty()) {
        NetworkCell& flow = cells[static_cast<std::size_t>(NetworkColumn::Flow)];
        flow.text = Shown(ResultColumnOf("Q"), record, decimalSeparator);
        flow.computed = true;
        flow.tooltip = "Расход не задан: вычислен как сумма расходов участков, которые "
                       "подходят к этому";
    }
    if (IsAutoSize(section.size)) {
        NetworkCell& size = cells[static_cast<std::size_t>(NetworkColumn::Size)];
        size.text = WithDecimalSeparator(result->size, projectSeparator, decimalSeparator);
        size.computed = true;
        size.tooltip = "«авто»: размер подобран по наибольшей скорости (и R) проекта; "
                       "«Подобрать размеры» закрепит его";
    }
    FillResults(record, decimalSeparator, cells);
    if (actual && actual->actual < 0) {
        NetworkCell& reversed = cells[static_cast<std::size_t>(NetworkColumn::QActual)];
        reversed.alert = true;
        reversed.tooltip = "Участок " + std::to_string(section.id) + ": опрокидывание тяги";
    }
    return cells;
}

std::string MainPathText(const std::vector<int>& path) {
    std::string text;
    for (const int id : path) {
        text += (text.empty() ? "" : " → ") + std::to_string(id);
    }
    return text;
}

std::string ShortMainPath(const std::vector<int>& path) {
    if (path.size() <= kWholeMainPath) {
        return MainPathText(path);
    }
    const std::size_t count = path.size();
    const std::size_t last = count % 10;
    const bool teens = count % 100 >= 11 && count % 100 <= 14;
    const char* word = teens || last == 0 || last >= 5 ? "участков"
                       : last == 1                     ? "участок"
                                                       : "участка";
    return std::to_string(path.front()) + " → … → " + std::to_string(path.back()) + " (" +
           std::to_string(count) + " " + word + ")";
}

std::string RemarkShown(std::string text, char projectSeparator, char decimalSeparator) {
    if (projectSeparator == decimalSeparator) {
        return text;
    }
    constexpr std::string_view kOpen = "«";
    constexpr std::string_view kClose = "»";
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    int quoted = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = std::string_view(text).substr(i);
        if (rest.starts_with(kOpen)) {
            ++quoted;
        } else if (rest.starts_with(kClose)) {
            quoted = std::max(quoted - 1, 0);
        } else if (quoted == 0 && text[i] == projectSeparator && i > 0 && digit(text[i - 1]) &&
                   i + 1 < text.size() && digit(text[i + 1])) {
            text[i] = decimalSeparator;
        }
    }
    return text;
}

std::string NetworkSummary(const NetworkResult& result, std::size_t rowIssues, bool empty,
                           char decimalSeparator) {
    if (empty) {
        return "Нет участков: добавьте строку";
    }
    // A fault pending from a dialog or a drawing is not the result's, as for the cells.
    ClearFloatFaults();
    const auto number = [decimalSeparator](double value, int decimals) {
        return Shown(value, decimals, decimalSeparator);
    };
    std::string text;
    if (result.computed) {
        text = "Основное направление: " + ShortMainPath(result.mainPath) + "; потери " +
               number(result.total, 3) + " Па";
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
