// The table of sections with the captions of the hand-written calculation.
#include "NetworkReport.h"
#include "ResultColumns.h"

#include "platform/CsvField.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <array>
#include <functional>
#include <map>
#include <string_view>

namespace flowsizer {
namespace {

// The table's layout: the sheet's result columns by their keys, with the section's own
// texts among them.
constexpr std::array<std::string_view, 27> kLayout = {
    "id",   "next",      "Q",    "L",      "size", "material", "roughness", "F",  "V",
    "De",   "R",         "Rl",   "sumKms", "Pd",   "Z",        "Pdop",      "dP", "crit",
    "main", "imbalance", "zeta", "f",      "F0",   "d0",       "a0",        "b0", "critFitted"};

// Five keys have their caption here because they show the section's own texts; the others take
// theirs from the result columns. SectionRow branches on the same five, so a new key of this kind
// needs a case in both functions as well as a place in kLayout.
std::string_view Caption(std::string_view key) {
    if (key == "id") {
        return "№";
    }
    if (key == "next") {
        return "След.";
    }
    if (key == "size") {
        return "Размер, мм";
    }
    if (key == "main") {
        return "Осн.";
    }
    if (key == "material") {
        return "Материал";
    }
    return ResultColumnOf(key).caption;
}

// Joins cells into one line without the line end, which the callers add. It keeps a reference to
// the options, so they must outlive the row.
class Row {
public:
    explicit Row(const TableOptions& options) : options_(options) {}

    void Text(const std::string& text) {
        // The separator goes before a cell unless the line is still empty, so the first cell must
        // have text: an empty one would shift the later cells one column left. The rows here start
        // with an id, a caption or a "#".
        if (!cells_.empty()) {
            cells_ += options_.format == TableFormat::Tsv ? '\t' : ',';
        }
        cells_ += options_.format == TableFormat::Csv ? CsvField(text, ',') : text;
    }

    const std::string& Cells() const { return cells_; }

private:
    const TableOptions& options_;
    std::string cells_;
};

std::string SectionRow(const SectionRecord& record, const TableOptions& options) {
    const SectionResult& section = record.section;
    const char separator = options.format == TableFormat::Tsv ? options.decimalSeparator : '.';
    Row row(options);
    for (const std::string_view key : kLayout) {
        if (key == "id") {
            row.Text(std::to_string(section.id));
        } else if (key == "next") {
            row.Text(section.next ? std::to_string(*section.next) : "");
        } else if (key == "size") {
            row.Text(section.size);
        } else if (key == "main") {
            row.Text(section.main ? "*" : "");
        } else if (key == "material") {
            row.Text(section.material);
        } else {
            row.Text(ResultText(ResultColumnOf(key), record, separator, options.digits));
        }
    }
    // Set on the same condition as the two extra captions in NetworkTable, so a row has as many
    // cells as the caption row: 27, or 29 with actual flows.
    if (record.actual) {
        for (const std::string_view key : {"Qactual", "deviation"}) {
            row.Text(ResultText(ResultColumnOf(key), record, separator, options.digits));
        }
    }
    return row.Cells();
}

// One line per path of the natural-draught check, its cells separated as the table's.
std::string DraughtPaths(const GravityResult& gravity, const TableOptions& options) {
    Row captions(options);
    for (const char* caption :
         {"# Путь от участка", "H, м", "ΔPe, Па", "ΣΔP, Па", "Запас, %", "Тяга"}) {
        captions.Text(caption);
    }
    const char separator = options.format == TableFormat::Tsv ? options.decimalSeparator : '.';
    // options.digits overrides the decimals given at each call: with digits 1 a height of 3.256 is
    // rounded to 3.3. The similar lambdas in Comments and AnalysisComments do not look at
    // options.digits.
    const auto number = [&](double value, int decimals) {
        return FormatGeneral(RoundDecimals(value, options.digits.value_or(decimals)), 15, 0,
                             separator);
    };
    std::string text = captions.Cells() + "\n";
    for (const DraughtPath& path : gravity.paths) {
        Row row(options);
        row.Text("# " + std::to_string(path.leaf));
        row.Text(number(path.height, 3));
        row.Text(number(path.available, 3));
        row.Text(number(path.losses, 3));
        // The fraction becomes a percentage before it is rounded, so 0.1234 gives 12.3 with the
        // default one decimal; rounding first would leave 10.
        row.Text(number(path.reserve * 100, 1));
        row.Text(path.ok ? "достаточно" : "недостаточно");
        text += row.Cells() + "\n";
    }
    return text;
}

// Density, main path, total and draught are written only for a computed result, while the issues
// are written either way, so a stopped calculation still shows what was found.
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
            // The arrow goes before each id but the first: ids 4, 2, 1 give "4 → 2 → 1".
            path += (path.empty() ? "" : " → ") + std::to_string(id);
        }
        text += "# Основное направление: " + path + "\n";
        text += "# Потери по основному направлению: " + number(result.total, 3) + " Па\n";
        if (result.gravity) {
            text += "# Гравитационное давление: " + number(result.gravity->pressure, 3) +
                    " Па, запас " + number(result.gravity->reserve * 100, 1) + " %\n";
            text += DraughtPaths(*result.gravity, options);
        }
    }
    for (const NetworkIssue& issue : result.issues) {
        text += "# " + issue.text + "\n";
    }
    return text;
}

