// Air density and flow-unit conversion.
#include "AirProperties.h"

namespace flowsizer {

// Density rises linearly with pressure and falls as the air warms; the two flow conversions undo
// each other, 10 l/s being 36 m³/h.
double AirDensity(double temperature, double pressure) {
    return 0.4643 * pressure / 1.33 / (temperature + 273) - 0.002;
}

double FlowFromLitresPerSecond(double litresPerSecond) {
    return 3.6 * litresPerSecond;
}

double LitresPerSecondFromFlow(double flow) {
    return flow / 3.6;
}

} // namespace flowsizer
