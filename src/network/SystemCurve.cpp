// The system curve point by point from the built network, and the operating point by
// bisection on the flow's scale, where the fan's pressure less the network's changes sign.
#include "SystemCurve.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace flowsizer {
namespace {

constexpr int kCurveSamples = 60;
// The smallest scale searched: below it a fixed Pdop would meet any fan.
constexpr double kSmallestScale = 1e-3;
constexpr double kScaleTolerance = 1e-13;
constexpr int kMostDoublings = 60;

std::string Number(double value, int digits, char separator) {
    return FormatGeneral(value, digits, 0, separator);
}

double RootDesignFlow(const BuiltNetwork& network) {
    return network.sections[network.tree.root].designFlow;
}

// Fan pressure less network pressure at `scale`: falls as the scale grows.
double Surplus(const BuiltNetwork& network, const FanCurves& curves, double scale) {
    return curves.Pressure(scale * RootDesignFlow(network)) - SystemPressure(network, scale);
}

} // namespace

std::optional<double> OperatingScale(const BuiltNetwork& network, const FanCurves& curves) {
    double low = kSmallestScale;
    if (Surplus(network, curves, low) <= 0) {
        return std::nullopt;
    }
    double high = 1;
    for (int i = 0; Surplus(network, curves, high) > 0; ++i) {
        if (i == kMostDoublings) {
            return std::nullopt;
        }
        low = high;
        high *= 2;
    }
    while (high - low > kScaleTolerance * high) {
        const double middle = low + (high - low) / 2;
        (Surplus(network, curves, middle) > 0 ? low : high) = middle;
    }
    return low + (high - low) / 2;
}

double SystemPressure(const BuiltNetwork& network, double scale) {
    const std::size_t count = network.sections.size();
    std::vector<double> flows(count);
    for (std::size_t i = 0; i < count; ++i) {
        flows[i] = scale * network.sections[i].designFlow;
    }
    std::vector<double> crit(count);
    const auto& order = network.tree.rootFirst;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const std::size_t i = *it;
        double upstream = 0;
        bool first = true;
        for (const std::size_t u : network.tree.upstream[i]) {
            upstream = first ? crit[u] : std::max(upstream, crit[u]);
            first = false;
        }
        const double zeta = SectionZeta(network, i, flows);
        crit[i] = LossAt(network.sections[i], flows[i], zeta, network.rho).loss + upstream;
    }
    return crit[network.tree.root];
}

FanOperation OperateFan(const BuiltNetwork& network, const ProjectFan& fan, double designTotal,
                        char decimalSeparator) {
    const auto text = [decimalSeparator](double value, int digits = 4) {
        return Number(value, digits, decimalSeparator);
    };
    const FanCurves curves(fan.fan);
    FanOperation operation;
    operation.fanName = fan.fan.name;
    const double designFlow = RootDesignFlow(network);
    operation.design = {designFlow, designTotal};
    operation.required = {designFlow * (1 + fan.leakage), designTotal * (1 + fan.pressureReserve)};
    if (operation.required.flow <= curves.LastFlow() &&
        operation.required.flow >= curves.FirstFlow()) {
        operation.pressureAtRequired = curves.Pressure(operation.required.flow);
        if (*operation.pressureAtRequired < operation.required.pressure) {
            operation.messages.push_back("Вентилятор «" + fan.fan.name +
                                         "» не обеспечивает требуемую точку: при " +
                                         text(operation.required.flow) + " м³/ч он даёт " +
                                         text(*operation.pressureAtRequired) + " Па, а нужно " +
                                         text(operation.required.pressure) + " Па");
        }
    } else {
        operation.messages.push_back("Требуемый расход " + text(operation.required.flow) +
                                     " м³/ч вне характеристики вентилятора «" + fan.fan.name +
                                     "» (" + text(curves.FirstFlow()) + "–" +
                                     text(curves.LastFlow()) + " м³/ч)");
    }

    const std::optional<double> scale = OperatingScale(network, curves);
    if (!scale) {
        operation.messages.push_back("Характеристики вентилятора и сети не пересекаются: "
                                     "вентилятор не развивает давления, нужного сети даже при "
                                     "малом расходе");
    } else {
        operation.operating = curves.At(*scale * designFlow);
        if (!operation.operating->inRange) {
            operation.messages.push_back(
                "Рабочая точка (" + text(operation.operating->flow) + " м³/ч, " +
                text(operation.operating->pressure) +
                " Па) вне заданного диапазона характеристики вентилятора (" +
                text(curves.FirstFlow()) + "–" + text(curves.LastFlow()) +
                " м³/ч): давление продолжено по крайнему наклону");
        }
    }

    double largest = std::max({curves.LastFlow(), operation.required.flow, designFlow});
    if (operation.operating) {
        largest = std::max(largest, operation.operating->flow);
    }
    largest *= 1.1;
    for (int i = 0; i <= kCurveSamples; ++i) {
        const double flow = largest * i / kCurveSamples;
        operation.systemCurve.push_back(
            {flow, SystemPressure(network, std::max(flow / designFlow, kSmallestScale))});
    }
    const double span = curves.LastFlow() - curves.FirstFlow();
    for (int i = 0; i <= kCurveSamples; ++i) {
        const double flow = curves.FirstFlow() + span * i / kCurveSamples;
        operation.fanCurve.push_back({flow, curves.Pressure(flow)});
    }
    return operation;
}

} // namespace flowsizer
