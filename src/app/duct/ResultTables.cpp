// Tables of the window's results, read from its controls.
#include "ResultTables.h"

#include <string>

namespace flowsizer {
namespace {

constexpr GridId kGrid = Ctl::DuctSG;
constexpr int kGridColumns = 3;

struct FieldCaption {
    TextId field;
    const char* caption;
};

// Captions as the window's labels read, without their line-break hyphens.
constexpr FieldCaption kHeaterFields[] = {
    {Ctl::RashodteplotiLe, "Расход теплоты,[Вт]"},
    {Ctl::TVodiVhodLe, "Температура воды, гор.,[°C]"},
    {Ctl::TVodiVihodLe, "Температура воды, обр.,[°C]"},
    {Ctl::RashodVodiLe, "Расход воды,[л/с]"},
    {Ctl::VOgrVodiLe, "Макс. скорость воды,[м/с]"},
    {Ctl::DtrubiCb, "Ду,[мм]"},
    {Ctl::VVodiLe, "Скорость воды,[м/с]"},
};

constexpr FieldCaption kSupplyAirFields[] = {
    {Ctl::TeploEdit, "Избыточная теплота,[Вт]"},
    {Ctl::VlagaEdit, "Избыточная влага,[г/ч]"},
    {Ctl::tUdEdit, "Удаляемый воздух: температура,[°C]"},
    {Ctl::PhiEdit, "Удаляемый воздух: относительная влажность,[%]"},
    {Ctl::OutTEdit, "Приточный воздух: температура,[°C]"},
    {Ctl::OutPhiEdit, "Приточный воздух: относительная влажность,[%]"},
    {Ctl::RashPritVozdEdit, "Расход приточного воздуха,[м3/ч]"},
};

template <std::size_t N>
void AddFields(ReportTable& table, const Controls& controls, const FieldCaption (&fields)[N]) {
    for (const FieldCaption& field : fields) {
        table.rows.push_back({field.caption, controls.Text(field.field)});
    }
}

} // namespace

std::string SelectedItemText(const Controls& controls, RadioGroupId group) {
    const int index = controls.ItemIndex(group);
    const auto items = controls.Items(group);
    return index >= 0 && index < static_cast<int>(items.size())
               ? items[static_cast<std::size_t>(index)]
               : std::string();
}

ReportTable ResultsGridTable(const Controls& controls, const GridCells& selected) {
    // The fixed captions cannot be selected on their own: they come with the values.
    GridCells values;
    std::set<int> rows;
    std::set<int> columns;
    for (const auto& [row, column] : selected) {
        if (row > 0 && column > 0) {
            values.insert({row, column});
            rows.insert(row);
            columns.insert(column);
        }
    }
    if (values.empty()) {
        for (int row = 1; row < controls.RowCount(kGrid); ++row) {
            rows.insert(row);
        }
        for (int column = 1; column < kGridColumns; ++column) {
            columns.insert(column);
        }
    }

    ReportTable table;
    table.title = "Результаты расчета";
    table.header.push_back(controls.Cell(kGrid, 0, 0));
    for (const int column : columns) {
        table.header.push_back(controls.Cell(kGrid, 0, column));
    }
    for (const int row : rows) {
        std::vector<std::string> line{controls.Cell(kGrid, row, 0)};
        for (const int column : columns) {
            const bool shown = values.empty() || values.contains({row, column});
            line.push_back(shown ? controls.Cell(kGrid, row, column) : std::string());
        }
        table.rows.push_back(std::move(line));
    }
    return table;
}

ReportTable HeaterTable(const Controls& controls) {
    ReportTable table{"Узел обвязки", {"Параметр", "Значение"}, {}};
    AddFields(table, controls, kHeaterFields);
    return table;
}

ReportTable SupplyAirTable(const Controls& controls) {
    ReportTable table{"Расчет приточного воздуха", {"Параметр", "Значение"}, {}};
    table.rows.push_back({"Ассимиляция", SelectedItemText(controls, Ctl::VidRasschetaRg)});
    table.rows.push_back({"Вид теплоты", SelectedItemText(controls, Ctl::kindOfTeploRg)});
    AddFields(table, controls, kSupplyAirFields);
    return table;
}

std::vector<ReportTable> ResultTables(const Controls& controls) {
    return {ResultsGridTable(controls), HeaterTable(controls), SupplyAirTable(controls)};
}

} // namespace flowsizer
