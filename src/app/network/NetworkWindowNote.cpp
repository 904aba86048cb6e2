// «Расчётная записка» from the network window: the note of the table as it stands.
#include "NetworkWindowLogic.h"

#include "network/NetworkAnalysis.h"
#include "network/NetworkSession.h"
#include "platform/Errors.h"
#include "report/NetworkNote.h"

namespace flowsizer {

std::optional<NoteDocument> NetworkWindowLogic::Note(std::string date) {
    const RowsProject converted = ProjectOfRows(base_, rows_);
    std::vector<std::string> inputIssues;
    for (const RowIssue& issue : converted.issues) {
        inputIssues.push_back(issue.text);
    }
    inputIssues.insert(inputIssues.end(), catalogueIssues_.begin(), catalogueIssues_.end());
    if (const auto refusal = NoteRefusal(result_, inputIssues)) {
        controls_.ShowError(*refusal);
        return std::nullopt;
    }
    const std::string name = file_ ? file_->stem().string() : "Новый проект";
    std::vector<std::string> catalogueErrors;
    const NetworkCatalogues catalogues = catalogues_.For(converted.project, catalogueErrors);
    const NetworkAnalysisResult analysis =
        AnalyseNetwork(converted.project, result_, catalogues, expressions_, actualMode_);
    return NetworkNote(converted.project, result_, name, std::move(date), analysis.View());
}

bool NetworkWindowLogic::ExportNote(const std::filesystem::path& file, const NoteWriter& write) {
    if (const auto error = OverFileRead(file, true)) {
        controls_.ShowError(*error);
        return false;
    }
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
