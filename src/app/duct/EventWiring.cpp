// The wiring of the window's events to its handlers.
#include "EventWiring.h"

#include "Handlers.h"

#include <array>
#include <utility>

namespace flowsizer {
namespace {

using Wiring = std::pair<AnyControlId, Handler>;

constexpr Wiring kChangeHandlers[] = {
    // The recalculation runs on every change of the fields it reads.
    {Ctl::DuctCb, editChange},
    {Ctl::MaterialCb, editChange},
    {Ctl::DEdit, editChange},
    {Ctl::MaterialDCb, editChange},
    {Ctl::Qedit, editChange},
    {Ctl::LEdit, editChange},
    {Ctl::LLe, editChange},
    {Ctl::KMSLe, editChange},
    {Ctl::PdopLe, editChange},
    {Ctl::tEdit, editChange},
    {Ctl::OutTempLe, editChange},
    {Ctl::PBarEdit, editChange},
    {Ctl::DeltaLe, editChange},
    {Ctl::PokrLe, editChange},
    {Ctl::VEdit, editChange},
    {Ctl::RashodVodiLe, editChange},
    {Ctl::TVodiVihodLe, editChange},
    {Ctl::TVodiVhodLe, editChange},
    {Ctl::RashodteplotiLe, editChange},
    {Ctl::VOgrVodiLe, editChange},
    {Ctl::DtrubiCb, editChange},
    // Switches.
    {Ctl::UproschCb, UproschCbClick},
    {Ctl::chk_options, chk_optionsClick},
    {Ctl::MetodPodboraRg, MetodPodboraRgClick},
    {Ctl::RaznVis_GravDavl, RaznVis_GravDavlClick},
    {Ctl::ZakrepitRazmerRg, ZakrepitRazmerRgClick},
    {Ctl::TiporazmerRg, TiporazmerRgClick},
    {Ctl::VidRasschetaRg, VidRasschetaRgClick},
    {Ctl::DuctSelectionRg, DuctSelectionRgClick},
};

constexpr Wiring kClickHandlers[] = {
    {Ctl::FindSizesBtn, FindSizesBtnClick},
    {Ctl::btn_diam, btn_diamClick},
    {Ctl::RaschetVozduhaBtn, RaschetVozduhaBtnClick},
    {Ctl::SortBtn, SortBtnClick},
    {Ctl::AddBtn, AddBtnClick},
    {Ctl::DeleteBtn, DeleteBtnClick},
    {Ctl::SaveBtn, SaveBtnClick},
};

// Each control's handler at its place in the control table.
template <std::size_t count>
constexpr std::array<Handler, kControlCount> ByControl(const Wiring (&wiring)[count]) {
    std::array<Handler, kControlCount> handlers{};
    for (const auto& [control, handler] : wiring) {
        handlers[control.Index()] = handler;
    }
    return handlers;
}

constexpr std::array<Handler, kControlCount> kChangeHandlerOf = ByControl(kChangeHandlers);
constexpr std::array<Handler, kControlCount> kClickHandlerOf = ByControl(kClickHandlers);

} // namespace

Handler ChangeHandlerOf(AnyControlId control) {
    return kChangeHandlerOf[control.Index()];
}
Handler ClickHandlerOf(ButtonId button) {
    return kClickHandlerOf[button.Index()];
}

} // namespace flowsizer
