// The table of sections with the captions of the hand-written calculation.
#include "NetworkReport.h"

#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <array>
#include <map>

namespace flowsizer {
namespace {

constexpr std::array<const char*, 21> kCaptions = {
    "№",      "След.",   "L, м³/ч", "l, м",       "Размер, мм", "F, м²", "V, м/с",
    "De, м",  "R, Па/м", "R·l, Па", "ΣКМС",       "Pd, Па",     "Z, Па", "Pдоп, Па",
    "ΔP, Па", "ΣΔP, Па", "Осн.",    "Невязка, %", "ζ диафр.",   "f",     "d0, мм"};

class Row {
public:
    explicit Row(const TableOptions& options) : options_(options) {}

    void Text(const std::string& text) {
        if (!cells_.empty()) {
            cells_ += options_.format == TableFormat::Tsv ? '\t' : ',';
        }
        cells_ += options_.format == TableFormat::Csv ? CsvField(text) : text;
    }

    // Rounded to the column's own decimals unless the options say otherwise.
    void Number(double value, int decimals) {
        const char separator =
            options_.format == TableFormat::Tsv ? options_.decimalSeparator : '.';
        Text(FormatGeneral(RoundDecimals(value, options_.digits.value_or(decimals)), 15, 0,
                           separator));
    }

    const std::string& Cells() const { return cells_; }

private:
    static std::string CsvField(const std::string& text) {
        if (text.find_first_of(",\"\n") == std::string::npos) {
            return text;
        }
        std::string quoted = "\"";
        for (const char c : text) {
            quoted += c == '"' ? "\"\"" : std::string(1, c);
        }
        return quoted + "\"";
    }

    const TableOptions& options_;
    std::string cells_;
};

std::string SectionRow(const SectionResult& section, const BranchBalance* branch,
                       const TableOptions& options) {
    const bool round = section.shape == SectionShape::Round;
    Row row(options);
    row.Text(std::to_string(section.id));
    row.Text(section.next ? std::to_string(*section.next) : "");
    row.Number(section.Q, 3);
    row.Number(section.L, 3);
    row.Text(section.size);
    row.Number(section.F, 3);
    row.Number(section.V, 2);
    row.Number(section.De, 3);
    row.Number(section.R, round ? 3 : 2);
    row.Number(section.Rl, 3);
    row.Number(section.sumKms, 3);
    row.Number(section.Pd, round ? 2 : 3);
    row.Number(section.Z, 3);
    row.Number(section.Pdop, 3);
    row.Number(section.dP, 3);
    row.Number(section.crit, 3);
    row.Text(section.main ? "*" : "");
    if (branch) {
        row.Number(branch->imbalance * 100, 1);
    } else {
        row.Text("");
    }
    const auto& diaphragm = branch ? branch->diaphragm : std::nullopt;
    if (diaphragm) {
        row.Number(diaphragm->zeta, 2);
        row.Number(diaphragm->f, 3);
    } else {
        row.Text("");
        row.Text("");
    }
    if (diaphragm && diaphragm->d0) {
        row.Number(*diaphragm->d0 * 1000, 0);
    } else {
        row.Text("");
    }
    return row.Cells();
}

std::string Comments(const NetworkResult& result, const TableOptions& options) {
    const char separator = options.format == TableFormat::Tsv ? options.decimalSeparator : '.';
    const auto number = [&](double value, int decimals) {
        return FormatGeneral(RoundDecimals(value, decimals), 15, 0, separator);
    };
    std::string text;
    if (result.computed) {
        text += "# ρ = " + number(result.rho, 5) + " кг/м³\n";
        std::string path;
        for (const int id : result.mainPath) {
            path += (path.empty() ? "" : " → ") + std::to_string(id);
        }
        text += "# Основное направление: " + path + "\n";
        text += "# Потери по основному направлению: " + number(result.total, 3) + " Па\n";
        if (result.gravity) {
            text += "# Гравитационное давление: " + number(result.gravity->pressure, 3) +
                    " Па, запас " + number(result.gravity->reserve * 100, 1) + " %\n";
        }
    }
    for (const NetworkIssue& issue : result.issues) {
        text += "# " + issue.text + "\n";
    }
    return text;
}

} // namespace

std::string NetworkTable(const NetworkResult& result, const TableOptions& options) {
    // The display rounding reports faults left behind; none of them concerns the table.
    ClearFloatFaults();
    Row captions(options);
    for (const char* caption : kCaptions) {
        captions.Text(caption);
    }
    std::string text = captions.Cells() + "\n";
    std::map<int, const BranchBalance*> branches;
    for (const BranchBalance& branch : result.balance) {
        branches[branch.branch] = &branch;
    }
    for (const SectionResult& section : result.sections) {
        const auto found = branches.find(section.id);
        text +=
            SectionRow(section, found == branches.end() ? nullptr : found->second, options) + "\n";
    }
    return text + Comments(result, options);
}

} // namespace flowsizer
