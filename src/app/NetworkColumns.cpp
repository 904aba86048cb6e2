// Captions and step names of the network table's columns.
#include "NetworkColumns.h"

#include <array>
#include <charconv>

namespace flowsizer {
namespace {

struct ColumnNames {
    std::string_view key;
    std::string_view caption;
};

constexpr std::array<ColumnNames, kNetworkColumns> kColumns = {{
    {"id", "№"},
    {"next", "След."},
    {"flow", "L, м³/ч"},
    {"length", "l, м"},
    {"shape", "Форма"},
    {"size", "Размер, мм"},
    {"material", "Материал"},
    {"kms", "ΣКМС"},
    {"pdop", "Pдоп, Па"},
    {"note", "Примечание"},
    {"F", "F, м²"},
    {"V", "V, м/с"},
    {"R", "R, Па/м"},
    {"Rl", "R·l, Па"},
    {"Pd", "Pd, Па"},
    {"Z", "Z, Па"},
    {"dP", "ΔP, Па"},
    {"sumdP", "ΣΔP, Па"},
    {"imbalance", "Невязка, %"},
    {"diaphragm", "Диафрагма"},
}};

} // namespace

std::string_view NetworkColumnCaption(int column) {
    return kColumns.at(static_cast<std::size_t>(column)).caption;
}

std::string_view NetworkColumnKey(int column) {
    return kColumns.at(static_cast<std::size_t>(column)).key;
}

std::optional<int> NetworkColumnOfKey(std::string_view key) {
    for (int column = 0; column < kNetworkColumns; ++column) {
        if (kColumns[static_cast<std::size_t>(column)].key == key) {
            return column;
        }
    }
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error == std::errc() && end == key.data() + key.size() && number >= 1 &&
        number <= kNetworkColumns) {
        return number - 1;
    }
    return std::nullopt;
}

} // namespace flowsizer
