// Every declared control's state read through the controls interface, one
// "NAME...=VALUE" line each, to compare the window with the headless form.
#pragma once

#include "app/ControlTable.h"
#include "app/Controls.h"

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
        switch (declaration.kind) {
        case ControlKind::Edit:
        case ControlKind::Label:
            lines.push_back(name + "=" + controls.Text(name));
            break;
        case ControlKind::ComboBox:
            lines.push_back(name + "=" + controls.Text(name));
            lines.push_back(name + ".items=" + Joined(controls.Items(name)));
            break;
        case ControlKind::RadioGroup:
            lines.push_back(name + "=" + std::to_string(controls.ItemIndex(name)));
            lines.push_back(name + ".items=" + Joined(controls.Items(name)));
            break;
        case ControlKind::CheckBox:
            lines.push_back(name + "=" + (controls.Checked(name) ? "1" : "0"));
            break;
        case ControlKind::Grid:
            for (int row = 0; row < controls.RowCount(name); ++row) {
                for (int column = 0; column < declaration.columns; ++column) {
                    lines.push_back(name + "[" + std::to_string(row) + "][" +
                                    std::to_string(column) +
                                    "]=" + controls.Cell(name, row, column));
                }
            }
            break;
        case ControlKind::Button:
            break;
        }
        lines.push_back(name + ".enabled=" + (controls.Enabled(name) ? "1" : "0"));
    }
    return lines;
}

} // namespace flowsizer
