// The local-resistances picker behind «Местные сопротивления»: the kind being set up, the
// chosen list with each row's ζ on the section's velocity, their sum, and the ΣKMS text.
#pragma once

#include "fittings/FittingCatalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

struct PickedFitting {
    const fittings::FittingKind* kind = nullptr;
    fittings::ParameterValues values;
    int count = 1;
    double zeta = 0; // on the section's velocity, unrounded
};

// What the window tells the picker: its flow and its round size.
struct PickerSection {
    double flow = 0;       // m³/h; 0 when the window has none
    double diameterMm = 0; // 0 when the window has none
};

// The kind in the middle of the picker: ζ on its basis and on the section, or why not.
struct PickerEvaluation {
    std::optional<double> zeta;
    std::optional<double> zetaSection;
    std::string error;
};

class FittingsPicker {
public:
    FittingsPicker(PickerSection section, std::vector<PickedFitting> rows);

    // Selects a kind with its default parameters; a tee starts from the window's flow and
    // round size. Throws FittingError for an unknown code.
    void SelectKind(std::string_view code);
    const fittings::FittingKind& SelectedKind() const { return *selected_; }
    const fittings::ParameterValues& SelectedValues() const { return values_; }
    void SetParameter(const std::string& name, double value);
    // Leaves an optional parameter out.
    void ClearParameter(const std::string& name);
    PickerEvaluation Evaluate() const;

    // Adds the selected kind `count` times; throws FittingError when its ζ on the section
    // cannot be computed or the count is below 1.
    void AddSelected(int count);
    void RemoveRow(std::size_t row);
    void SetCount(std::size_t row, int count);
    const std::vector<PickedFitting>& Rows() const { return rows_; }

    // Σ count·ζ with each ζ rounded as the ΣKMS text writes it.
    double Sum() const;
    // The terms "count*ζ" ("ζ" for a count of 1) joined by their signs, each ζ rounded as
    // RoundedZeta does, with the given separator; "0" for an empty list.
    std::string KmsText(char separator) const;

    // "angle=90 rd=1", numbers with the given separator.
    static std::string ParametersText(const PickedFitting& row, char separator);

private:
    PickerSection section_;
    std::vector<PickedFitting> rows_;
    const fittings::FittingKind* selected_ = nullptr;
    fittings::ParameterValues values_;
};

// ζ rounded to the 3 decimals the ΣKMS text carries; below 0.0005, which that would write
// as 0, to 3 significant digits.
double RoundedZeta(double zeta);

} // namespace flowsizer
