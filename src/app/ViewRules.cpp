// The view, width, method, direction and fixing rules of the window's switches.
#include "Handlers.h"

namespace flowsizer {
namespace {

// An input field enabled in the window colour or disabled in the button face colour.
void SetFieldEnabled(Form& form, const std::string& name, bool enabled) {
    form.SetEnabled(name, enabled);
    form.Widgets().SetButtonFaceColour(name, !enabled);
}

} // namespace

void UproschCbClick(Form& form) {
    const bool expert = form.Checked("UproschCb");
    form.Widgets().ShowExpertLayout(expert);
    if (!expert) {
        // The settings column cannot be reached in the simplified view.
        form.WriteChecked("chk_options", false);
    }
}

void chk_optionsClick(Form& form) {
    form.Widgets().ShowSettingsColumn(form.Checked("chk_options"));
}

void MetodPodboraRgClick(Form& form) {
    const int method = form.ItemIndex("MetodPodboraRg");
    if (method != 0 && method != 1) {
        return;
    }
    const bool byGravity = method == 1;
    SetFieldEnabled(form, "VEdit", !byGravity);
    form.SetEnabled("RaznVis_GravDavl", byGravity);
    SetFieldEnabled(form, "NaporLe", byGravity);
    SetFieldEnabled(form, "RaznHEdit", byGravity);
    if (byGravity) {
        RaznVis_GravDavlClick(form);
    }
}

void RaznVis_GravDavlClick(Form& form) {
    const int direction = form.ItemIndex("RaznVis_GravDavl");
    if (direction != 0 && direction != 1) {
        return;
    }
    const bool fromPressure = direction == 1;
    SetFieldEnabled(form, "NaporLe", fromPressure);
    SetFieldEnabled(form, "RaznHEdit", !fromPressure);
}

void ZakrepitRazmerRgClick(Form& form) {
    const int mode = form.ItemIndex("ZakrepitRazmerRg");
    if (mode >= 0 && mode <= 2) {
        form.SetEnabled("ShagLe", mode != 0);
    }
}

} // namespace flowsizer
