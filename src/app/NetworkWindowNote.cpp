// «Расчётная записка» from the network window: the note of the table as it stands.
#include "NetworkWindowLogic.h"

#include "platform/Errors.h"
#include "report/NetworkNote.h"

namespace flowsizer {

std::optional<NoteDocument> NetworkWindowLogic::Note(std::string date) {
    const RowsProject converted = ProjectOfRows(base_, rows_);
    std::string why;
    if (!converted.issues.empty()) {
        why = converted.issues.front().text;
    } else if (!result_.computed) {
        why = result_.issues.empty() ? std::string("сеть не рассчитана")
                                     : result_.issues.front().text;
    } else if (!catalogueIssues_.empty()) {
        why = catalogueIssues_.front();
    }
    if (!why.empty()) {
        controls_.ShowError("Расчётная записка не составлена. " + why);
        return std::nullopt;
    }
    const std::string name = file_ ? file_->stem().string() : "Новый проект";
    return NetworkNote(converted.project, result_, name, std::move(date));
}

bool NetworkWindowLogic::ExportNote(const std::filesystem::path& file, const NoteWriter& write) {
    const auto note = Note(TodayText());
    if (!note) {
        return false;
    }
    try {
        write(*note, file);
    } catch (const Exception& error) {
        controls_.ShowError(error.Message());
        return false;
    }
    return true;
}

} // namespace flowsizer
