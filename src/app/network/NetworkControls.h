// The one interface through which the network window's logic reaches its widgets.
#pragma once

#include "app/kit/Answer.h"
#include "app/kit/KindedId.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace flowsizer {

enum class NetworkControlKind { Window, Grid, Label, Action };

// A network control of one of `Kinds`; NetCtl names each by its kind.
template <NetworkControlKind... Kinds>
using NetworkControlId = KindedId<NetworkControlKind, Kinds...>;

// Controls with a text: the window (its caption), labels and menu actions.
using NetworkTextId = NetworkControlId<NetworkControlKind::Window, NetworkControlKind::Label,
                                       NetworkControlKind::Action>;
using NetworkActionId = NetworkControlId<NetworkControlKind::Action>;
using AnyNetworkControlId = NetworkControlId<NetworkControlKind::Window, NetworkControlKind::Grid,
                                             NetworkControlKind::Label, NetworkControlKind::Action>;

namespace network_control_index {
enum : std::uint16_t {
#define NETWORK_CONTROL(name, kind) name,
#include "NetworkControlList.def"
#undef NETWORK_CONTROL
};
} // namespace network_control_index

namespace NetCtl {
#define NETWORK_CONTROL(name, kind)                                                                \
    inline constexpr NetworkControlId<NetworkControlKind::kind> name{network_control_index::name};
#include "NetworkControlList.def"
#undef NETWORK_CONTROL
} // namespace NetCtl

// The control's objectName, and its name in form steps and output.
std::string_view NameOf(AnyNetworkControlId control);

enum class FileChoice { Open, Save };

class NetworkControls {
public:
    virtual ~NetworkControls() = default;

    // The caption of the window or the text of a label.
    virtual void SetText(NetworkTextId control, const std::string& text) = 0;
    // The hint shown when the pointer rests on a label.
    virtual void SetToolTip(NetworkTextId control, const std::string& text) = 0;
    virtual void SetEnabled(NetworkActionId control, bool enabled) = 0;
    // The grid's cells changed; `rowsChanged` when rows were added, removed or moved.
    // The grid reads them back from the logic.
    virtual void GridChanged(bool rowsChanged) = 0;

    // A modal box with an OK button and no icon.
    virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
    virtual void ShowError(const std::string& message) = 0;
    // Да, Нет and Отмена; closing the box answers Отмена.
    virtual Answer Ask(const std::string& question) = 0;
    // The file dialog of a project; nothing when the user cancels it.
    virtual std::optional<std::filesystem::path> ChooseFile(FileChoice choice,
                                                            const std::string& suggestedName) = 0;
};

} // namespace flowsizer
