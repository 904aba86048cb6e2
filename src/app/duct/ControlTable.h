// Every control the window's logic addresses, with its kind and its state at design,
// made from the one list in ControlList.def; and the names at the edges (a widget's
// object name, a step of the headless form) turned into typed identities.
#pragma once

#include "ControlIds.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

// The state of a control at design. Fields that do not apply to its kind stay as they are.
struct ControlDesign {
    std::string text{}; // edits, combo boxes, labels
    std::vector<std::string> items{};
    int itemIndex = -1; // radio groups
    bool checked = false;
    bool enabled = true;
    int columns = 0; // grids
    int rows = 0;
};

struct ControlDeclaration : ControlDesign {
    AnyControlId id;
    std::string name;
    ControlKind kind;
};

// In the order of the window's tables: input panel, the three tabs.
std::span<const ControlDeclaration> ControlDeclarations();

const ControlDeclaration& DeclarationOf(AnyControlId control);
inline const std::string& NameOf(AnyControlId control) {
    return DeclarationOf(control).name;
}
inline ControlKind KindOf(AnyControlId control) {
    return DeclarationOf(control).kind;
}

// Nothing for a name the window does not have.
std::optional<AnyControlId> FindControl(std::string_view name);

// The control as an identity of `Id`'s kinds; nothing when it is of another kind.
template <typename Id> std::optional<Id> ControlCast(AnyControlId control) {
    if (!Id::Takes(KindOf(control))) {
        return std::nullopt;
    }
    return Id(control.Index());
}

// The control of that name as an identity of `Id`'s kinds; std::out_of_range for a name
// the window lacks or a control of another kind.
template <typename Id> Id NamedControl(std::string_view name) {
    if (const auto control = FindControl(name)) {
        if (const auto typed = ControlCast<Id>(*control)) {
            return *typed;
        }
    }
    throw std::out_of_range("Unknown control: " + std::string(name));
}

} // namespace flowsizer
