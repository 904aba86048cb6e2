// «Местные сопротивления» for a row of the network table: the picker on the section's
// calculated flow and size and the section downstream, the row's list of fittings and the
// typed remainder of its ΣKMS («Прочее»), written back as one edit.
#include "NetworkWindowLogic.h"

#include "fittings/FittingCatalogue.h"
#include "network/SectionFittings.h"
#include "platform/NumberText.h"

#include <cmath>
#include <numbers>

namespace flowsizer {
namespace {

constexpr std::string_view kOtherKind = "custom";

// A rectangular section is given the circle of its area, as the network gives a tee's dc:
// the velocity in the picker is then the section's own.
PickerStream StreamOfResult(const SectionResult& section) {
    const double diameter = section.shape == SectionShape::Round
                                ? section.a
                                : std::sqrt(4 * section.F / std::numbers::pi);
    return {section.Q, diameter * 1000};
}

const SectionResult* ResultOf(const NetworkResult& result, std::optional<int> id) {
    if (!id) {
        return nullptr;
    }
    for (const SectionResult& section : result.sections) {
        if (section.id == *id) {
            return &section;
        }
    }
    return nullptr;
}

} // namespace

FittingsPicker NetworkWindowLogic::OpenFittingsPicker(int row) {
    const NetworkRow& opened = rows_.at(static_cast<std::size_t>(row));
    PickerSection section;
    section.inNetwork = true;
    const auto id = TryReadInteger(opened.texts[ColumnIndex(NetworkColumn::Id)]);
    if (const SectionResult* own = ResultOf(result_, id)) {
        section.own = StreamOfResult(*own);
        if (const SectionResult* downstream = ResultOf(result_, own->next)) {
            section.downstream = StreamOfResult(*downstream);
        }
    }
    FittingsPicker picker(section, {});
    for (const SectionFitting& fitting : SplitSectionFittings(opened.section.fittings).readable) {
        picker.AddListed(*fitting.kind, fitting.values, fitting.count);
    }
    // The typed remainder is one «Прочее»; a text that is no number gives nothing to start
    // from, and stays as it is unless the picker writes one.
    try {
        const std::string& kms = opened.texts[ColumnIndex(NetworkColumn::Kms)];
        const double typed = expressions_.Evaluate(kms, base_.decimalSeparator);
        if (typed != 0 && std::isfinite(typed)) {
            picker.AddListed(fittings::KindByCode(kOtherKind), {{"zeta", typed}}, 1);
        }
    } catch (const std::exception&) {
    }
    return picker;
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
    const NetworkRow& before = rows_[static_cast<std::size_t>(row)];
    NetworkRow after = before;
    std::vector<PickedFitting> others;
    std::vector<SectionFitting> listed;
    for (const PickedFitting& picked : picker.Rows()) {
        if (picked.kind->code == kOtherKind) {
            others.push_back(picked);
        } else {
            listed.push_back({picked.kind, picked.values, picked.count});
        }
    }
    // Entries this version cannot read were not in the picker: they stay in the file.
    after.section.fittings =
        SectionFittingsEntries(listed, SplitSectionFittings(before.section.fittings).unreadable);
    std::string& kms = after.texts[ColumnIndex(NetworkColumn::Kms)];
    const std::string written = FittingsPicker::KmsText(others, base_.decimalSeparator);
    // A remainder that is no number is kept for the user to mend unless «Прочее» replaces
    // it, and one of the same value keeps its typed form.
    if (Evaluates(kms) ? expressions_.Evaluate(kms, base_.decimalSeparator) !=
                             expressions_.Evaluate(written, base_.decimalSeparator)
                       : !others.empty()) {
        kms = written;
    }
    currentRow_ = row;
    if (after.texts == before.texts && after.section.fittings == before.section.fittings) {
        return;
    }
    Do({"местные сопротивления", RowsChange{row, {before}, {std::move(after)}}});
}

} // namespace flowsizer
