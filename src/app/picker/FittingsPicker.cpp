// The local-resistances picker's list, its sum and the ΣKMS text it writes.
#include "FittingsPicker.h"

#include "parser/RussianMessages.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace flowsizer {
namespace {

using fittings::FittingError;

std::string Number(double value, char separator) {
    return FormatGeneral(value, 15, 0, separator);
}

// The window's flow and round size fill a tee's combined flow and diameter; the branch
// keeps its default unless that exceeds them.
void FillTeeFromSection(fittings::ParameterValues& values, const PickerSection& section) {
    if (section.flow > 0) {
        values["qc"] = section.flow;
        values["qb"] = std::min(values["qb"], section.flow);
    }
    if (section.diameterMm > 0) {
        values["dc"] = section.diameterMm;
        values["db"] = std::min(values["db"], section.diameterMm);
    }
}

} // namespace

double RoundedZeta(double zeta) {
    constexpr double kSmallestThreeDecimals = 0.0005; // rounds to 0.001
    if (zeta == 0 || std::abs(zeta) >= kSmallestThreeDecimals) {
        return std::round(zeta * 1000) / 1000;
    }
    // Three decimals would write 0: three significant digits keep the term.
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::abs(zeta))));
    return std::round(zeta * scale) / scale;
}

FittingsPicker::FittingsPicker(PickerSection section, std::vector<PickedFitting> rows)
    : section_(section), rows_(std::move(rows)) {
    SelectKind(fittings::AllKinds().front()->code);
}

void FittingsPicker::SelectKind(std::string_view code) {
    selected_ = &fittings::KindByCode(code);
    values_ = fittings::DefaultValues(*selected_);
    if (selected_->basis == fittings::Basis::Combined) {
        FillTeeFromSection(values_, section_);
    }
}

void FittingsPicker::SetParameter(const std::string& name, double value) {
    values_[name] = value;
}

void FittingsPicker::ClearParameter(const std::string& name) {
    values_.erase(name);
}

PickerEvaluation FittingsPicker::Evaluate() const {
    PickerEvaluation evaluation;
    try {
        evaluation.zeta = fittings::Zeta(*selected_, values_);
        const double diameter = section_.diameterMm / 1000;
        evaluation.zetaSection = fittings::ZetaOnSection(
            *selected_, values_, {section_.flow, std::numbers::pi * diameter * diameter / 4});
    } catch (const Exception& error) {
        evaluation.error = EvaluatorMessageInRussian(error.Message());
    }
    return evaluation;
}

void FittingsPicker::AddSelected(int count) {
    if (count < 1) {
        throw FittingError("Количество должно быть не меньше 1");
    }
    const PickerEvaluation evaluation = Evaluate();
    if (!evaluation.zetaSection) {
        throw FittingError(evaluation.error);
    }
    rows_.push_back({selected_, values_, count, *evaluation.zetaSection});
}

void FittingsPicker::RemoveRow(std::size_t row) {
    if (row < rows_.size()) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    }
}

void FittingsPicker::SetCount(std::size_t row, int count) {
    if (row < rows_.size() && count >= 1) {
        rows_[row].count = count;
    }
}

double FittingsPicker::Sum() const {
    double sum = 0;
    for (const PickedFitting& row : rows_) {
        sum += row.count * RoundedZeta(row.zeta);
    }
    return sum;
}

std::string FittingsPicker::KmsText(char separator) const {
    std::string text;
    for (const PickedFitting& row : rows_) {
        const double zeta = RoundedZeta(row.zeta);
        // A negative ζ (a tee's run may recover pressure) joins by its own sign.
        if (zeta < 0) {
            text += '-';
        } else if (!text.empty()) {
            text += '+';
        }
        if (row.count != 1) {
            text += std::to_string(row.count) + '*';
        }
        text += Number(std::abs(zeta), separator);
    }
    return text.empty() ? "0" : text;
}

std::string FittingsPicker::ParametersText(const PickedFitting& row, char separator) {
    std::string text;
    for (const fittings::ParameterRule& rule : row.kind->parameters) {
        if (const double* value = fittings::OptionalValue(row.values, rule.name)) {
            text += (text.empty() ? "" : " ") + std::string(rule.name) + '=' +
                    Number(*value, separator);
        }
    }
    return text;
}

} // namespace flowsizer
