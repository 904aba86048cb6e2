// The local-resistances picker without a display, driven by the form's "picker:" steps.
#pragma once

#include "app/picker/FittingsPicker.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

class MainFormLogic;

// The window a picker is opened from: it gives the picker and takes its list on OK.
struct PickerOwner {
    std::function<FittingsPicker()> open;
    std::function<void(const FittingsPicker&)> accept;
};

class HeadlessPicker {
public:
    // The steps begin with `stepPrefix` and the state lines with `statePrefix`.
    explicit HeadlessPicker(std::string stepPrefix = "picker:",
                            std::string statePrefix = "picker.");

    // BODY is the step after the prefix: open, kind=CODE, NAME=VALUE, clear=NAME, add,
    // add=N, count[I]=N, remove=I, ok, cancel (rows count from 1). Throws StepError for a
    // malformed step or one that needs the picker open.
    void RunStep(const PickerOwner& owner, const std::string& body);
    // The picker of the main window's KMSLe.
    void RunStep(MainFormLogic& logic, const std::string& body);
    // The open picker's state: picker.kind, picker.parameter.NAME, picker.zeta (on its basis),
    // picker.zetaSection, picker.error, picker.row[I] (kind | parameters | count | ζ | count·ζ)
    // and picker.sum.
    std::vector<std::string> StateLines() const;

private:
    FittingsPicker& Opened(const std::string& body);
    [[noreturn]] void Malformed(const std::string& body) const;

    std::string stepPrefix_;
    std::string statePrefix_;
    std::optional<FittingsPicker> picker_;
    std::string lastError_;
};

} // namespace flowsizer
