// The network window without a display: the user's actions as steps, the state as text.
#pragma once

#include "HeadlessFanDialog.h"
#include "HeadlessNetworkControls.h"
#include "HeadlessPicker.h"
#include "StepError.h"
#include "app/network/NetworkWindowLogic.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

class HeadlessNetworkForm {
public:
    // The recent files are kept in `settingsFile`, when there is one.
    explicit HeadlessNetworkForm(std::filesystem::path catalogueFolder,
                                 std::optional<std::filesystem::path> settingsFile = std::nullopt);

    HeadlessNetworkControls& Controls() { return controls_; }
    NetworkWindowLogic& Logic() { return logic_; }
    bool Closed() const { return closed_; }

    // Prints a calculation note to a file; the program that runs the steps provides it.
    void SetNoteWriter(NetworkWindowLogic::NoteWriter writer) { noteWriter_ = std::move(writer); }
    // Where net:example finds the examples of «Файл → Примеры».
    void SetExamplesFolder(std::filesystem::path folder) { examples_ = std::move(folder); }

    // Steps begin with "net:".
    static bool IsStep(const std::string& step);
    // One step (StepError when malformed): net:new, net:open[=FILE], net:file=FILE (the
    // file of the next file dialog), net:answer=BUTTON (Да, Нет or Отмена), net:[R][COL]=TEXT,
    // net:example=NAME (the example NAME of «Файл → Примеры», as a new project),
    // net:row=R, net:add, net:insert=R, net:delete=R[-S], net:move=R:S, net:renumber,
    // net:recent=N (the Nth recent file), net:undo, net:redo, net:copy=R[-S],
    // net:paste[R][COL][=FILE] (the copied rows as the window pastes its own),
    // net:paste:shown[R][COL] (the copied rows as a spreadsheet hands them back), net:sizes,
    // net:save, net:saveas[=FILE], net:close, net:export:csv=FILE, net:export:pdf=FILE (the
    // calculation note, through the note writer) and net:export:odt=FILE (the note as an
    // OpenDocument text). A save, a save as or a note that fails throws EInOutError with the error
    // box's message. Rows count from 1; COL is a column's name (id, next, flow, length, shape,
    // size, material, kms, pdop, note) or its number from 1. «Местные сопротивления» of row R's
    // ΣKMS opens with net:picker:open=R and takes the picker's other steps after net:picker: (see
    // HeadlessPicker). «Вентилятор…» takes the net:fan steps (see HeadlessFanDialog), the
    // mode «Фактические расходы» net:actual=on|off, net:actual:tout=T, net:actual:diaphragms=1|0.
    // «Параметры проекта…» opens with net:settings and takes net:settings:FIELD=TEXT (FIELD
    // a key of ProjectFieldInfos), net:settings:ok (which keeps the dialog open when refused)
    // and net:settings:cancel.
    // «Создать по шаблону…» opens with net:template and takes
    // net:template:FIELD=TEXT (FIELD a key of StoreyFieldInfos), net:template:ok (which
    // keeps the dialog open when refused) and net:template:cancel.
    void RunStep(const std::string& step);

    // The boxes shown, then the caption, the status, the summary, the undo actions and
    // one line per row: net.row[R]= (net.main[R]= on the main path) with the cells joined
    // by " | ", an unbalanced imbalance followed by "!", a calculated value in an input
    // column (a flow left empty, a size «авто») by "~", then net.tip[R]= with its tooltips;
    // then the recent files as net.recent[N]=FILE; last the open picker's state as
    // net.picker.NAME= lines, the open fan dialog's as net.fan.NAME= lines, the open
    // template's fields as net.template.FIELD= lines and the open project settings' as
    // net.settings.FIELD= lines.
    std::vector<std::string> Output() const;

private:
    HeadlessNetworkControls controls_;
    NetworkWindowLogic logic_;
    void RunPickerStep(const std::string& body);
    void RunTemplateStep(const std::string& body);
    void RunSettingsStep(const std::string& body);
    // net:actual=on|off, net:actual:tout=T (empty: the project's), net:actual:diaphragms=1|0;
    // the last two turn the mode on.
    void RunActualFlowStep(const std::string& verb, const std::string& argument,
                           const std::string& step);
    // Runs a command that writes a file; one that failed with an error box (not one the
    // user cancelled) throws EInOutError with the box's message, as a failed export does.
    void FailOnError(const std::function<bool()>& fileCommand);

    NetworkWindowLogic::CopiedRows clipboard_;
    NetworkWindowLogic::NoteWriter noteWriter_;
    HeadlessPicker picker_{"net:picker:", "net.picker."};
    HeadlessFanDialog fan_;
    int pickerRow_ = 0;
    std::filesystem::path examples_;
    std::optional<StoreyTemplateFields> template_; // while «Создать по шаблону…» is open
    std::optional<ProjectSettingsFields> settings_; // while «Параметры проекта…» is open
    bool closed_ = false;
};

} // namespace flowsizer
