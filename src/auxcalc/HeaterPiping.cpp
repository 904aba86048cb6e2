// Heater piping formulas and the bore selection.
#include "HeaterPiping.h"

#include <cmath>

namespace flowsizer {

double HeatFlow(double airFlow, double insideDensity, double insideTemperature,
                double outsideTemperature) {
    return 0.278 * airFlow * insideDensity * (insideTemperature - outsideTemperature);
}

double WaterFlow(double heatFlow, double supplyTemperature, double returnTemperature) {
    return heatFlow / (4.19e6 * (supplyTemperature - returnTemperature));
}

// 3.6 · G is the flow in m³/h; 11309.733552923255 is 3600π.
double RequiredBore(double waterFlow, double maxVelocity) {
    return std::sqrt(4 * 3.6 * waterFlow / (maxVelocity * 11309.733552923255)) * 1000;
}

int SelectBore(double requiredBore) {
    for (const int bore : kStandardBores) {
        if (bore >= requiredBore) {
            return bore;
        }
    }
    return kStandardBores.back();
}

// 0.002827433388230814 is 0.0009π: v = 4000 · G / (π · D²) for G in l/s and D in mm.
double WaterVelocity(double waterFlow, double bore) {
    return 3.6 * waterFlow / (bore * bore * 0.002827433388230814);
}

} // namespace flowsizer
