// The main window's calculation note, built from its fields.
#include "DuctNote.h"

#include "NoteFields.h"
#include "ResultTables.h"

#include "auxcalc/HeaterPiping.h"
#include "auxcalc/SupplyAirFlow.h"
#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctLosses.h"
#include "hydraulics/DuctResults.h"
#include "hydraulics/SizeText.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"
#include "report/NoteFormulas.h"

#include <array>
#include <optional>

namespace flowsizer {
namespace {

constexpr GridId kGrid = Ctl::DuctSG;
const std::vector<std::string> kInputHeader = {"Параметр", "Введено", "Значение"};

struct AirState {
    FieldReading inside;
    FieldReading pressure;
    FieldReading outside;
    FieldReading insideDensity;
    FieldReading outsideDensity;
};

FieldReading Density(const FieldReading& temperature, const FieldReading& pressure) {
    if (!temperature.value || !pressure.value) {
        return {{}, std::nullopt, "не задана температура или давление"};
    }
    return Rounded(AirDensity(*temperature.value, *pressure.value), 4);
}

AirState ReadAirState(Form& form) {
    AirState air{ReadNumberField(form, Ctl::tEdit),
                 ReadNumberField(form, Ctl::PBarEdit),
                 ReadNumberField(form, Ctl::OutTempLe),
                 {},
                 {}};
    air.insideDensity = Density(air.inside, air.pressure);
    air.outsideDensity = Density(air.outside, air.pressure);
    return air;
}

void AddAirState(NoteDocument& note, const AirState& air) {
    note.AddHeading("1. Параметры воздуха");
    note.AddTable({"",
                   kInputHeader,
                   {InputRow("Температура внутреннего воздуха t,[°C]", air.inside),
                    InputRow("Барометрическое давление p,[гПа]", air.pressure),
                    InputRow("Температура наружного воздуха tн,[°C]", air.outside),
                    ResultRow("Плотность внутреннего воздуха ρ,[кг/м3]", air.insideDensity),
                    ResultRow("Плотность наружного воздуха ρн,[кг/м3]", air.outsideDensity)}});
}

struct DuctInputs {
    FieldReading flow;
    FieldReading litres;
    FieldReading length;
    FieldReading sumKms;
    FieldReading pdop;
    FieldReading sheet;
    FieldReading coating;
};

DuctInputs ReadDuctInputs(Form& form) {
    return {ReadExpressionField(form, Ctl::Qedit),  ReadExpressionField(form, Ctl::LEdit),
            ReadExpressionField(form, Ctl::LLe),    ReadExpressionField(form, Ctl::KMSLe),
            ReadExpressionField(form, Ctl::PdopLe), ReadThicknessField(form, Ctl::DeltaLe),
            ReadThicknessField(form, Ctl::PokrLe)};
}

std::string SizeUnit(const Form& form) {
    return form.Millimetres() ? "мм" : "м";
}

void AddInputs(NoteDocument& note, Form& form, const DuctInputs& in) {
    const std::string unit = SizeUnit(form);
    note.AddHeading("2. Исходные данные");
    note.AddTable(
        {"",
         kInputHeader,
         {InputRow("Расход воздуха Q,[м3/ч]", in.flow),
          InputRow("Расход воздуха,[л/с]", in.litres),
          InputRow("Длина участка L,[м]", in.length),
          InputRow("Сумма коэффициентов местных сопротивлений ΣКМС", in.sumKms),
          InputRow("Дополнительное давление Pдоп,[Па]", in.pdop),
          InputRow("Толщина металла δ,[мм]", in.sheet),
          InputRow("Толщина покрытия s,[мм]", in.coating),
          {"Размер прямоугольного воздуховода AxB,[" + unit + "]", form.Text(Ctl::DuctCb), ""},
          {"Материал прямоугольного воздуховода", form.Text(Ctl::MaterialCb), ""},
          {"Диаметр круглого воздуховода D,[" + unit + "]", form.Text(Ctl::DEdit), ""},
          {"Материал круглого воздуховода", form.Text(Ctl::MaterialDCb), ""}}});
}

void AddFormulas(NoteDocument& note) {
    note.AddHeading("3. Расчётные формулы");
    for (const std::string& formula : DuctFormulas()) {
        note.AddFormula(formula);
    }
}

void AddSelection(NoteDocument& note, Form& form) {
    note.AddHeading("4. Подбор размера");
    const int method = form.ItemIndex(Ctl::MetodPodboraRg);
    const int search = form.ItemIndex(Ctl::ZakrepitRazmerRg);
    ReportTable table{"", kInputHeader, {}};
    table.rows.push_back(
        {"Метод подбора", SelectedItemText(form.Widgets(), Ctl::MetodPodboraRg), ""});
    table.rows.push_back(
        method == 0
            ? InputRow("Максимальная скорость Vmax,[м/с]", ReadNumberField(form, Ctl::VEdit))
            : InputRow("Располагаемое давление ΔP,[Па]", ReadNumberField(form, Ctl::NaporLe)));
    table.rows.push_back({"Типоразмер", SelectedItemText(form.Widgets(), Ctl::TiporazmerRg), ""});
    table.rows.push_back(
        {"Метод поиска", SelectedItemText(form.Widgets(), Ctl::ZakrepitRazmerRg), ""});
    if (search > 0) {
        table.rows.push_back(InputRow("Шаг,[мм]", ReadNumberField(form, Ctl::ShagLe)));
    }
    const std::string unit = SizeUnit(form);
    table.rows.push_back(
        {"Принятый прямоугольный размер,[" + unit + "]", form.Text(Ctl::DuctCb), ""});
    table.rows.push_back({"Принятый диаметр,[" + unit + "]", form.Text(Ctl::DEdit), ""});
    note.AddTable(std::move(table));
}

// The ten cell texts of one results column, or the reason it has none.
struct Column {
    std::optional<std::array<std::string, 10>> cells;
    std::string reason;
    bool error = true; // false when the size is simply not given
};

// A column whose size is not given: no values, and no error either.
class SizeNotGiven : public Exception {
    using Exception::Exception;
};

// Rounds every value as the grid does; a fault that the formulas left behind gives the
// column its error instead of values.
template <typename Compute>
Column ComputeColumn(const std::array<int, 10>& decimals, Compute&& compute) {
    try {
        ClearFloatFaults();
        const std::array<double, 10> values = compute().Rows();
        std::array<std::string, 10> cells;
        for (std::size_t row = 0; row < cells.size(); ++row) {
            cells[row] = FormatGeneral(RoundDecimals(values[row], decimals[row]));
        }
        return {cells, {}};
    } catch (const SizeNotGiven& absent) {
        return {std::nullopt, absent.what(), false};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

std::string CellText(const Column& column, std::size_t row) {
    return column.cells ? (*column.cells)[row] : "—";
}

void AddColumnReason(NoteDocument& note, const std::string& what, const Column& column) {
    if (column.cells) {
        return;
    }
    const std::string text = what + ": " + column.reason;
    if (column.error) {
        note.AddError(text);
    } else {
        note.AddParagraph(text);
    }
}

void AddResults(NoteDocument& note, Form& form, const AirState& air, const DuctInputs& in) {
    note.AddHeading("5. Результаты расчёта");
    const auto error = FirstError({{"Расход воздуха", &in.flow},
                                   {"Температура внутреннего воздуха", &air.inside},
                                   {"Барометрическое давление", &air.pressure},
                                   {"Длина участка", &in.length},
                                   {"Сумма КМС", &in.sumKms},
                                   {"Дополнительное давление", &in.pdop},
                                   {"Толщина металла", &in.sheet},
                                   {"Толщина покрытия", &in.coating}});
    if (error) {
        note.AddError("Результаты не рассчитаны: " + *error);
        return;
    }
    if (!(*in.flow.value > 0)) {
        note.AddParagraph("Расход воздуха не больше нуля: результаты не рассчитываются.");
        return;
    }
    DuctRun run;
    run.Q = *in.flow.value;
    run.Length = *in.length.value;
    run.SumKms = *in.sumKms.value;
    run.Pdop = *in.pdop.value;
    run.SheetThickness = *in.sheet.value / 1000;
    run.CoatingThickness = *in.coating.value / 1000;
    run.Density = AirDensity(*air.inside.value, *air.pressure.value);

    const bool millimetres = form.Millimetres();
    const Column rectangle = ComputeColumn(kRectangularColumnDecimals, [&]() -> TDuctResults {
        const DuctSides sides = ParseSizeText(form.Text(Ctl::DuctCb), millimetres);
        if (!(sides.A > 0 && sides.B > 0)) {
            throw SizeNotGiven("размер не задан");
        }
        return RectangularDuctResults(sides.A, sides.B,
                                      DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialCb)), run);
    });
    const Column round = ComputeColumn(kRoundColumnDecimals, [&]() -> TDuctResults {
        const auto diameter = ParseDiameterText(form.Text(Ctl::DEdit), millimetres);
        if (!diameter) {
            throw SizeNotGiven("диаметр не задан");
        }
        return RoundDuctResults(*diameter, DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialDCb)),
                                run);
    });

