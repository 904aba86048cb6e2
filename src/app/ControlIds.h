// Typed identities of the main window's controls: `Ctl::Qedit` is an EditId, `Ctl::DuctSG`
// a GridId. A control can only be passed where its kind is taken, so a grid used as an
// edit, or a misspelt name, does not compile.
#pragma once

#include <cstddef>
#include <cstdint>

namespace flowsizer {

enum class ControlKind { Edit, ComboBox, RadioGroup, CheckBox, Button, Grid, Label };

template <ControlKind kind, ControlKind... Kinds>
inline constexpr bool kIsOneOf = ((kind == Kinds) || ...);

// A control of one of `Kinds`, by its place in the control table. An identity converts
// to one that takes more kinds, never to one that takes fewer.
template <ControlKind... Kinds> class ControlId {
public:
    // Only the control table makes identities from places (see Ctl and ControlCast).
    constexpr explicit ControlId(std::uint16_t index) : index_(index) {}

    template <ControlKind... Others>
    requires(kIsOneOf<Others, Kinds...>&&...) constexpr ControlId(ControlId<Others...> other)
        : index_(other.Index()) {}

    constexpr std::uint16_t Index() const { return index_; }
    constexpr bool operator==(const ControlId&) const = default;

    static constexpr bool Takes(ControlKind kind) { return ((kind == Kinds) || ...); }

private:
    std::uint16_t index_;
};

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