// The caller passes its number formatter, so the point uses the same decimal separator as the
// lines around it. Efficiency is a fraction shown in percent, 0.65 as 65; efficiency and power are
// left out when they have no value.
std::string FanPointText(const FanPoint& point,
                         const std::function<std::string(double, int)>& number) {
    std::string text =
        "L = " + number(point.flow, 1) + " м³/ч, P = " + number(point.pressure, 1) + " Па";
    if (point.efficiency) {
        text += ", КПД " + number(*point.efficiency * 100, 1) + " %";
    }
    if (point.power) {
        text += ", N = " + number(*point.power, 3) + " кВт";
    }
    return text;
}

// The fan's points and the actual flows' conditions and warnings.
std::string AnalysisComments(const NetworkAnalysis& analysis, const TableOptions& options) {
    const char separator = options.format == TableFormat::Tsv ? options.decimalSeparator : '.';
    const auto number = [&](double value, int decimals) {
        return FormatGeneral(RoundDecimals(value, decimals), 15, 0, separator);
    };
    std::string text;
    // Chosen by the same steps as in AddAnalysis of the JSON output, and the two should agree: the
    // fan's own point first, then the actual one in its place. Without a fan it stays empty and no
    // operating point is written.
    std::optional<FanPoint> operating;
    if (analysis.fan) {
        const FanOperation& fan = *analysis.fan;
        text += "# Вентилятор «" + fan.fanName +
                "»: требуемая точка L = " + number(fan.required.flow, 1) +
                " м³/ч, P = " + number(fan.required.pressure, 1) + " Па\n";
        operating = fan.operating;
    }
    if (analysis.actual) {
        const ActualFlowResult& actual = *analysis.actual;
        // Written even when the flows were not solved, unlike the two table columns. The explicit
        // std::string is needed because two plain character pointers cannot be joined with +.
        text += std::string("# Фактические расходы: ") +
                (actual.diaphragms ? "с диафрагмами" : "без диафрагм");
        if (actual.tOut) {
            text += ", tн = " + number(*actual.tOut, 1) + " °C";
        }
        text += "\n";
        if (analysis.fan) {
            operating = actual.operatingPoint;
        }
    }
    if (operating) {
        text += "# Рабочая точка: " + FanPointText(*operating, number) + "\n";
    }
    if (analysis.fan) {
        for (const std::string& message : analysis.fan->messages) {
            text += "# " + message + "\n";
        }
    }
    if (analysis.actual) {
        for (const NetworkIssue& issue : analysis.actual->issues) {
            text += "# " + issue.text + "\n";
        }
    }
    return text;
}

} // namespace

std::string NetworkTable(const NetworkResult& result, const TableOptions& options,
                         const NetworkAnalysis& analysis) {
    // The display rounding reports faults left behind; none of them concerns the table.
    ClearFloatFaults();
    Row captions(options);
    for (const std::string_view key : kLayout) {
        captions.Text(std::string(Caption(key)));
    }
    // Unsolved flows count as none for the table: the two columns are left out and
    // actual->sections is not read.
    const bool actual = analysis.actual && analysis.actual->solved;
    if (actual) {
        for (const std::string_view key : {"Qactual", "deviation"}) {
            captions.Text(std::string(ResultColumnOf(key).caption));
        }
    }
    std::string text = captions.Cells() + "\n";
    // Finds a section's balance by its id; a section that has none gets a null pointer in its
    // record. The pointers refer into result.balance, so no copies are made.
    std::map<int, const BranchBalance*> branches;
    for (const BranchBalance& branch : result.balance) {
        branches[branch.branch] = &branch;
    }
    // The index is shared with the actual flows: actual->sections[i] must belong to
    // result.sections[i], and there must be at least as many entries.
    for (std::size_t i = 0; i < result.sections.size(); ++i) {
        const SectionResult& section = result.sections[i];
        const auto found = branches.find(section.id);
        const SectionRecord record{section, found == branches.end() ? nullptr : found->second,
                                   actual ? &analysis.actual->sections[i] : nullptr};
        text += SectionRow(record, options) + "\n";
    }
    return text + Comments(result, options) + AnalysisComments(analysis, options);
}

} // namespace flowsizer
