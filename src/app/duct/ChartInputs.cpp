// Reading the chart's inputs; each duct is left out when its field holds none.
#include "ChartInputs.h"

#include "chart/RoundCatalogue.h"
#include "hydraulics/SizeText.h"
#include "platform/FloatingPoint.h"

#include <cmath>
#include <exception>

namespace flowsizer {
namespace {

std::optional<ChartConditions> ReadConditions(const Form& form) {
    ChartConditions conditions;
    try {
        conditions.temperature = form.Number(Ctl::tEdit);
        conditions.pressure = form.Number(Ctl::PBarEdit);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    conditions.material = DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialDCb));
    const double density = ChartDensity(conditions);
    if (!std::isfinite(density) || density <= 0) {
        return std::nullopt;
    }
    return conditions;
}

std::vector<double> ReadDiameters(const Form& form) {
    try {
        return ReadRoundDiameters(form.Paths().catalogueFolder);
    } catch (const std::exception&) {
        return {}; // the chart without curves; the catalogue editor reports the file
    }
}

std::optional<ChartRoundDuct> ReadRoundDuct(const Form& form, double flow) {
    try {
        const std::optional<double> diameter =
            ParseDiameterText(form.Text(Ctl::DEdit), form.Millimetres());
        if (diameter && *diameter > 0) {
            return ChartRoundDuct{flow, *diameter};
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<ChartRectangularDuct> ReadRectangularDuct(const Form& form, double flow) {
    try {
        const DuctSides sides = ParseSizeText(form.Text(Ctl::DuctCb), form.Millimetres());
        if (sides.A > 0 && sides.B > 0) {
            return ChartRectangularDuct{flow, sides.A, sides.B,
                                        DuctMaterialAt(form.ComboItemIndex(Ctl::MaterialCb))};
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

std::optional<ChartInputs> ReadChartInputs(Form& form) {
    const KeptFloatFaults keptFaults;
    const std::optional<ChartConditions> conditions = ReadConditions(form);
    if (!conditions) {
        return std::nullopt;
    }
    ChartInputs inputs;
    inputs.conditions = *conditions;
    inputs.diameters = ReadDiameters(form);
    double flow = 0;
    try {
        flow = form.Expression(Ctl::Qedit);
    } catch (const std::exception&) {
    }
    if (flow > 0 && std::isfinite(flow)) {
        inputs.roundDuct = ReadRoundDuct(form, flow);
        inputs.rectangularDuct = ReadRectangularDuct(form, flow);
    }
    return inputs;
}

} // namespace flowsizer
