// «Параметры проекта…» of the network window: the dialog on the project's own data and its
// OK as one edit.
#include "NetworkWindowLogic.h"

#include "network/NetworkFile.h"

namespace flowsizer {

ProjectSettingsFields NetworkWindowLogic::OpenProjectSettings() const {
    return ProjectSettingsFields(base_);
}

bool NetworkWindowLogic::AcceptProjectSettings(const ProjectSettingsFields& fields) {
    ProjectSettingsReading reading = fields.Read(base_);
    if (!reading.problems.empty()) {
        std::string message = "Параметры проекта не приняты: ";
        for (std::size_t i = 0; i < reading.problems.size(); ++i) {
            message += (i == 0 ? "" : "; ") + reading.problems[i];
        }
        controls_.ShowError(message);
        return false;
    }
    // As the file would keep them: OK on unchanged fields is no edit.
    if (NetworkProjectText(reading.project) != NetworkProjectText(base_)) {
        Do({"параметры проекта", SettingsChange{base_, std::move(reading.project)}});
    }
    return true;
}

} // namespace flowsizer
