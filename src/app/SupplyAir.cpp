// The supply-air calculation and its switch of the kind of surplus.
#include "Handlers.h"

#include "auxcalc/SupplyAirFlow.h"
#include "platform/NumberText.h"

#include <optional>

namespace flowsizer {
namespace {

constexpr int kHeat = 0;
constexpr int kMoisture = 1;
constexpr int kSensibleHeat = 0;
constexpr int kTotalHeat = 1;

} // namespace

void RaschetVozduhaBtnClick(Form& form) {
    const double pressure = 100 * form.Number("PBarEdit");
    const double removedTemperature = form.Number("tUdEdit");
    const double removedHumidity = form.Number("PhiEdit");
    const double supplyTemperature = form.Number("OutTEdit");
    const double supplyHumidity = form.Number("OutPhiEdit");
    // Both states are computed whichever formula follows.
    const TAirState removed = MoistAirState(removedTemperature, removedHumidity, pressure);
    const TAirState supply = MoistAirState(supplyTemperature, supplyHumidity, pressure);

    const int surplus = form.ItemIndex("VidRasschetaRg");
    const int heatKind = form.ItemIndex("kindOfTeploRg");
    std::optional<double> flow;
    if (surplus == kHeat && heatKind == kSensibleHeat) {
        flow = SensibleHeatAirFlow(form.Number("TeploEdit"), removedTemperature, supplyTemperature);
    } else if (surplus == kHeat && heatKind == kTotalHeat) {
        flow = TotalHeatAirFlow(form.Number("TeploEdit"), removed.Enthalpy, supply.Enthalpy);
    } else if (surplus == kMoisture) {
        flow = MoistureAirFlow(form.Number("VlagaEdit"), removed.MoistureContent,
                               supply.MoistureContent);
    }
    if (flow) {
        form.WriteText("RashPritVozdEdit", FormatGeneral(*flow));
    }
}

void VidRasschetaRgClick(Form& form) {
    const int surplus = form.ItemIndex("VidRasschetaRg");
    if (surplus == kHeat) {
        form.SetEnabled("TeploEdit", true);
        form.SetEnabled("kindOfTeploRg", true);
        form.SetEnabled("VlagaEdit", false);
        form.WriteText("VlagaEdit", "0");
    } else if (surplus == kMoisture) {
        form.SetEnabled("TeploEdit", false);
        form.SetEnabled("kindOfTeploRg", false);
        form.WriteText("TeploEdit", "0");
        form.SetEnabled("VlagaEdit", true);
    }
}

} // namespace flowsizer
