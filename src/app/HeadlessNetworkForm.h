// The network window without a display: the user's actions as steps, the state as text.
#pragma once

#include "HeadlessNetworkControls.h"
#include "NetworkWindowLogic.h"
#include "StepError.h"

#include <filesystem>
#include <string>
#include <vector>

namespace flowsizer {

class HeadlessNetworkForm {
public:
    explicit HeadlessNetworkForm(std::filesystem::path catalogueFolder);

    HeadlessNetworkControls& Controls() { return controls_; }
    NetworkWindowLogic& Logic() { return logic_; }
    bool Closed() const { return closed_; }

    // Steps begin with "net:".
    static bool IsStep(const std::string& step);
    // One step (StepError when malformed): net:new, net:open[=FILE], net:file=FILE (the
    // file of the next file dialog), net:answer=BUTTON (Да, Нет or Отмена), net:[R][COL]=TEXT,
    // net:row=R, net:add, net:insert=R, net:delete=R[-S], net:move=R:S, net:renumber,
    // net:undo, net:redo, net:copy=R[-S], net:paste[R][COL][=FILE], net:sizes, net:save,
    // net:saveas[=FILE], net:close and net:export:csv=FILE. Rows count from 1; COL is a
    // column's name (id, next, flow, length, shape, size, material, kms, pdop, note) or
    // its number from 1.
    void RunStep(const std::string& step);

    // The boxes shown, then the caption, the status, the summary, the undo actions and
    // one line per row: net.row[R]= (net.main[R]= on the main path) with the cells joined
    // by " | ", an unbalanced imbalance followed by "!", then net.tip[R]= with its tooltip.
    std::vector<std::string> Output() const;

private:
    HeadlessNetworkControls controls_;
    NetworkWindowLogic logic_;
    std::string clipboard_;
    bool closed_ = false;
};

} // namespace flowsizer
