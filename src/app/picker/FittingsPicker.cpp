// The local-resistances picker's list, its sum and the ΣKMS text it writes.
#include "FittingsPicker.h"

#include "fittings/FittingWords.h"
#include "network/SectionFittings.h"
#include "parser/RussianMessages.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace flowsizer {
namespace {

using fittings::FittingError;
using fittings::RoundedZeta;

// The window's flow and round size fill a tee's combined flow and diameter; the branch
// keeps its default unless that exceeds them.
void FillTeeFromSection(fittings::ParameterValues& values, const PickerStream& section) {
    if (section.flow > 0) {
        values["qc"] = section.flow;
        values["qb"] = std::min(values["qb"], section.flow);
    }
    if (section.diameterMm > 0) {
        values["dc"] = section.diameterMm;
        values["db"] = std::min(values["db"], section.diameterMm);
    }
}

SectionStream StreamOf(const PickerStream& stream) {
    const double diameter = stream.diameterMm / 1000;
    return {stream.flow, std::numbers::pi * diameter * diameter / 4, diameter};
}

} // namespace

FittingsPicker::FittingsPicker(PickerSection section, std::vector<PickedFitting> rows)
    : section_(section), rows_(std::move(rows)) {
    SelectKind(fittings::AllKinds().front()->code);
}

void FittingsPicker::SelectKind(std::string_view code) {
    selected_ = &fittings::KindByCode(code);
    values_ = fittings::DefaultValues(*selected_);
    if (selected_->basis != fittings::Basis::Combined) {
        return;
    }
    if (section_.inNetwork) {
        std::erase_if(values_,
                      [this](const auto& value) { return NetworkGives(*selected_, value.first); });
    } else {
        FillTeeFromSection(values_, section_.own);
    }
}

void FittingsPicker::SetParameter(const std::string& name, double value) {
    values_[name] = value;
}

void FittingsPicker::ClearParameter(const std::string& name) {
    values_.erase(name);
}

bool FittingsPicker::FromNetwork(std::string_view name) const {
    return section_.inNetwork && NetworkGives(*selected_, name) && !values_.contains(name);
}

PickerEvaluation FittingsPicker::EvaluateFitting(const fittings::FittingKind& kind,
                                                 const fittings::ParameterValues& values) const {
    PickerEvaluation evaluation;
    try {
        if (section_.inNetwork) {
            // The network's own rule, so that the picker and the calculation agree.
            const auto downstream =
                section_.downstream ? std::optional(StreamOf(*section_.downstream)) : std::nullopt;
            FittingUse use = EvaluateSectionFitting({&kind, values, 1}, StreamOf(section_.own),
                                                    downstream, evaluation.warnings);
            evaluation.zeta = use.zeta;
            evaluation.zetaSection = use.zetaSection;
            evaluation.used = std::move(use.values);
            return evaluation;
        }
        evaluation.zeta = fittings::Zeta(kind, values);
        evaluation.used = values;
        evaluation.zetaSection =
            fittings::ZetaOnSection(kind, values, {section_.own.flow, StreamOf(section_.own).area});
    } catch (const Exception& error) {
        evaluation.error = EvaluatorMessageInRussian(error.Message());
    }
    return evaluation;
}

PickerEvaluation FittingsPicker::Evaluate() const {
    return EvaluateFitting(*selected_, values_);
}

void FittingsPicker::AddSelected(int count) {
    if (count < 1) {
        throw FittingError("Количество должно быть не меньше 1");
    }
    PickerEvaluation evaluation = Evaluate();
    if (!evaluation.zetaSection) {
        throw FittingError(evaluation.error);
    }
    rows_.push_back(
        {selected_, values_, count, *evaluation.zetaSection, std::move(evaluation.used)});
}

void FittingsPicker::AddListed(const fittings::FittingKind& kind, fittings::ParameterValues values,
                               int count) {
    PickerEvaluation evaluation = EvaluateFitting(kind, values);
    fittings::ParameterValues used = evaluation.zetaSection ? std::move(evaluation.used) : values;
    rows_.push_back({&kind, std::move(values), count, evaluation.zetaSection, std::move(used)});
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
        sum += row.count * RoundedZeta(row.zeta.value_or(0));
    }
    return sum;
}

std::string FittingsPicker::KmsText(char separator) const {
    return KmsText(rows_, separator);
}

std::string FittingsPicker::KmsText(std::span<const PickedFitting> rows, char separator) {
    std::string text;
    for (const PickedFitting& row : rows) {
        const double zeta = RoundedZeta(row.zeta.value_or(0));
        // A negative ζ (a tee's run may recover pressure) joins by its own sign.
        if (zeta < 0) {
            text += '-';
        } else if (!text.empty()) {
            text += '+';
        }
        if (row.count != 1) {
            text += std::to_string(row.count) + '*';
        }
        text += FormatGeneral(std::abs(zeta), 15, 0, separator);
    }
    return text.empty() ? "0" : text;
}

std::vector<std::string> FittingsPicker::RowParameters(std::size_t index, char separator) const {
    const PickedFitting& row = rows_.at(index);
    std::vector<std::string> parameters;
    for (const fittings::ParameterRule& rule : row.kind->parameters) {
        if (const double* value = fittings::OptionalValue(row.used, rule.name)) {
            parameters.push_back(fittings::ParameterWords(rule, *value, separator) +
                                 (row.values.contains(rule.name) ? "" : " (по сети)"));
        }
    }
    return parameters;
}

std::array<std::string, 5> FittingsPicker::RowTexts(std::size_t index, char separator) const {
    const PickedFitting& row = rows_.at(index);
    std::string parameters;
    for (const std::string& parameter : RowParameters(index, separator)) {
        parameters += (parameters.empty() ? "" : "; ") + parameter;
    }
    constexpr std::string_view kNone = "—";
    return {std::string(row.kind->caption), parameters, std::to_string(row.count),
            row.zeta ? fittings::ZetaText(*row.zeta, separator) : std::string(kNone),
            row.zeta ? fittings::ZetaText(row.count * RoundedZeta(*row.zeta), separator)
                     : std::string(kNone)};
}

} // namespace flowsizer
