// Typed identities of the main window's controls: `Ctl::Qedit` is an EditId, `Ctl::DuctSG`
// a GridId. A control can only be passed where its kind is taken, so a grid used as an
// edit, or a misspelt name, does not compile.
#pragma once

#include "app/kit/KindedId.h"

#include <cstddef>
#include <cstdint>

namespace flowsizer {

enum class ControlKind { Edit, ComboBox, RadioGroup, CheckBox, Button, Grid, Label };

// A control of one of `Kinds`, by its place in the control table (see Ctl and ControlCast).
template <ControlKind... Kinds> using ControlId = KindedId<ControlKind, Kinds...>;

using EditId = ControlId<ControlKind::Edit>;
using ComboBoxId = ControlId<ControlKind::ComboBox>;
using RadioGroupId = ControlId<ControlKind::RadioGroup>;
using CheckBoxId = ControlId<ControlKind::CheckBox>;
using ButtonId = ControlId<ControlKind::Button>;
using GridId = ControlId<ControlKind::Grid>;
using LabelId = ControlId<ControlKind::Label>;

// Controls with a text: edits, combo boxes (their edit text), labels (their caption).
using TextId = ControlId<ControlKind::Edit, ControlKind::ComboBox, ControlKind::Label>;
// Controls with items: radio groups and combo boxes.
using ListId = ControlId<ControlKind::ComboBox, ControlKind::RadioGroup>;
using AnyControlId =
    ControlId<ControlKind::Edit, ControlKind::ComboBox, ControlKind::RadioGroup,
              ControlKind::CheckBox, ControlKind::Button, ControlKind::Grid, ControlKind::Label>;

namespace control_index {
enum : std::uint16_t {
#define CONTROL(name, kind, ...) name,
#include "ControlList.def"
#undef CONTROL
    kCount
};
} // namespace control_index

// The controls by their names, each typed by its kind.
namespace Ctl {
#define CONTROL(name, kind, ...) inline constexpr kind##Id name{control_index::name};
#include "ControlList.def"
#undef CONTROL
} // namespace Ctl

inline constexpr std::size_t kControlCount = control_index::kCount;

} // namespace flowsizer
