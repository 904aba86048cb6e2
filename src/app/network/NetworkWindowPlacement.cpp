// The network window's geometry as comma-separated integers in the settings file.
#include "NetworkWindowPlacement.h"

#include "platform/IniFile.h"
#include "platform/NumberText.h"

#include <string>

namespace flowsizer {
namespace {

constexpr const char* kGeometryKey = "Geometry";
constexpr const char* kColumnsKey = "ColumnWidths";
constexpr int kLargestExtent = 100000;

std::optional<std::vector<int>> Integers(const std::string& text) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto number = TryReadInteger(text.substr(start, comma - start));
        if (!number || *number < -kLargestExtent || *number > kLargestExtent) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        start = comma + 1;
    }
    return numbers;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(number);
    }
    return text;
}

} // namespace

NetworkWindowPlacement ReadNetworkWindowPlacement(const std::filesystem::path& settingsFile) {
    const IniFile ini(settingsFile);
    NetworkWindowPlacement placement;
    if (const auto geometry = ini.ReadString(kNetworkWindowSection, kGeometryKey)) {
        const auto numbers = Integers(*geometry);
        if (numbers && numbers->size() == 4 && (*numbers)[2] > 0 && (*numbers)[3] > 0) {
            placement.rect = WindowRect{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
        }
    }
    if (const auto widths = ini.ReadString(kNetworkWindowSection, kColumnsKey)) {
        if (const auto numbers = Integers(*widths)) {
            placement.columnWidths = *numbers;
        }
    }
    return placement;
}

void SaveNetworkWindowPlacement(const std::filesystem::path& settingsFile,
                                const NetworkWindowPlacement& placement) {
    IniFile ini(settingsFile);
    if (placement.rect) {
        const WindowRect& r = *placement.rect;
        ini.WriteString(kNetworkWindowSection, kGeometryKey, Joined({r.x, r.y, r.width, r.height}));
    }
    ini.WriteString(kNetworkWindowSection, kColumnsKey, Joined(placement.columnWidths));
    ini.Save();
}

} // namespace flowsizer
