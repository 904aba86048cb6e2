// Where the network window was and how wide its columns were, kept in the settings file
// in a section of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace flowsizer {

inline constexpr const char* kNetworkWindowSection = "NetworkWindow";

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct NetworkWindowPlacement {
    std::optional<WindowRect> rect;
    std::vector<int> columnWidths;
};

// What the settings file says; anything missing or unreadable is left out.
NetworkWindowPlacement ReadNetworkWindowPlacement(const std::filesystem::path& settingsFile);
// Writes the section, keeping every other line of the file. Raises EIniFileError when
// the file cannot be written.
void SaveNetworkWindowPlacement(const std::filesystem::path& settingsFile,
                                const NetworkWindowPlacement& placement);

} // namespace flowsizer
