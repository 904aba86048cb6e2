// The network window's files: new (empty or from the storey template), open, save, save as,
// the question before changes are lost, and the CSV export of the table.
#include "NetworkWindowLogic.h"

#include "NetworkRecentFiles.h"

#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueKinds.h"
#include "network/NetworkFile.h"
#include "network/StoreyChannels.h"
#include "platform/Errors.h"
#include "platform/OutputOverInput.h"
#include "report/ExportFile.h"
#include "report/TableText.h"

namespace flowsizer {
namespace {

constexpr const char* kTitle = "Расчёт по участкам — ";
constexpr const char* kUntitled = "Новый проект";

} // namespace

bool NetworkWindowLogic::New() {
    if (!ConfirmDiscard()) {
        return false;
    }
    NetworkProject empty;
    empty.decimalSeparator = base_.decimalSeparator;
    Reset(std::move(empty), std::nullopt);
    return true;
}

bool NetworkWindowLogic::NewFromTemplate(const StoreyTemplateFields& fields) {
    const StoreyTemplateReading reading = fields.Read();
    if (!reading.problems.empty()) {
        std::string message = "Проект по шаблону не создан: ";
        for (std::size_t i = 0; i < reading.problems.size(); ++i) {
            message += (i == 0 ? "" : "; ") + reading.problems[i];
        }
        controls_.ShowError(message);
        return false;
    }
    if (!ConfirmDiscard()) {
        return false;
    }
    Reset(StoreyChannelsProject(reading.building), std::nullopt);
    return true;
}

bool NetworkWindowLogic::Open(const std::filesystem::path& file) {
    return ConfirmDiscard() && Load(file);
}

bool NetworkWindowLogic::OpenChosen() {
    if (!ConfirmDiscard()) {
        return false;
    }
    const auto file = controls_.ChooseFile(FileChoice::Open, {});
    return file && Load(*file);
}

bool NetworkWindowLogic::OpenExample(const std::filesystem::path& file) {
    if (!ConfirmDiscard()) {
        return false;
    }
    std::optional<NetworkProject> project = Read(file);
    if (!project) {
        return false;
    }
    Reset(std::move(*project), std::nullopt);
    example_ = file;
    ShowState();
    return true;
}

std::optional<NetworkProject> NetworkWindowLogic::Read(const std::filesystem::path& file) {
    try {
        return LoadNetworkProject(file);
    } catch (const Exception& error) {
        controls_.ShowError(error.Message());
        return std::nullopt;
    }
}

bool NetworkWindowLogic::Load(const std::filesystem::path& file) {
    std::optional<NetworkProject> project = Read(file);
    if (!project) {
        return false;
    }
    Reset(std::move(*project), file);
    KeepRecentFiles(WithRecentFile(RecentFiles(), file));
    return true;
}

std::vector<std::filesystem::path> NetworkWindowLogic::RecentFiles() const {
    return settingsFile_ ? ReadRecentFiles(*settingsFile_) : std::vector<std::filesystem::path>();
}

bool NetworkWindowLogic::OpenRecent(std::size_t index) {
    const std::vector<std::filesystem::path> files = RecentFiles();
    if (index >= files.size()) {
        return false;
    }
    const std::filesystem::path& file = files[index];
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        KeepRecentFiles(WithoutFile(files, file));
        controls_.ShowMessage("Недавние файлы", "Файл «" + file.string() +
                                                    "» не найден; он убран из списка недавних.");
        return false;
    }
    return Open(file);
}

void NetworkWindowLogic::KeepRecentFiles(const std::vector<std::filesystem::path>& files) {
    if (!settingsFile_) {
        return;
    }
    try {
        SaveRecentFiles(*settingsFile_, files);
    } catch (const Exception&) {
        // See the declaration: the list only misses this change.
    }
}

bool NetworkWindowLogic::Save() {
    return file_ ? WriteTo(*file_) : SaveAs();
}

bool NetworkWindowLogic::SaveAs(std::optional<std::filesystem::path> file) {
    if (!file) {
        file = controls_.ChooseFile(FileChoice::Save, ProjectStem().value_or("Проект") + ".fsnet");
    }
    return file && WriteTo(*file);
}

