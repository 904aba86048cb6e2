// «Параметры проекта…» without its widgets: the project's own data (title block, air,
// «авто», balancing, natural draught) as the texts of the dialog's fields, read back into
// the project with a sentence for each field that does not read.
#pragma once

#include "network/NetworkProject.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

// In the order of the dialog's fields.
enum class ProjectField {
    Object,
    System,
    Engineer,
    AirT,
    AirP,
    MaxVelocity,
    MaxR,
    RoundCatalogue,
    RectCatalogue,
    BrickCatalogue,
    Tolerance,
    Gravity,
    TOut,
    Reserve,
    Height,
};

inline constexpr int kProjectFields = 15;

struct ProjectFieldInfo {
    ProjectField field;
    std::string_view key;     // in form steps and object names
    std::string_view caption; // the dialog's label, with the unit
};

const std::array<ProjectFieldInfo, kProjectFields>& ProjectFieldInfos();
const ProjectFieldInfo& InfoOf(ProjectField field);
std::optional<ProjectField> ProjectFieldOfKey(std::string_view key);

// The texts of the gravity switch.
inline constexpr std::string_view kSwitchOn = "1";
inline constexpr std::string_view kSwitchOff = "0";

struct ProjectSettingsReading {
    NetworkProject project; // the project given, with the fields' values
    // One Russian sentence each; the project is meant only when there are none.
    std::vector<std::string> problems;
};

class ProjectSettingsFields {
public:
    // The fields of `project`, numbers with the user's decimal separator, the tolerance and
    // the reserve in per cent; a project without the draught check shows its defaults.
    explicit ProjectSettingsFields(const NetworkProject& project);

    const std::string& Text(ProjectField field) const;
    void SetText(ProjectField field, std::string text);

    // `project` with the fields' values; every field that does not read names itself by
    // its caption.
    ProjectSettingsReading Read(const NetworkProject& project) const;

private:
    std::array<std::string, kProjectFields> texts_;
};

} // namespace flowsizer
