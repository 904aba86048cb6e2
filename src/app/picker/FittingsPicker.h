// The local-resistances picker behind «Местные сопротивления»: the kind being set up, the
// chosen list with each row's ζ on the section's velocity, their sum, and the ΣKMS text.
#pragma once

#include "fittings/FittingCatalogue.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

struct PickedFitting {
    const fittings::FittingKind* kind = nullptr;
    // As set: in a network a tee leaves out the flows and diameters the network gives.
    fittings::ParameterValues values;
    int count = 1;
    // On the section's velocity, unrounded; none for a listed fitting whose ζ cannot be
    // computed now (its section is not calculated).
    std::optional<double> zeta;
    // As ζ was computed: a tee's flows and diameters from the network.
    fittings::ParameterValues used;
};

// A flow and the round size it runs in (a rectangle as the circle of its area).
struct PickerStream {
    double flow = 0;       // m³/h; 0 when the window has none
    double diameterMm = 0; // 0 when the window has none
};

// What the window tells the picker: the section's flow and size and, in a network, the
// section downstream where a tee's flows meet (none for the last section or one not
// calculated). In a network a tee's flows and diameters are the network's unless typed.
struct PickerSection {
    PickerStream own;
    bool inNetwork = false;
    std::optional<PickerStream> downstream;
};

// A fitting's ζ on its basis and on the section, the parameters it was computed with, or
// why not.
struct PickerEvaluation {
    std::optional<double> zeta;
    std::optional<double> zetaSection;
    fittings::ParameterValues used;
    std::string error;
    // A typed tee flow or diameter that the network's replaced, one sentence each.
    std::vector<std::string> warnings;
};

class FittingsPicker {
public:
    FittingsPicker(PickerSection section, std::vector<PickedFitting> rows);

    // Selects a kind with its default parameters. Outside a network a tee starts from the
    // window's flow and round size; in one it leaves them to the network. Throws
    // FittingError for an unknown code.
    void SelectKind(std::string_view code);
    const fittings::FittingKind& SelectedKind() const { return *selected_; }
    const fittings::ParameterValues& SelectedValues() const { return values_; }
    void SetParameter(const std::string& name, double value);
    // Leaves an optional parameter out, or a tee's flow or diameter to the network.
    void ClearParameter(const std::string& name);
    PickerEvaluation Evaluate() const;
    // True when the network gives this parameter of the selected kind while it is not typed.
    bool FromNetwork(std::string_view name) const;

    // Adds the selected kind `count` times; throws FittingError when its ζ on the section
    // cannot be computed or the count is below 1.
    void AddSelected(int count);
    // Adds a fitting listed before, whatever its ζ now.
    void AddListed(const fittings::FittingKind& kind, fittings::ParameterValues values, int count);
    void RemoveRow(std::size_t row);
    void SetCount(std::size_t row, int count);
    const std::vector<PickedFitting>& Rows() const { return rows_; }

    // Σ count·ζ with each ζ rounded as the ΣKMS text writes it.
    double Sum() const;
    // The terms "count*ζ" ("ζ" for a count of 1) joined by their signs, each ζ rounded as
    // RoundedZeta does, with the given separator; "0" for an empty list.
    std::string KmsText(char separator) const;
    static std::string KmsText(std::span<const PickedFitting> rows, char separator);

    // A row's parameters in words, one each, those the network gives marked «по сети».
    std::vector<std::string> RowParameters(std::size_t row, char separator) const;
    // A row as the list shows it: kind, its parameters joined by "; ", count, ζ and count·ζ
    // («—» for a ζ that cannot be computed now).
    std::array<std::string, 5> RowTexts(std::size_t row, char separator) const;

private:
    PickerEvaluation EvaluateFitting(const fittings::FittingKind& kind,
                                     const fittings::ParameterValues& values) const;

    PickerSection section_;
    std::vector<PickedFitting> rows_;
    const fittings::FittingKind* selected_ = nullptr;
    fittings::ParameterValues values_;
};

} // namespace flowsizer
