// «Вентилятор…» of the network window without a display, driven by the "net:fan" steps.
#pragma once

#include "app/network/FanDialog.h"
#include "app/network/NetworkWindowLogic.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

class HeadlessFanDialog {
public:
    // BODY is the step after "net:fan": empty (opens the dialog), then :name=TEXT,
    // :points=FILE (the table replaced by a TSV file's rows, as pasted from a spreadsheet),
    // :pick=NAME (a fan of the user's list), :add (the fan as entered added to the list),
    // :ok (stores it in the project as one edit, or keeps the dialog open with its error)
    // and :cancel. Throws StepError for a malformed step or one that needs the dialog open.
    void RunStep(NetworkWindowLogic& logic, const std::string& body);
    // The open dialog: net.fan.name, net.fan.row[I] (L | P | КПД | N), net.fan.list (the
    // user's list, names joined by " | ") and net.fan.error.
    std::vector<std::string> StateLines() const;

private:
    FanDialog& Opened(const std::string& body);

    std::optional<FanDialog> dialog_;
    std::vector<std::string> list_;
};

} // namespace flowsizer
