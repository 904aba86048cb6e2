// The local-resistances picker without a display, driven by the form's "picker:" steps.
#pragma once

#include "FittingsPicker.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

class MainFormLogic;

class HeadlessPicker {
public:
    // BODY is the step after "picker:": open, kind=CODE, NAME=VALUE, clear=NAME, add,
    // add=N, count[I]=N, remove=I, ok, cancel (rows count from 1). Throws StepError for a
    // malformed step or one that needs the picker open.
    void RunStep(MainFormLogic& logic, const std::string& body);
    // The open picker's state: picker.kind, picker.parameter.NAME, picker.zeta (on its basis),
    // picker.zetaSection, picker.error, picker.row[I] (kind | parameters | count | ζ | count·ζ)
    // and picker.sum.
    std::vector<std::string> StateLines() const;

private:
    FittingsPicker& Opened(const std::string& body);

    std::optional<FittingsPicker> picker_;
    std::string lastError_;
};

} // namespace flowsizer
