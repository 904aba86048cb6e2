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
    form.WriteText(Ctl::RashodteplotiLe, FormatGeneral(RoundDecimals(heat, 3)));
}

void WriteWaterFlow(Form& form) {
    const double supplyTemperature = form.Number(Ctl::TVodiVhodLe);
    const double returnTemperature = form.Number(Ctl::TVodiVihodLe);
    const double heat = form.Number(Ctl::RashodteplotiLe);
    // Rounded in m³/s to 7 decimals, shown in l/s.
    const double cubicMetres =
        RoundDecimals(WaterFlow(heat, supplyTemperature, returnTemperature), 7);
    form.WriteText(Ctl::RashodVodiLe, FormatGeneral(cubicMetres * 1000));
    btn_diamClick(form);
}

void btn_diamClick(Form& form) {
    const double maxVelocity = form.Number(Ctl::VOgrVodiLe);
    const double waterFlow = form.Number(Ctl::RashodVodiLe);
    const int bore = SelectBore(RequiredBore(waterFlow, maxVelocity));
    form.WriteText(Ctl::DtrubiCb, std::to_string(bore));
    DtrubiCbChange(form);
}

void DtrubiCbChange(Form& form) {
    const double waterFlow = form.Number(Ctl::RashodVodiLe);
    const double bore = form.Number(Ctl::DtrubiCb);
    form.WriteText(Ctl::VVodiLe, FormatGeneral(RoundDecimals(WaterVelocity(waterFlow, bore), 3)));
}

} // namespace flowsizer
