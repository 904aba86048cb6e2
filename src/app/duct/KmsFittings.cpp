// The window's side of the local-resistances picker.
#include "KmsFittings.h"

#include "Form.h"
#include "hydraulics/SizeText.h"
#include "platform/DecimalSeparators.h"

namespace flowsizer {
namespace {

constexpr EditId kKmsField = Ctl::KMSLe;

// A field that holds no number gives nothing to start from, not an error.
template <typename Read> double ValueOr0(Read&& read) {
    try {
        return read();
    } catch (const std::exception&) {
        return 0;
    }
}

PickerSection WindowSection(Form& form) {
    PickerSection section;
    section.flow = ValueOr0([&] { return form.Expression(Ctl::Qedit); });
    section.diameterMm = ValueOr0([&] {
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
        rows.push_back({&other, {{"zeta", current}}, 1, current});
    }
    return FittingsPicker(section, std::move(rows));
}

void KmsFittings::Accept(Form& form, const FittingsPicker& picker) {
    written_ = picker.KmsText(UserDecimalSeparator());
    rows_ = picker.Rows();
    form.WriteText(kKmsField, written_);
}

} // namespace flowsizer
