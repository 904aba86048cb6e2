// Moist-air states and the supply-air flow that removes a room's surplus heat or moisture.
#pragma once

namespace flowsizer {

// Moist air at a temperature and relative humidity.
struct MoistAir {
    double SaturationPressure = 0; // of water vapour, Pa
    double MoistureContent = 0;    // g per kg of dry air
    double Enthalpy = 0;           // kJ/kg
};

// `temperature` in °C, `humidity` in percent, `pressure` the barometric pressure in Pa.
MoistAir MoistAirState(double temperature, double humidity, double pressure);

// Supply-air flows in m³/h, with air of 1.2 kg/m³.
// `heat` in W of sensible heat, removed and supply air temperatures in °C.
double SensibleHeatAirFlow(double heat, double removedTemperature, double supplyTemperature);
// `heat` in W of total heat, enthalpies in kJ/kg.
double TotalHeatAirFlow(double heat, double removedEnthalpy, double supplyEnthalpy);
// `moisture` in g/h, moisture contents in g/kg.
double MoistureAirFlow(double moisture, double removedMoistureContent,
                       double supplyMoistureContent);

} // namespace flowsizer
