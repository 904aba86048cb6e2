// Captions and step names of the network table's columns.
#include "NetworkColumns.h"

#include <array>
#include <charconv>

namespace flowsizer {
namespace {

struct ColumnNames {
    std::string_view key;
    std::string_view caption;  // of an input column and of the diaphragm's
    std::string_view sheetKey; // of a result column: its caption and rounding come from there
};

constexpr std::array<ColumnNames, kNetworkColumns> kColumns = {{
    {"id", "№", {}},
    {"next", "След.", {}},
    {"flow", "L, м³/ч", {}},
    {"length", "l, м", {}},
    {"shape", "Форма", {}},
    {"size", "Размер, мм", {}},
    {"material", "Материал", {}},
    {"kms", "ΣКМС", {}},
    {"pdop", "Pдоп, Па", {}},
    {"rise", "Δh, м", {}},
    {"note", "Примечание", {}},
    {"F", {}, "F"},
    {"V", {}, "V"},
    {"R", {}, "R"},
    {"Rl", {}, "Rl"},
    {"Pd", {}, "Pd"},
    {"Z", {}, "Z"},
    {"dP", {}, "dP"},
    {"sumdP", {}, "crit"},
    {"imbalance", {}, "imbalance"},
    {"diaphragm", "Диафрагма", {}},
    {"Qactual", {}, "Qactual"},
    {"deviation", {}, "deviation"},
}};

const ColumnNames& Names(int column) {
    return kColumns.at(static_cast<std::size_t>(column));
}

} // namespace

std::string_view NetworkColumnCaption(int column) {
    const ResultColumn* result = NetworkResultColumn(column);
    return result ? result->caption : Names(column).caption;
}

const ResultColumn* NetworkResultColumn(int column) {
    // Looked up once: every cell of every recalculation asks.
    static const std::array<const ResultColumn*, kNetworkColumns> sheet = [] {
        std::array<const ResultColumn*, kNetworkColumns> found{};
        for (std::size_t c = 0; c < found.size(); ++c) {
            const std::string_view key = kColumns[c].sheetKey;
            found[c] = key.empty() ? nullptr : &ResultColumnOf(key);
        }
        return found;
    }();
    return sheet.at(static_cast<std::size_t>(column));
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

std::vector<std::string> NetworkCaptionRow() {
    std::vector<std::string> captions;
    for (int column = 0; column < kNetworkColumns; ++column) {
        captions.emplace_back(NetworkColumnCaption(column));
    }
    return captions;
}

bool IsNetworkCaptionRow(const std::vector<std::string>& cells, int column) {
    const auto captionsFrom = [&cells](int first) {
        if (cells.empty() || first + static_cast<int>(cells.size()) > kNetworkColumns) {
            return false;
        }
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (cells[j] != NetworkColumnCaption(first + static_cast<int>(j))) {
                return false;
            }
        }
        return true;
    };
    return captionsFrom(column) || captionsFrom(0);
}

} // namespace flowsizer
