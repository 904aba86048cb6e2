// The main window's behaviour, Qt-free: the entry points through which the window
// (or its headless stand-in) hands over the user's actions.
#pragma once

#include "ControlIds.h"
#include "Controls.h"
#include "Form.h"
#include "KmsFittings.h"
#include "app/picker/FittingsPicker.h"

#include <optional>
#include <string>

namespace flowsizer {

class MainFormLogic {
public:
    MainFormLogic(Controls& controls, FormPaths paths);

    Form& GetForm() { return form_; }

    // Each entry point is the one place where an error that no handler caught ends: it
    // is shown in the application's error box and never escapes to the caller.
    void Create() noexcept;
    // True when the window may close; false when the close is abandoned. When only the
    // settings file cannot be written, the user chooses.
    bool Close() noexcept;
    // The user changed the value of a control (text, selection, check state).
    void UserChanged(AnyControlId control) noexcept;
    void UserClicked(ButtonId button) noexcept;
    // The character to insert into `field`, or nothing when the key is discarded.
    std::optional<std::string> UserKeyPress(AnyControlId field, const std::string& key) noexcept;
    // «Местные сопротивления» for ΣKMS: the picker to show, and its list accepted with OK.
    FittingsPicker OpenFittingsPicker();
    void AcceptFittingsPicker(const FittingsPicker& picker) noexcept;

private:
    void Changed(AnyControlId control);
    template <typename Action> bool Guarded(Action&& action);

    Controls& controls_;
    Form form_;
    KmsFittings kmsFittings_;
};

} // namespace flowsizer
