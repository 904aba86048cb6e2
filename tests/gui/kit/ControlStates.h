// Every declared control's state read through the controls interface, one
// "NAME...=VALUE" line each, to compare the window with the headless form.
#pragma once

#include "app/duct/ControlTable.h"
#include "app/duct/Controls.h"

#include <string>
#include <vector>

namespace flowsizer {

inline std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) {
        joined += (joined.empty() ? "" : "|") + item;
    }
    return joined;
}

inline std::vector<std::string> ControlStates(const Controls& controls) {
    std::vector<std::string> lines;
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        const std::string& name = declaration.name;
        const AnyControlId control = declaration.id;
        if (const auto text = ControlCast<TextId>(control)) {
            lines.push_back(name + "=" + controls.Text(*text));
        } else if (const auto group = ControlCast<RadioGroupId>(control)) {
            lines.push_back(name + "=" + std::to_string(controls.ItemIndex(*group)));
        } else if (const auto box = ControlCast<CheckBoxId>(control)) {
            lines.push_back(name + "=" + (controls.Checked(*box) ? "1" : "0"));
        } else if (const auto grid = ControlCast<GridId>(control)) {
            for (int row = 0; row < controls.RowCount(*grid); ++row) {
                for (int column = 0; column < declaration.columns; ++column) {
                    lines.push_back(name + "[" + std::to_string(row) + "][" +
                                    std::to_string(column) +
                                    "]=" + controls.Cell(*grid, row, column));
                }
            }
        }
        if (const auto list = ControlCast<ListId>(control)) {
            lines.push_back(name + ".items=" + Joined(controls.Items(*list)));
        }
        lines.push_back(name + ".enabled=" + (controls.Enabled(control) ? "1" : "0"));
    }
    return lines;
}

} // namespace flowsizer
