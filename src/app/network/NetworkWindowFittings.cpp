// «Местные сопротивления» for a row of the network table: the picker starts from the
// section's calculated flow and size, and its list becomes the row's ΣKMS.
#include "NetworkWindowLogic.h"

#include "fittings/FittingCatalogue.h"
#include "platform/NumberText.h"

#include <cmath>
#include <numbers>

namespace flowsizer {
namespace {

// A rectangular section is given the circle of its area, as the network gives a tee's dc:
// the velocity in the picker is then the section's own.
PickerSection SectionOfResult(const SectionResult& section) {
    const double diameter = section.shape == SectionShape::Round
                                ? section.a
                                : std::sqrt(4 * section.F / std::numbers::pi);
    return {section.Q, diameter * 1000};
}

} // namespace

FittingsPicker NetworkWindowLogic::OpenFittingsPicker(int row) {
    const NetworkRow& opened = rows_.at(static_cast<std::size_t>(row));
    PickerSection section;
    if (const auto id = TryReadInteger(opened.texts[ColumnIndex(NetworkColumn::Id)])) {
        for (const SectionResult& result : result_.sections) {
            if (result.id == *id) {
                section = SectionOfResult(result);
                break;
            }
        }
    }
    const std::string& kms = opened.texts[ColumnIndex(NetworkColumn::Kms)];
    FittingsPicker remembered(section, opened.picked);
    if (!opened.picked.empty() && remembered.KmsText(base_.decimalSeparator) == kms) {
        return remembered;
    }
    // Otherwise the value typed so far stays as one «Прочее»; a text that is no number
    // gives nothing to start from.
    std::vector<PickedFitting> rows;
    try {
        const double current = expressions_.Evaluate(kms, base_.decimalSeparator);
        if (current != 0 && std::isfinite(current)) {
            rows.push_back({&fittings::KindByCode("custom"), {{"zeta", current}}, 1, current});
        }
    } catch (const std::exception&) {
    }
    return FittingsPicker(section, std::move(rows));
}

bool NetworkWindowLogic::Evaluates(const std::string& text) {
    try {
        return std::isfinite(expressions_.Evaluate(text, base_.decimalSeparator));
    } catch (const std::exception&) {
        return false;
    }
}

void NetworkWindowLogic::AcceptFittingsPicker(int row, const FittingsPicker& picker) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    rows_[static_cast<std::size_t>(row)].picked = picker.Rows();
    const int column = ColumnIndex(NetworkColumn::Kms);
    const std::string written = picker.KmsText(base_.decimalSeparator);
    const std::string& before =
        rows_[static_cast<std::size_t>(row)].texts[static_cast<std::size_t>(column)];
    currentRow_ = row;
    if (before == written || (picker.Rows().empty() && !Evaluates(before))) {
        return;
    }
    Do({"местные сопротивления", std::vector<CellChange>{{row, column, before, written}}});
}

} // namespace flowsizer
