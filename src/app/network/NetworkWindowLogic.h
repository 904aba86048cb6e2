// The network window without its widgets: the table of sections with its results,
// editing with undo and redo, copy and paste, size selection and the project's files.
#pragma once

#include "FanDialog.h"
#include "NetworkCells.h"
#include "NetworkControls.h"
#include "NetworkRows.h"
#include "NetworkTsv.h"
#include "NetworkUndo.h"
#include "ProjectSettingsFields.h"
#include "StoreyTemplateFields.h"
#include "app/picker/FittingsPicker.h"
#include "chart/FanChartModel.h"

#include "network/ActualFlowCalculation.h"
#include "network/CalculationCache.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkSession.h"
#include "report/NoteDocument.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

class NetworkWindowLogic {
public:
    // Starts with a new empty project; "auto" sizes come from the catalogues in
    // `catalogueFolder`. The recent files are kept in `settingsFile`, when there is one.
    NetworkWindowLogic(NetworkControls& controls, std::filesystem::path catalogueFolder,
                       std::optional<std::filesystem::path> settingsFile = std::nullopt);

    // Files. Each of New and Open first offers to save a changed project; false when
    // nothing changed (the user cancelled, or the file could not be read: an error box
    // says why).
    bool New();
    // «Создать по шаблону…»: the storey template's project of `fields` as a new project,
    // after New's question. False when nothing changed: the fields have problems (an error
    // box lists them all) or the user kept the project.
    bool NewFromTemplate(const StoreyTemplateFields& fields);
    bool Open(const std::filesystem::path& file);
    // Asks for the file first.
    bool OpenChosen();
    // An example project as a new one, after New's question: no file yet (saving asks for
    // one, proposing the example's name), nothing to undo.
    bool OpenExample(const std::filesystem::path& file);
    // Saves to the project's file, or asks for one when it has none. False when not saved
    // (an error box says why; a file already there keeps its content).
    bool Save();
    // Saves to `file`, or to a file asked for when none is given.
    bool SaveAs(std::optional<std::filesystem::path> file = std::nullopt);
    // The projects opened or saved last, newest first, as the settings file lists them now
    // (other windows add to it too).
    std::vector<std::filesystem::path> RecentFiles() const;
    // Opens the recent file `index` (from 0). A file that is no longer there is taken off
    // the list and a message says so.
    bool OpenRecent(std::size_t index);
    // True when the window may close: the project is unchanged, saved now, or the user
    // chose not to save it.
    bool CloseQuery();

    // Editing; each one is a command of the undo history and recalculates at once. A
    // plain number typed with the user's separator is kept with the project's.
    void EditCell(int row, int column, const std::string& text);
    void AddRow();
    void InsertRow(int row);
    void DeleteRows(int first, int count);
    void MoveRow(int from, int to);
    // Numbers the rows 1, 2, ... in their order; the next of every row follows.
    void Renumber();
    // Pastes TSV text with its first cell at (row, column); cells beyond the input
    // columns are left out, rows beyond the last are added, a first row of the columns'
    // captions (the header of copied rows) is left out.
    void Paste(int row, int column, std::string_view tsv);
    // «Подобрать размеры»: every «авто» size becomes the one chosen; with none, every size
    // is chosen anew once the user agrees.
    void ChooseSizes();
    void Undo();
    void Redo();

    // «Местные сопротивления» for a row's ΣKMS: the picker on the section's flow and size,
    // and its list written into ΣKMS with OK as one edit.
    FittingsPicker OpenFittingsPicker(int row);
    void AcceptFittingsPicker(int row, const FittingsPicker& picker);

    // «Вентилятор…»: the dialog on the project's fan and the user's list of fans; OK stores
    // its fan (or none) in the project as one edit.
    FanDialog OpenFanDialog() const;
    // The project's fan and network curves with the points, as the note draws them; none,
    // after a message saying why, without a fan or a calculated network.
    std::optional<FanChart> FanChartOfProject();
    void AcceptFanDialog(const FanDialog& dialog);
    // «Параметры проекта…»: the dialog on the project's own data; OK stores what changed
    // as one edit. False, after an error box listing every field that does not read, when
    // the dialog must stay open.
    ProjectSettingsFields OpenProjectSettings() const;
    bool AcceptProjectSettings(const ProjectSettingsFields& fields);
    // «Фактические расходы»: with options, the columns Lфакт and Откл. show the flows the
    // network carries through its sizes (and the note adds them); none turns the mode off.
    void SetActualFlows(std::optional<ActualFlowOptions> options);
    const std::optional<ActualFlowOptions>& ActualFlowMode() const { return actualMode_; }
    // The user's list of fans, fans.fsfan in the per-user data folder unless set here.
    void SetFanListFile(std::filesystem::path file) { fanList_ = std::move(file); }

    // The rows first..last of every column as TSV after a header row of the captions,
    // numbers with the user's separator: `shown` as the table shows them (a flow left empty
    // and a size «авто» with their calculated values), for spreadsheets; `typed` with the
    // inputs as typed, which a paste in the window takes, so that a calculated value never
    // comes back as a typed one.
    struct CopiedRows {
        std::string shown;
        std::string typed;
    };
    CopiedRows CopyRows(int first, int last) const;
    // The table and the summary as CSV; raises EInOutError naming a file it cannot write.
    void ExportCsv(const std::filesystem::path& file) const;
    // «Расчётная записка» of the project as it stands, unsaved edits included: the note
    // `flowsizer-cli network FILE --pdf` prints for it. Nothing after an error box when the
    // network is not calculated.
    std::optional<NoteDocument> Note(std::string date);
    // The note written by `write`, which raises EInOutError for a place it cannot write
    // (a file already there keeps its content); false after an error box saying why.
    using NoteWriter = std::function<void(const NoteDocument&, const std::filesystem::path&)>;
    bool ExportNote(const std::filesystem::path& file, const NoteWriter& write);