    const Controls& grid = form.Widgets();
    ReportTable table{
        "", {grid.Cell(kGrid, 0, 0), grid.Cell(kGrid, 0, 1), grid.Cell(kGrid, 0, 2)}, {}};
    for (std::size_t row = 0; row < 10; ++row) {
        table.rows.push_back({grid.Cell(kGrid, static_cast<int>(row) + 1, 0),
                              CellText(rectangle, row), CellText(round, row)});
    }
    note.AddTable(std::move(table));
    AddColumnReason(note, "Прямоугольный воздуховод «" + form.Text(Ctl::DuctCb) + "»", rectangle);
    AddColumnReason(note, "Круглый воздуховод «" + form.Text(Ctl::DEdit) + "»", round);
}

void AddGravitational(NoteDocument& note, Form& form, const AirState& air) {
    note.AddHeading("6. Гравитационное давление");
    const int direction = form.ItemIndex(Ctl::RaznVis_GravDavl);
    ReportTable table{"", kInputHeader, {}};
    table.rows.push_back(
        {"Направление расчёта", SelectedItemText(form.Widgets(), Ctl::RaznVis_GravDavl), ""});
    const bool densities = air.insideDensity.value && air.outsideDensity.value;
    const double inside = densities ? AirDensity(*air.inside.value, *air.pressure.value) : 0;
    const double outside = densities ? AirDensity(*air.outside.value, *air.pressure.value) : 0;
    const auto computed = [&](const FieldReading& given, auto formula) {
        if (!given.value || !densities) {
            return FieldReading{{}, std::nullopt, "не хватает исходных данных"};
        }
        return Rounded(formula(*given.value), 3);
    };
    if (direction == 0) {
        const FieldReading height = ReadNumberField(form, Ctl::RaznHEdit);
        table.rows.push_back(InputRow("Разность высот H,[м]", height));
        table.rows.push_back(ResultRow(
            "Гравитационное давление ΔPгр,[Па]",
            computed(height, [&](double h) { return GravitationalPressure(h, outside, inside); })));
    } else if (direction == 1) {
        const FieldReading pressure = ReadNumberField(form, Ctl::NaporLe);
        table.rows.push_back(InputRow("Гравитационное давление ΔPгр,[Па]", pressure));
        table.rows.push_back(ResultRow("Разность высот H,[м]", computed(pressure, [&](double p) {
                                           return HeightDifference(p, outside, inside);
                                       })));
    }
    note.AddTable(std::move(table));
}

