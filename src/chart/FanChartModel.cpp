// The fan chart's box, grid, curves and labelled points.
#include "FanChartModel.h"

#include "ChartTexts.h"

#include <algorithm>
#include <cmath>

namespace flowsizer {
namespace {

constexpr int kLabelDigits = 4;

double NiceStep(double largest) {
    const double rough = largest / 5;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

ChartAxis Axis(const std::string& title, const std::vector<double>& values) {
    ChartAxis axis;
    axis.title = title;
    for (const double value : values) {
        axis.grid.push_back({value, true, GridLabel(value)});
    }
    return axis;
}

std::string PointLabel(const std::string& name, ChartPoint point) {
    return name + ": " + SignificantText(point.flow, kLabelDigits) + " м³/ч, " +
           SignificantText(point.loss, kLabelDigits) + " Па";
}

// The curve up to where it leaves the box through its top, ending on that edge.
ChartPolyline CutAtTop(const ChartPolyline& curve, double top) {
    ChartPolyline cut;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i].loss <= top) {
            cut.push_back(curve[i]);
            continue;
        }
        if (i > 0) {
            const ChartPoint& a = curve[i - 1];
            const double t = (top - a.loss) / (curve[i].loss - a.loss);
            cut.push_back({a.flow + t * (curve[i].flow - a.flow), top});
        }
        break;
    }
    return cut;
}

} // namespace

std::vector<double> LinearGrid(double largest) {
    if (!(largest > 0)) {
        largest = 1;
    }
    const double step = NiceStep(largest);
    std::vector<double> values;
    for (int i = 0;; ++i) {
        values.push_back(i * step);
        if (i * step >= largest) {
            return values;
        }
    }
}

FanChart BuildFanChart(const FanChartInputs& inputs) {
    FanChart chart;
    chart.title = "Вентилятор «" + inputs.fanName + "» и характеристика сети";
    double flow = inputs.required.flow;
    double pressure = inputs.required.loss;
    for (const ChartPoint& point : inputs.fanCurve) {
        flow = std::max(flow, point.flow);
        pressure = std::max(pressure, point.loss);
    }
    if (inputs.operating) {
        flow = std::max(flow, inputs.operating->flow);
        pressure = std::max(pressure, inputs.operating->loss);
    }
    const std::vector<double> flows = LinearGrid(flow * 1.05);
    const std::vector<double> pressures = LinearGrid(pressure * 1.1);
    chart.box = {{0, flows.back()}, {0, pressures.back()}};
    chart.flowAxis = Axis("L, м³/ч", flows);
    chart.pressureAxis = Axis("P, Па", pressures);
    chart.fanCurve = inputs.fanCurve;
    chart.systemCurve = CutAtTop(inputs.systemCurve, chart.box.loss.high);
    chart.marks.push_back(
        {FanMarkKind::Design, inputs.design, PointLabel("расчётная", inputs.design)});
    chart.marks.push_back(
        {FanMarkKind::Required, inputs.required, PointLabel("требуемая", inputs.required)});
    if (inputs.operating) {
        chart.marks.push_back(
            {FanMarkKind::Operating, *inputs.operating, PointLabel("рабочая", *inputs.operating)});
    }
    return chart;
}

} // namespace flowsizer