    // The cell whose row the status line speaks of.
    void SetCurrentCell(int row, int column);
    int CurrentRow() const { return currentRow_; }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const NetworkCell& Cell(int row, int column) const;
    // The text an input cell holds, as the project keeps it; empty for a result column.
    std::string EditText(int row, int column) const;
    // The text the cell's editor starts with: a plain number with the user's separator.
    std::string TypedText(int row, int column) const;
    // What a cell's drop-down offers: the shapes, the materials, or «авто» and the sizes of
    // the catalogue of the row's shape; empty for a cell typed freely. Only a size may be
    // typed beside them.
    std::vector<std::string> CellChoices(int row, int column) const;
    // Every problem of a row, one sentence each.
    const std::vector<std::string>& RowIssues(int row) const;

    // The caption: the document's title, marked «*» while the project has unsaved changes.
    std::string Title() const;
    // The title exported documents carry: never the unsaved mark.
    std::string DocumentTitle() const;
    std::string Summary() const { return summary_; }
    std::string Status() const { return status_; }
    bool Modified() const { return !undo_.IsClean(); }
    const std::optional<std::filesystem::path>& File() const { return file_; }
    // The name of the project's file, or of the example it was made from, without its
    // extension; nothing for a new project.
    std::optional<std::string> ProjectStem() const;
    const NetworkUndoStack& History() const { return undo_; }
    const NetworkResult& Result() const { return result_; }
    // The rows read as a project, as saving reads them.
    RowsProject Project() const { return ProjectOfRows(base_, rows_); }

private:
    void Do(NetworkCommand command);
    void Apply(const NetworkCommand& command, bool forward);
    // The rows `removed.size()` from `at` give way to `inserted`, as one command.
    void ReplaceRows(int at, std::size_t removed, std::vector<NetworkRow> inserted,
                     std::string name, int currentRow);
    bool ConfirmDiscard();
    // Opens without a question; false after an error box.
    bool Load(const std::filesystem::path& file);
    // The project in `file`, or nothing after an error box.
    std::optional<NetworkProject> Read(const std::filesystem::path& file);
    bool WriteTo(const std::filesystem::path& file);
    void Reset(NetworkProject project, std::optional<std::filesystem::path> file);
    // The list of recent files is a convenience: a settings file that cannot be written
    // only loses the change (the main window reports that file at its own close).
    void KeepRecentFiles(const std::vector<std::filesystem::path>& files);
    // After a change of rows (added, removed, moved) everything is read anew; after a
    // change of cells only the rows `changed`, and the cells of the rows whose texts or
    // results changed are made again when they are next shown.
    void Recalculate(bool rowsChanged, const std::vector<int>& changed = {});
    void ReadRows();
    void ReadRow(std::size_t row);
    void CollectIssues(bool idsChanged);
    void FindRowResults(const NetworkResult& result, std::vector<std::size_t>& sections,
                        std::vector<std::size_t>& branches) const;
    void ShowState();
    void UpdateStatus();
    void TellOfUnreadCharacters(const TsvRows& pasted, int row, int column);
    // The files the window reads: the open project (when `withProject`), the settings and
    // the catalogues. No save or export may replace one of them.
    std::vector<std::filesystem::path> FilesRead(bool withProject) const;
    // The message that refuses `output`, when it is one of those files by any name.
    std::optional<std::string> OverFileRead(const std::filesystem::path& output,
                                            bool withProject) const;
    // The summary's words on the fan's operating point: none without a fan, or while a row
    // cannot be read (`rowsRead` false) or the network is not calculated.
    std::string FanSummary(const NetworkCatalogues& catalogues, bool rowsRead);
    // The actual flows of the mode, and the summary's words on them.
    std::string FindActualFlows(const NetworkCatalogues& catalogues, bool rowsRead);
    // True when `text` is an expression of a finite value in the project's notation.
    bool Evaluates(const std::string& text);

    NetworkControls& controls_;
    NetworkCatalogueLoader catalogues_;
    std::optional<std::filesystem::path> settingsFile_;
    NetworkProject base_; // the project but its sections, which are the rows
    std::vector<NetworkRow> rows_;
    std::optional<std::filesystem::path> file_;
    std::optional<std::filesystem::path> example_; // the example a new project was made from
    NetworkUndoStack undo_;
    NetworkExpressions expressions_;
    std::vector<std::string> catalogueIssues_;
    std::filesystem::path fanList_;
    std::optional<ActualFlowOptions> actualMode_;
    std::optional<ActualFlowResult> actual_; // of the mode, when the network calculated

    NetworkProject project_; // base_ with the rows' sections, kept in step with rows_
    std::vector<std::vector<RowIssue>> rowProblems_; // of each row's texts
    CalculationCache calculation_;
    NetworkResult result_;
    // Of each row: its section's place in result_.sections and its place as a branch in
    // result_.balance, kNoResult for none.
    static constexpr std::size_t kNoResult = static_cast<std::size_t>(-1);
    std::vector<std::size_t> rowSections_;
    std::vector<std::size_t> rowBranches_;
    std::vector<std::pair<int, std::size_t>> rowsById_;          // (id, row), by id
    mutable std::vector<std::unique_ptr<NetworkCellRow>> cells_; // made when first shown
    char cellSeparator_ = 0;
    std::vector<std::vector<std::string>> rowIssues_;
    std::vector<std::string> generalIssues_;
    std::string summary_;
    std::string status_;
    int currentRow_ = 0;
};

} // namespace flowsizer
