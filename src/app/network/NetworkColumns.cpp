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
    std::string_view hint;     // the header's tooltip
};

constexpr std::array<ColumnNames, kNetworkColumns> kColumns = {{
    {"id", "№", {}, "Номер участка (целое число, единственное в сети)"},
    {"next",
     "След.",
     {},
     "Следующий участок: тот, в который уходит воздух этого участка (к вентилятору или "
     "выпуску); у корня сети пусто"},
    {"flow",
     "L, м³/ч",
     {},
     "Расход воздуха, м³/ч (число или выражение); у магистрального участка можно оставить "
     "пустым: он сложится из расходов впадающих участков"},
    {"length", "l, м", {}, "Длина участка, м (число или выражение)"},
    {"shape", "Форма", {}, "Форма сечения: круглое или прямоугольное"},
    {"size",
     "Размер, мм",
     {},
     "Диаметр или ширина×высота, мм; «авто» — подобрать по каталогу, скорости и удельным "
     "потерям проекта"},
    {"material", "Материал", {}, "Материал стенок: от него зависит шероховатость Δ"},
    {"kms",
     "ΣКМС",
     {},
     "Сумма коэффициентов местных сопротивлений участка (число или выражение); F4 открывает "
     "подбор местных сопротивлений"},
    {"pdop", "Pдоп, Па", {}, "Дополнительные потери давления, Па: решётка, клапан, фильтр и т. п."},
    {"rise",
     "Δh, м",
     {},
     "Высота, на которую поднимается воздух по участку, м (опускание — минус): из подъёмов "
     "складывается высота пути при проверке естественной тяги"},
    {"note", "Примечание", {}, "Текст для себя и для расчётной записки"},
    {"F", {}, "F", "Площадь сечения, м²"},
    {"V", {}, "V", "Скорость воздуха, м/с"},
    {"R", {}, "R", "Удельные потери давления на трение, Па/м"},
    {"Rl", {}, "Rl", "Потери давления на трение по длине участка R·l, Па"},
    {"Pd", {}, "Pd", "Динамическое давление ρV²/2, Па"},
    {"Z", {}, "Z", "Потери давления в местных сопротивлениях ΣКМС·Pd, Па"},
    {"dP", {}, "dP", "Потери давления участка R·l + Z + Pдоп, Па"},
    {"sumdP",
     {},
     "crit",
     "Потери давления от начала пути до конца участка (нарастающим итогом), Па"},
    {"imbalance",
     {},
     "imbalance",
     "Невязка ответвления с параллельным путём основного направления, %"},
    {"diaphragm",
     "Диафрагма",
     {},
     "Диафрагма, гасящая избыток давления ответвления: размер отверстия и её ζ"},
    {"Qactual",
     {},
     "Qactual",
     "Фактический расход воздуха в построенной сети (режим «Фактические расходы»), м³/ч"},
    {"deviation", {}, "deviation", "Отклонение фактического расхода от проектного, %"},
}};

const ColumnNames& Names(int column) {
    return kColumns.at(static_cast<std::size_t>(column));
}

} // namespace

std::string_view NetworkColumnCaption(int column) {
    const ResultColumn* result = NetworkResultColumn(column);
    return result ? result->caption : Names(column).caption;
}

std::string_view NetworkColumnHint(int column) {
    return Names(column).hint;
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
