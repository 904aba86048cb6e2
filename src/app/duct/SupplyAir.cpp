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
    const double pressure = 100 * form.Number(Ctl::PBarEdit);
    const double removedTemperature = form.Number(Ctl::tUdEdit);
    const double removedHumidity = form.Number(Ctl::PhiEdit);
    const double supplyTemperature = form.Number(Ctl::OutTEdit);
    const double supplyHumidity = form.Number(Ctl::OutPhiEdit);
    // Both states are computed whichever formula follows.
    const MoistAir removed = MoistAirState(removedTemperature, removedHumidity, pressure);
    const MoistAir supply = MoistAirState(supplyTemperature, supplyHumidity, pressure);

    const int surplus = form.ItemIndex(Ctl::VidRasschetaRg);
    const int heatKind = form.ItemIndex(Ctl::kindOfTeploRg);
    std::optional<double> flow;
    if (surplus == kHeat && heatKind == kSensibleHeat) {
        flow =
            SensibleHeatAirFlow(form.Number(Ctl::TeploEdit), removedTemperature, supplyTemperature);
    } else if (surplus == kHeat && heatKind == kTotalHeat) {
        flow = TotalHeatAirFlow(form.Number(Ctl::TeploEdit), removed.Enthalpy, supply.Enthalpy);
    } else if (surplus == kMoisture) {
        flow = MoistureAirFlow(form.Number(Ctl::VlagaEdit), removed.MoistureContent,
                               supply.MoistureContent);
    }
    if (flow) {
        form.WriteText(Ctl::RashPritVozdEdit, FormatGeneral(*flow));
    }
}

void VidRasschetaRgClick(Form& form) {
    const int surplus = form.ItemIndex(Ctl::VidRasschetaRg);
    if (surplus == kHeat) {
        form.SetEnabled(Ctl::TeploEdit, true);
        form.SetEnabled(Ctl::kindOfTeploRg, true);
        form.SetEnabled(Ctl::VlagaEdit, false);
        form.WriteText(Ctl::VlagaEdit, "0");
    } else if (surplus == kMoisture) {
        form.SetEnabled(Ctl::TeploEdit, false);
        form.SetEnabled(Ctl::kindOfTeploRg, false);
        form.WriteText(Ctl::TeploEdit, "0");
        form.SetEnabled(Ctl::VlagaEdit, true);
    }
}

} // namespace flowsizer
