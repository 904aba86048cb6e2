// The recalculation on every change of an input: the two air-flow fields, both columns
// of the results grid, the gravitational pressure or height, the heater piping unit.
#include "Handlers.h"
#include "HeaterUnit.h"

#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctLosses.h"
#include "hydraulics/DuctMaterials.h"
#include "hydraulics/DuctResults.h"
#include "hydraulics/SizeText.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <array>
#include <optional>
#include <string>

namespace flowsizer {
namespace {

constexpr GridId kGrid = Ctl::DuctSG;
constexpr int kRectangularColumn = 1;
constexpr int kRoundColumn = 2;
constexpr int kFromHeight = 0;
constexpr int kFromPressure = 1;

std::string Rounded(double value, int decimals) {
    return FormatGeneral(RoundDecimals(value, decimals));
}

// Rows 1 to 9; the free area in row 10 keeps its text.
void EmptyColumn(Form& form, int column) {
    for (int row = 1; row <= 9; ++row) {
        form.Widgets().SetCell(kGrid, row, column, "");
    }
}

// Each value is rounded just before its cell is written, so a fault that the column's
// formulas left behind stops the run at the column's first cell.
void WriteColumn(Form& form, int column, const TDuctResults& results,
                 const std::array<int, 10>& decimals) {
    const std::array<double, 10> rows = results.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        form.Widgets().SetCell(kGrid, static_cast<int>(i) + 1, column,
                               Rounded(rows[i], decimals[i]));
    }
}

// The field the user is editing has the focus; only the other one is written.
void PairFlows(Form& form) {
    if (form.Widgets().HasFocus(Ctl::LEdit)) {
        const double litresPerSecond = form.Expression(Ctl::LEdit);
        form.WriteText(Ctl::Qedit, Rounded(FlowFromLitresPerSecond(litresPerSecond), 3));
    }
    if (form.Widgets().HasFocus(Ctl::Qedit)) {
        const double flow = form.Expression(Ctl::Qedit);
        form.WriteText(Ctl::LEdit, Rounded(LitresPerSecondFromFlow(flow), 3));
    }
}

void FillWhenEmpty(Form& form, EditId field) {
    if (form.Text(field).empty()) {
        form.WriteText(field, "0");
    }
}

// A thickness in mm as metres; while "0." or "0," is being typed it counts as none.
double Thickness(const Form& form, EditId field) {
    const std::string text = form.Text(field);
    if (text.empty() || text == "0." || text == "0,") {
        return 0;
    }
    return form.Number(field) / 1000;
}

void WriteGravitationalStep(Form& form, double insideDensity, double outsideDensity) {
    const int direction = form.ItemIndex(Ctl::RaznVis_GravDavl);
    if (direction == kFromHeight) {
        const double height = form.Number(Ctl::RaznHEdit);
        form.WriteText(Ctl::NaporLe,
                       Rounded(GravitationalPressure(height, outsideDensity, insideDensity), 3));
    } else if (direction == kFromPressure) {
        const double pressure = form.Number(Ctl::NaporLe);
        form.WriteText(Ctl::RaznHEdit,
                       Rounded(HeightDifference(pressure, outsideDensity, insideDensity), 3));
    }
}

// Every step reads its inputs, computes, then rounds and writes value by value: any
// error (a half-typed number, a rejected expression, a pending floating-point fault at
// a rounding) ends the run there, and what was written before it stays.
void Recalculate(Form& form) {
    PairFlows(form);

    const double flow = form.Expression(Ctl::Qedit);
    if (!(flow > 0)) {
        EmptyColumn(form, kRectangularColumn);
        EmptyColumn(form, kRoundColumn);
        return;
    }

    FillWhenEmpty(form, Ctl::PokrLe);

    const DuctSides sides = ParseSizeText(form.Text(Ctl::DuctCb), form.Millimetres());
    const bool rectangle = sides.A > 0 && sides.B > 0;
    if (!rectangle) {
        EmptyColumn(form, kRectangularColumn);
    }

    const std::string temperatureText = form.Text(Ctl::tEdit);
    if (temperatureText.empty() || temperatureText == "-") {
        return;
    }

    const double temperature = form.Number(Ctl::tEdit);
    const double pressure = form.Number(Ctl::PBarEdit);
    FillWhenEmpty(form, Ctl::LLe);
    DuctRun run;
    run.Q = flow;
    run.Length = form.Expression(Ctl::LLe);
    run.SumKms = form.Expression(Ctl::KMSLe);
    run.Pdop = form.Expression(Ctl::PdopLe);
    run.SheetThickness = Thickness(form, Ctl::DeltaLe);
    run.CoatingThickness = Thickness(form, Ctl::PokrLe);
    run.Density = AirDensity(temperature, pressure);

    if (rectangle) {
        const TDuctMaterial material = DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialCb));
        WriteColumn(form, kRectangularColumn,
                    RectangularDuctResults(sides.A, sides.B, material, run),
                    kRectangularColumnDecimals);
    }

    const std::optional<double> diameter =
        ParseDiameterText(form.Text(Ctl::DEdit), form.Millimetres());
    if (diameter) {
        const TDuctMaterial material = DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialDCb));
        WriteColumn(form, kRoundColumn, RoundDuctResults(*diameter, material, run),
                    kRoundColumnDecimals);
    } else {
        EmptyColumn(form, kRoundColumn);
    }

    const double outsideTemperature = form.Number(Ctl::OutTempLe);
    WriteHeatFlow(form, flow, run.Density, temperature, outsideTemperature);
    const double outsideDensity = AirDensity(outsideTemperature, pressure);

    WriteGravitationalStep(form, run.Density, outsideDensity);

    WriteWaterFlow(form);
}

} // namespace

void editChange(Form& form) {
    // The fields that the run writes would each start the same run again inside it, which
    // could only compute the same values: their change events are held back instead.
    const Form::ChangeEventPause pause(form);
    try {
        Recalculate(form);
    } catch (...) {
        // Half-typed inputs are normal while the user types: the run stops silently.
    }
    form.Recalculated();
}

} // namespace flowsizer
