// The wiring of the window's events to its handlers.
#include "EventWiring.h"

#include "Handlers.h"

#include <string_view>
#include <unordered_map>

namespace flowsizer {
namespace {

using HandlerTable = std::unordered_map<std::string_view, Handler>;

const HandlerTable kChangeHandlers = {
    // The recalculation runs on every change of the fields it reads.
    {"DuctCb", editChange},
    {"MaterialCb", editChange},
    {"DEdit", editChange},
    {"MaterialDCb", editChange},
    {"Qedit", editChange},
    {"LEdit", editChange},
    {"LLe", editChange},
    {"KMSLe", editChange},
    {"PdopLe", editChange},
    {"tEdit", editChange},
    {"OutTempLe", editChange},
    {"PBarEdit", editChange},
    {"DeltaLe", editChange},
    {"PokrLe", editChange},
    {"VEdit", editChange},
    {"RashodVodiLe", editChange},
    {"TVodiVihodLe", editChange},
    {"TVodiVhodLe", editChange},
    {"RashodteplotiLe", editChange},
    {"VOgrVodiLe", editChange},
    {"DtrubiCb", editChange},
    // Switches.
    {"UproschCb", UproschCbClick},
    {"chk_options", chk_optionsClick},
    {"MetodPodboraRg", MetodPodboraRgClick},
    {"RaznVis_GravDavl", RaznVis_GravDavlClick},
    {"ZakrepitRazmerRg", ZakrepitRazmerRgClick},
    {"TiporazmerRg", TiporazmerRgClick},
    {"VidRasschetaRg", VidRasschetaRgClick},
    {"DuctSelectionRg", DuctSelectionRgClick},
};

const HandlerTable kClickHandlers = {
    {"FindSizesBtn", FindSizesBtnClick},
    {"btn_diam", btn_diamClick},
    {"RaschetVozduhaBtn", RaschetVozduhaBtnClick},
    {"SortBtn", SortBtnClick},
    {"AddBtn", AddBtnClick},
    {"DeleteBtn", DeleteBtnClick},
    {"SaveBtn", SaveBtnClick},
};

Handler Find(const HandlerTable& table, const std::string& control) {
    const auto it = table.find(control);
    return it == table.end() ? nullptr : it->second;
}

} // namespace

Handler ChangeHandlerOf(const std::string& control) {
    return Find(kChangeHandlers, control);
}
Handler ClickHandlerOf(const std::string& control) {
    return Find(kClickHandlers, control);
}

} // namespace flowsizer
