// Every control the window's logic addresses, with its kind and its state at design.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

enum class ControlKind { Edit, ComboBox, RadioGroup, CheckBox, Button, Grid, Label };

struct ControlDeclaration {
    std::string name;
    ControlKind kind = ControlKind::Edit;
    std::string text; // edits, combo boxes, labels
    std::vector<std::string> items;
    int itemIndex = -1; // radio groups
    bool checked = false;
    bool enabled = true;
    int columns = 0; // grids
    int rows = 0;
};

// In the order of the window's tables: input panel, the three tabs.
const std::vector<ControlDeclaration>& ControlDeclarations();

// nullptr for a name the window does not have.
const ControlDeclaration* FindControlDeclaration(const std::string& name);

} // namespace flowsizer
