// The columns of the network window's table: the section's inputs, then its results.
#pragma once

#include "network/ResultColumns.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

enum class NetworkColumn {
    Id,
    Next,
    Flow,
    Length,
    Shape,
    Size,
    Material,
    Kms,
    Pdop,
    Rise,
    Note,
    F,
    V,
    R,
    Rl,
    Pd,
    Z,
    DP,
    SumDP,
    Imbalance,
    Diaphragm,
    QActual, // shown in the mode «Фактические расходы»
    Deviation,
};

inline constexpr int kNetworkInputColumns = 11;
inline constexpr int kNetworkColumns = 23;

constexpr int ColumnIndex(NetworkColumn column) {
    return static_cast<int>(column);
}

constexpr bool IsInputColumn(int column) {
    return column >= 0 && column < kNetworkInputColumns;
}

// An input whose plain numbers are shown and typed with the user's decimal separator while
// the project keeps its own.
constexpr bool HoldsNumbers(int column) {
    switch (static_cast<NetworkColumn>(column)) {
    case NetworkColumn::Flow:
    case NetworkColumn::Length:
    case NetworkColumn::Size:
    case NetworkColumn::Kms:
    case NetworkColumn::Pdop:
    case NetworkColumn::Rise:
        return true;
    default:
        return false;
    }
}

std::string_view NetworkColumnCaption(int column);
// What the column holds, in a sentence, for its header's tooltip.
std::string_view NetworkColumnHint(int column);
// The result column of the network's sheet that a column shows; nullptr for the inputs and
// for the diaphragm, whose cell joins several.
const ResultColumn* NetworkResultColumn(int column);
// The column of its name in form steps (id, next, flow, length, shape, size, material, kms,
// pdop, rise, note, F, V, R, Rl, Pd, Z, dP, sumdP, imbalance, diaphragm, Qactual, deviation) or
// of its number from 1.
std::optional<int> NetworkColumnOfKey(std::string_view key);

// The captions of every column, the header of copied rows and exports.
std::vector<std::string> NetworkCaptionRow();
// True when `cells` are the captions of consecutive columns from `column` or from the first
// column on: a header that copied rows carry, which a paste leaves out.
bool IsNetworkCaptionRow(const std::vector<std::string>& cells, int column);

} // namespace flowsizer