void AddHeater(NoteDocument& note, Form& form, const AirState& air, const DuctInputs& in) {
    note.AddHeading("7. Узел обвязки калорифера");
    const FieldReading supply = ReadNumberField(form, Ctl::TVodiVhodLe);
    const FieldReading back = ReadNumberField(form, Ctl::TVodiVihodLe);
    const FieldReading maxVelocity = ReadNumberField(form, Ctl::VOgrVodiLe);
    ReportTable table{"",
                      kInputHeader,
                      {InputRow("Температура воды, гор.,[°C]", supply),
                       InputRow("Температура воды, обр.,[°C]", back),
                       InputRow("Макс. скорость воды,[м/с]", maxVelocity)}};
    const auto error = FirstError({{"Расход воздуха", &in.flow},
                                   {"Температура внутреннего воздуха", &air.inside},
                                   {"Температура наружного воздуха", &air.outside},
                                   {"Барометрическое давление", &air.pressure},
                                   {"Температура воды, гор.", &supply},
                                   {"Температура воды, обр.", &back},
                                   {"Макс. скорость воды", &maxVelocity}});
    if (error) {
        note.AddTable(std::move(table));
        note.AddError("Узел обвязки не рассчитан: " + *error);
        return;
    }
    ClearFloatFaults();
    const double density = AirDensity(*air.inside.value, *air.pressure.value);
    const FieldReading heat =
        Rounded(HeatFlow(*in.flow.value, density, *air.inside.value, *air.outside.value), 3);
    FieldReading water{{}, std::nullopt, "не рассчитан расход теплоты"};
    if (heat.value) {
        water = Rounded(WaterFlow(*heat.value, *supply.value, *back.value), 7);
    }
    table.rows.push_back(ResultRow("Расход теплоты,[Вт]", heat));
    if (!water.value) {
        table.rows.push_back(ResultRow("Расход воды,[л/с]", water));
        note.AddTable(std::move(table));
        return;
    }
    const double litres = *water.value * 1000;
    const int bore = SelectBore(RequiredBore(litres, *maxVelocity.value));
    table.rows.push_back(ResultRow("Расход воды,[л/с]", {{}, litres, {}}));
    table.rows.push_back(ResultRow("Ду,[мм]", {{}, static_cast<double>(bore), {}}));
    table.rows.push_back(ResultRow("Скорость воды,[м/с]", Rounded(WaterVelocity(litres, bore), 3)));
    note.AddTable(std::move(table));
}

