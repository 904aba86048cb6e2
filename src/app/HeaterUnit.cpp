// The heater piping unit: heat and water flow, bore selection and water velocity.
#include "HeaterUnit.h"

#include "Handlers.h"

#include "auxcalc/HeaterPiping.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <string>

namespace flowsizer {

void WriteHeatFlow(Form& form, double airFlow, double insideDensity, double insideTemperature,
                   double outsideTemperature) {
    const double heat = HeatFlow(airFlow, insideDensity, insideTemperature, outsideTemperature);
    form.WriteText("RashodteplotiLe", FormatGeneral(RoundDecimals(heat, 3)));
}

void WriteWaterFlow(Form& form) {
    const double supplyTemperature = form.Number("TVodiVhodLe");
    const double returnTemperature = form.Number("TVodiVihodLe");
    const double heat = form.Number("RashodteplotiLe");
    // Rounded in m³/s to 7 decimals, shown in l/s.
    const double cubicMetres =
        RoundDecimals(WaterFlow(heat, supplyTemperature, returnTemperature), 7);
    form.WriteText("RashodVodiLe", FormatGeneral(cubicMetres * 1000));
    btn_diamClick(form);
}

void btn_diamClick(Form& form) {
    const double maxVelocity = form.Number("VOgrVodiLe");
    const double waterFlow = form.Number("RashodVodiLe");
    const int bore = SelectBore(RequiredBore(waterFlow, maxVelocity));
    form.WriteText("DtrubiCb", std::to_string(bore));
    DtrubiCbChange(form);
}

void DtrubiCbChange(Form& form) {
    const double waterFlow = form.Number("RashodVodiLe");
    const double bore = form.Number("DtrubiCb");
    form.WriteText("VVodiLe", FormatGeneral(RoundDecimals(WaterVelocity(waterFlow, bore), 3)));
}

} // namespace flowsizer
