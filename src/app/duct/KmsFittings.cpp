// The window's side of the local-resistances picker.
#include "KmsFittings.h"

#include "Form.h"
#include "hydraulics/SizeText.h"
#include "platform/DecimalSeparators.h"

#include <cmath>
#include <optional>

namespace flowsizer {
namespace {

constexpr EditId kKmsField = Ctl::KMSLe;

// A field that holds no finite number gives nothing to start from, not an error.
template <typename Read> std::optional<double> FiniteValue(Read&& read) {
    try {
        const double value = read();
        return std::isfinite(value) ? std::optional(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <typename Read> double ValueOr0(Read&& read) {
    return FiniteValue(read).value_or(0);
}

PickerSection WindowSection(Form& form) {
    PickerSection section;
    section.own.flow = ValueOr0([&] { return form.Expression(Ctl::Qedit); });
    section.own.diameterMm = ValueOr0([&] {
        return ParseDiameterText(form.Text(Ctl::DEdit), form.Millimetres()).value_or(0) * 1000;
    });
    return section;
}

} // namespace

FittingsPicker KmsFittings::Open(Form& form) {
    const PickerSection section = WindowSection(form);
    if (!written_.empty() && form.Text(kKmsField) == written_) {
        return FittingsPicker(section, rows_);
    }
    std::vector<PickedFitting> rows;
    const double current = ValueOr0([&] { return form.Expression(kKmsField); });
    if (current != 0) {
        const fittings::FittingKind& other = fittings::KindByCode("custom");
        rows.push_back({&other, {{"zeta", current}}, 1, current, {{"zeta", current}}});
    }
    return FittingsPicker(section, std::move(rows));
}

void KmsFittings::Accept(Form& form, const FittingsPicker& picker) {
    // The picker opened empty on a text that is no number: an empty list keeps that text
    // for the user to mend, instead of replacing it with 0.
    if (picker.Rows().empty() && !FiniteValue([&] { return form.Expression(kKmsField); })) {
        return;
    }
    written_ = picker.KmsText(UserDecimalSeparator());
    rows_ = picker.Rows();
    form.WriteText(kKmsField, written_);
}

} // namespace flowsizer