bool NetworkWindowLogic::CloseQuery() {
    return ConfirmDiscard();
}

bool NetworkWindowLogic::ConfirmDiscard() {
    if (undo_.IsClean()) {
        return true;
    }
    switch (controls_.Ask("Сохранить изменения?")) {
    case Answer::Yes:
        return Save();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

std::vector<std::filesystem::path> NetworkWindowLogic::FilesRead(bool withProject) const {
    std::vector<std::filesystem::path> files;
    if (withProject && file_) {
        files.push_back(*file_);
    }
    if (settingsFile_) {
        files.push_back(*settingsFile_);
    }
    for (const CatalogueKind kind : kCatalogueKinds) {
        files.push_back(
            CataloguePath(catalogues_.Folder(), std::string(CatalogueInfo(kind).fileName)));
    }
    for (const std::string& name : {base_.autosize.roundCatalogue, base_.autosize.rectCatalogue}) {
        files.push_back(CataloguePath(catalogues_.Folder(), name));
    }
    return files;
}

std::optional<std::string> NetworkWindowLogic::OverFileRead(const std::filesystem::path& output,
                                                            bool withProject) const {
    return OutputOverInputError(output, FilesRead(withProject));
}

bool NetworkWindowLogic::WriteTo(const std::filesystem::path& file) {
    const RowsProject converted = ProjectOfRows(base_, rows_);
    if (!converted.issues.empty()) {
        controls_.ShowError("Проект не сохранён. " + converted.issues.front().text);
        return false;
    }
    // The project may be saved over itself, never over the settings or a catalogue.
    if (const auto error = OverFileRead(file, false)) {
        controls_.ShowError(*error);
        return false;
    }
    try {
        SaveNetworkProject(file, converted.project);
    } catch (const Exception& error) {
        controls_.ShowError(error.Message());
        return false;
    }
    file_ = file;
    example_.reset();
    undo_.SetClean();
    ShowState();
    KeepRecentFiles(WithRecentFile(RecentFiles(), file));
    return true;
}

void NetworkWindowLogic::Reset(NetworkProject project, std::optional<std::filesystem::path> file) {
    rows_ = RowsOfProject(std::move(project.sections));
    project.sections.clear();
    base_ = std::move(project);
    file_ = std::move(file);
    example_.reset();
    undo_.Clear();
    currentRow_ = 0;
    Recalculate(true);
    ShowState();
}

std::string NetworkWindowLogic::DocumentTitle() const {
    if (file_) {
        return kTitle + file_->filename().string();
    }
    return kTitle + (example_ ? "пример «" + example_->stem().string() + "»" : kUntitled);
}

std::optional<std::string> NetworkWindowLogic::ProjectStem() const {
    if (file_ || example_) {
        return (file_ ? *file_ : *example_).stem().string();
    }
    return std::nullopt;
}

std::string NetworkWindowLogic::Title() const {
    return DocumentTitle() + (Modified() ? "*" : "");
}

void NetworkWindowLogic::ExportCsv(const std::filesystem::path& file) const {
    if (const auto error = OverFileRead(file, true)) {
        throw EInOutError(*error, 0);
    }
    ReportTable table;
    table.title = DocumentTitle();
    for (int c = 0; c < kNetworkColumns; ++c) {
        table.header.emplace_back(NetworkColumnCaption(c));
    }
    for (int r = 0; r < RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < kNetworkColumns; ++c) {
            cells.push_back(Cell(r, c).text);
        }
        table.rows.push_back(std::move(cells));
    }
    ReportTable summary;
    summary.title = "Итоги";
    summary.rows.push_back({summary_});
    for (const auto& issues : rowIssues_) {
        for (const std::string& issue : issues) {
            summary.rows.push_back({issue});
        }
    }
    for (const std::string& issue : generalIssues_) {
        summary.rows.push_back({issue});
    }
    WriteExportFile(file, CsvText({table, summary}));
}

} // namespace flowsizer