std::optional<double> SupplyAirFlowOf(const std::array<double, 5>& state, int surplus, int heatKind,
                                      double heat, double moisture) {
    const auto [pressure, removedT, removedPhi, supplyT, supplyPhi] = state;
    const MoistAir removed = MoistAirState(removedT, removedPhi, pressure);
    const MoistAir supplied = MoistAirState(supplyT, supplyPhi, pressure);
    if (surplus == 0 && heatKind == 0) {
        return SensibleHeatAirFlow(heat, removedT, supplyT);
    }
    if (surplus == 0 && heatKind == 1) {
        return TotalHeatAirFlow(heat, removed.Enthalpy, supplied.Enthalpy);
    }
    if (surplus == 1) {
        return MoistureAirFlow(moisture, removed.MoistureContent, supplied.MoistureContent);
    }
    return std::nullopt;
}

void AddSupplyAir(NoteDocument& note, Form& form, const AirState& air, int number) {
    note.AddHeading(std::to_string(number) + ". Расчёт приточного воздуха");
    const int surplus = form.ItemIndex(Ctl::VidRasschetaRg);
    const int heatKind = form.ItemIndex(Ctl::kindOfTeploRg);
    const FieldReading removedT = ReadNumberField(form, Ctl::tUdEdit);
    const FieldReading removedPhi = ReadNumberField(form, Ctl::PhiEdit);
    const FieldReading supplyT = ReadNumberField(form, Ctl::OutTEdit);
    const FieldReading supplyPhi = ReadNumberField(form, Ctl::OutPhiEdit);
    const FieldReading surplusValue = surplus == 1 ? ReadNumberField(form, Ctl::VlagaEdit)
                                                   : ReadNumberField(form, Ctl::TeploEdit);
    ReportTable table{"", kInputHeader, {}};
    table.rows.push_back(
        {"Ассимиляция", SelectedItemText(form.Widgets(), Ctl::VidRasschetaRg), ""});
    if (surplus == 0) {
        table.rows.push_back(
            {"Вид теплоты", SelectedItemText(form.Widgets(), Ctl::kindOfTeploRg), ""});
    }
    table.rows.push_back(InputRow(
        surplus == 1 ? "Избыточная влага W,[г/ч]" : "Избыточная теплота Q,[Вт]", surplusValue));
    table.rows.push_back(InputRow("Удаляемый воздух: температура,[°C]", removedT));
    table.rows.push_back(InputRow("Удаляемый воздух: относительная влажность,[%]", removedPhi));
    table.rows.push_back(InputRow("Приточный воздух: температура,[°C]", supplyT));
    table.rows.push_back(InputRow("Приточный воздух: относительная влажность,[%]", supplyPhi));
    const auto error = FirstError({{"Барометрическое давление", &air.pressure},
                                   {"Удаляемый воздух: температура", &removedT},
                                   {"Удаляемый воздух: относительная влажность", &removedPhi},
                                   {"Приточный воздух: температура", &supplyT},
                                   {"Приточный воздух: относительная влажность", &supplyPhi},
                                   {"Избыточная теплота или влага", &surplusValue}});
    if (error) {
        note.AddTable(std::move(table));
        note.AddError("Расход приточного воздуха не рассчитан: " + *error);
        return;
    }
    const auto flow = SupplyAirFlowOf({100 * *air.pressure.value, *removedT.value,
                                       *removedPhi.value, *supplyT.value, *supplyPhi.value},
                                      surplus, heatKind, *surplusValue.value, *surplusValue.value);
    if (flow) {
        table.rows.push_back(ResultRow("Расход приточного воздуха L,[м3/ч]", {{}, *flow, {}}));
    }
    note.AddTable(std::move(table));
}

} // namespace

NoteDocument DuctNote(Form& form, std::string date) {
    NoteDocument note;
    note.title = "Расчётная записка";
    note.subtitle = "Подбор сечения воздуховода";
    note.date = std::move(date);

    const AirState air = ReadAirState(form);
    const DuctInputs inputs = ReadDuctInputs(form);
    AddAirState(note, air);
    AddInputs(note, form, inputs);
    AddFormulas(note);
    AddSelection(note, form);
    AddResults(note, form, air, inputs);
    AddGravitational(note, form, air);
    int next = 7;
    // The auxiliary calculations appear once they hold a result.
    if (!form.Text(Ctl::RashodteplotiLe).empty()) {
        AddHeater(note, form, air, inputs);
        ++next;
    }
    const std::string supplyAir = form.Text(Ctl::RashPritVozdEdit);
    if (!supplyAir.empty() && supplyAir != "0") {
        AddSupplyAir(note, form, air, next);
    }
    return note;
}

} // namespace flowsizer
