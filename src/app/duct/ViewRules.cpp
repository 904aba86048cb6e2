// The view, width, method, direction and fixing rules of the window's switches.
#include "Handlers.h"

namespace flowsizer {
namespace {

// An input field enabled in the window colour or disabled in the button face colour.
void SetFieldEnabled(Form& form, EditId field, bool enabled) {
    form.SetEnabled(field, enabled);
    form.Widgets().SetButtonFaceColour(field, !enabled);
}

} // namespace

void UproschCbClick(Form& form) {
    const bool expert = form.Checked(Ctl::UproschCb);
    form.Widgets().ShowExpertLayout(expert);
    if (!expert) {
        // The settings column cannot be reached in the simplified view.
        form.WriteChecked(Ctl::chk_options, false);
    }
}

void chk_optionsClick(Form& form) {
    form.Widgets().ShowSettingsColumn(form.Checked(Ctl::chk_options));
}

void MetodPodboraRgClick(Form& form) {
    const int method = form.ItemIndex(Ctl::MetodPodboraRg);
    if (method != 0 && method != 1) {
        return;
    }
    const bool byGravity = method == 1;
    SetFieldEnabled(form, Ctl::VEdit, !byGravity);
    form.SetEnabled(Ctl::RaznVis_GravDavl, byGravity);
    SetFieldEnabled(form, Ctl::NaporLe, byGravity);
    SetFieldEnabled(form, Ctl::RaznHEdit, byGravity);
    if (byGravity) {
        RaznVis_GravDavlClick(form);
    }
}

void RaznVis_GravDavlClick(Form& form) {
    const int direction = form.ItemIndex(Ctl::RaznVis_GravDavl);
    if (direction != 0 && direction != 1) {
        return;
    }
    const bool fromPressure = direction == 1;
    SetFieldEnabled(form, Ctl::NaporLe, fromPressure);
    SetFieldEnabled(form, Ctl::RaznHEdit, !fromPressure);
}

void ZakrepitRazmerRgClick(Form& form) {
    const int mode = form.ItemIndex(Ctl::ZakrepitRazmerRg);
    if (mode >= 0 && mode <= 2) {
        form.SetEnabled(Ctl::ShagLe, mode != 0);
    }
}

} // namespace flowsizer
