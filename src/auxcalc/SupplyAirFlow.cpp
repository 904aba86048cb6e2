// Moist-air states and supply-air flows.
#include "SupplyAirFlow.h"

#include <cmath>

namespace flowsizer {
namespace {

constexpr double kSupplyAirDensity = 1.2;  // kg/m³
constexpr double kJoulesPerWattHour = 3.6; // kJ/h per W

} // namespace

MoistAir MoistAirState(double temperature, double humidity, double pressure) {
    MoistAir state;
    state.SaturationPressure =
        133.322 * std::pow(10.0, (8.12 * temperature + 156) / (temperature + 236));
    const double fraction = humidity / 100;
    state.MoistureContent = 622 * fraction * state.SaturationPressure /
                            (pressure - fraction * state.SaturationPressure);
    state.Enthalpy =
        1.005 * temperature + (1.8068 * temperature + 2500) * state.MoistureContent / 1000;
    return state;
}

double SensibleHeatAirFlow(double heat, double removedTemperature, double supplyTemperature) {
    return heat * kJoulesPerWattHour /
           ((removedTemperature - supplyTemperature) * kSupplyAirDensity);
}

double TotalHeatAirFlow(double heat, double removedEnthalpy, double supplyEnthalpy) {
    return heat * kJoulesPerWattHour / ((removedEnthalpy - supplyEnthalpy) * kSupplyAirDensity);
}

double MoistureAirFlow(double moisture, double removedMoistureContent,
                       double supplyMoistureContent) {
    return moisture / ((removedMoistureContent - supplyMoistureContent) * kSupplyAirDensity);
}

} // namespace flowsizer
