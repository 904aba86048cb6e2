// The one interface through which the network window's logic reaches its widgets.
#pragma once

#include "Answer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace flowsizer {

enum class NetworkControlKind { Window, Grid, Label, Action };

enum class NetworkControl {
#define NETWORK_CONTROL(name, kind) name,
#include "NetworkControlList.def"
#undef NETWORK_CONTROL
};

std::string_view NetworkControlName(NetworkControl control);
NetworkControlKind NetworkControlKindOf(NetworkControl control);

enum class FileChoice { Open, Save };

class NetworkControls {
public:
    virtual ~NetworkControls() = default;

    // The caption of the window or the text of a label.
    virtual void SetText(NetworkControl control, const std::string& text) = 0;
    virtual void SetEnabled(NetworkControl control, bool enabled) = 0;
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
