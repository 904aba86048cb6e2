// Which handler each control's change and click events run, declared once.
#pragma once

#include "ControlIds.h"
#include "Form.h"

namespace flowsizer {

using Handler = void (*)(Form&);

// The handler of a control's change of text, selection or check state; nullptr for none.
Handler ChangeHandlerOf(AnyControlId control);
// The handler of a button's click; nullptr for none.
Handler ClickHandlerOf(ButtonId button);

} // namespace flowsizer
