// The main window without a display: the user's actions as steps, the state as text.
#pragma once

#include "HeadlessPicker.h"
#include "StepError.h"
#include "app/duct/MainFormLogic.h"
#include "app/duct/StoredControls.h"
#include "report/NoteDocument.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace flowsizer {

class HeadlessForm {
public:
    // Starts as the program does: the start-up load runs here.
    explicit HeadlessForm(FormPaths paths);

    StoredControls& Controls() { return controls_; }
    MainFormLogic& Logic() { return logic_; }

    // NAME gets the focus; the user replaces its whole text in one edit.
    void Edit(const std::string& name, const std::string& text);
    // The user selects item `index` of a radio group or combo box, or sets a check box.
    void Select(const std::string& name, int index);
    // NAME gets the focus; the user types each character at the end of its text.
    void Type(const std::string& name, const std::string& characters);
    // The user types TEXT into a cell, which makes its row the current one.
    void EditCell(const std::string& grid, int row, int column, const std::string& text);
    void SetCurrentRow(const std::string& grid, int row);
    void Focus(const std::string& name);
    void Click(const std::string& name);
    // True when the window closed; false when the close was abandoned.
    bool Close();

    // Writes the results as CSV (EInOutError when the file cannot be written).
    void ExportCsv(const std::filesystem::path& file);

    // Prints a calculation note to a file; the program that runs the steps provides it.
    using NoteWriter = std::function<void(const NoteDocument&, const std::filesystem::path&)>;
    void SetNoteWriter(NoteWriter writer) { noteWriter_ = std::move(writer); }
    // The calculation note of the window, through the note writer (StepError without one).
    void ExportNote(const std::filesystem::path& file);

    // One step of the command line: NAME=TEXT, NAME:=N, type:NAME=CHARS,
    // GRID[R][C]=TEXT, row:GRID=R, focus:NAME, click:NAME, close, export:csv=FILE,
    // export:pdf=FILE, export:odt=FILE, answer:BUTTON (Да, Нет or Отмена) for the next question,
    // and the local-resistances picker's picker:STEP (see HeadlessPicker).
    void RunStep(const std::string& step);

    // Message boxes and beeps in order, "closed" once the window closed, every control's
    // state, then the open picker's.
    std::vector<std::string> Output() const;

private:
    // The fields the user types into.
    using FieldId = ControlId<ControlKind::Edit, ControlKind::ComboBox>;

    // StepError for a name the window lacks, or a control of another kind.
    AnyControlId Declared(const std::string& name) const;
    template <typename Id> Id DeclaredAs(const std::string& name) const;

    StoredControls controls_;
    MainFormLogic logic_;
    bool closed_ = false;
    HeadlessPicker picker_;
    NoteWriter noteWriter_;
};

} // namespace flowsizer
