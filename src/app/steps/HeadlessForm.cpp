// User actions on the headless window and the command-line steps that name them.
#include "HeadlessForm.h"

#include "app/duct/DuctNote.h"
#include "app/duct/ResultsCsv.h"
#include "report/NoteOdt.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace flowsizer {
namespace {

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

int ParseIndex(const std::string& text, const std::string& step) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw StepError("Malformed step: " + step);
    }
    return value;
}

// A step of the form GRID[R][C]=TEXT.
struct CellStep {
    std::string grid;
    int row = 0;
    int column = 0;
    std::string text;
};

// The number between "[" at `open` and the next "]"; `open` moves past the "]".
std::optional<int> BracketedNumber(const std::string& step, std::size_t& open) {
    if (open >= step.size() || step[open] != '[') {
        return std::nullopt;
    }
    const std::size_t close = step.find(']', open);
    if (close == std::string::npos || close == open + 1) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(step.data() + open + 1, step.data() + close, value);
    if (error != std::errc() || end != step.data() + close || value < 0) {
        return std::nullopt;
    }
    open = close + 1;
    return value;
}

std::optional<CellStep> ParseCellStep(const std::string& step) {
    const std::size_t open = step.find('[');
    if (open == std::string::npos || open == 0 || step.find('=') < open) {
        return std::nullopt;
    }
    std::size_t at = open;
    const auto row = BracketedNumber(step, at);
    const auto column = row ? BracketedNumber(step, at) : std::nullopt;
    if (!column || at >= step.size() || step[at] != '=') {
        return std::nullopt;
    }
    return CellStep{step.substr(0, open), *row, *column, step.substr(at + 1)};
}

std::filesystem::path ExportTarget(const std::string& file, const std::string& step) {
    if (file.empty()) {
        throw StepError("Malformed step: " + step);
    }
    return file;
}

} // namespace

HeadlessForm::HeadlessForm(FormPaths paths) : logic_(controls_, std::move(paths)) {
    logic_.Create();
}

AnyControlId HeadlessForm::Declared(const std::string& name) const {
    const auto control = FindControl(name);
    if (!control) {
        throw StepError("Unknown control: " + name);
    }
    return *control;
}

template <typename Id> Id HeadlessForm::DeclaredAs(const std::string& name) const {
    const auto control = ControlCast<Id>(Declared(name));
    if (!control) {
        throw StepError("Not possible on " + name);
    }
    return *control;
}

void HeadlessForm::Focus(const std::string& name) {
    controls_.SetFocus(Declared(name));
}

void HeadlessForm::Edit(const std::string& name, const std::string& text) {
    const auto field = DeclaredAs<FieldId>(name);
    controls_.SetFocus(field);
    if (controls_.Text(field) != text) {
        controls_.SetText(field, text);
        logic_.UserChanged(field);
    }
}

void HeadlessForm::Select(const std::string& name, int index) {
    const auto control = DeclaredAs<
        ControlId<ControlKind::RadioGroup, ControlKind::ComboBox, ControlKind::CheckBox>>(name);
    if (const auto box = ControlCast<CheckBoxId>(control)) {
        if (index != 0 && index != 1) {
            throw StepError("A check box takes 0 or 1: " + name);
        }
        if (controls_.Checked(*box) != (index == 1)) {
            controls_.SetChecked(*box, index == 1);
            logic_.UserChanged(*box);
        }
        return;
    }
    const auto items = controls_.Items(*ControlCast<ListId>(control));
    if (index < 0 || index >= static_cast<int>(items.size())) {
        throw StepError("No item " + std::to_string(index) + " in " + name);
    }
    if (const auto group = ControlCast<RadioGroupId>(control)) {
        if (controls_.ItemIndex(*group) != index) {
            controls_.SetItemIndex(*group, index);
            logic_.UserChanged(*group);
        }
        return;
    }
    const auto combo = *ControlCast<ComboBoxId>(control);
    const std::string& text = items[static_cast<std::size_t>(index)];
    if (controls_.Text(combo) != text) {
        controls_.SetText(combo, text);
        logic_.UserChanged(combo);
    }
}

void HeadlessForm::Type(const std::string& name, const std::string& characters) {
    const auto field = DeclaredAs<FieldId>(name);
    controls_.SetFocus(field);
    for (const std::string& key : Characters(characters)) {
        const auto inserted = logic_.UserKeyPress(field, key);
        if (!inserted) {
            continue;
        }
        std::string text = controls_.Text(field);
        if (*inserted == "\b") {
            DropLastCharacter(text);
        } else {
            text += *inserted;
        }
        if (text != controls_.Text(field)) {
            controls_.SetText(field, text);
            logic_.UserChanged(field);
        }
    }
}

void HeadlessForm::EditCell(const std::string& name, int row, int column, const std::string& text) {
    const auto grid = DeclaredAs<GridId>(name);
    if (row < 0 || row >= controls_.RowCount(grid) || column < 0 ||
        column >= DeclarationOf(grid).columns) {
        throw StepError("No cell [" + std::to_string(row) + "][" + std::to_string(column) +
                        "] in " + name);
    }
    controls_.SetFocus(grid);
    controls_.SetCurrentRow(grid, row);
    controls_.SetCell(grid, row, column, text);
}

void HeadlessForm::SetCurrentRow(const std::string& name, int row) {
    const auto grid = DeclaredAs<GridId>(name);
    if (row < 0 || row >= controls_.RowCount(grid)) {
        throw StepError("No row " + std::to_string(row) + " in " + name);
    }
    controls_.SetCurrentRow(grid, row);
}

void HeadlessForm::Click(const std::string& name) {
    const auto button = DeclaredAs<ButtonId>(name);
    controls_.SetFocus(button);
    logic_.UserClicked(button);
}

bool HeadlessForm::Close() {
    closed_ = logic_.Close();
    return closed_;
}

void HeadlessForm::ExportCsv(const std::filesystem::path& file) {
    ExportResultsCsv(controls_, file);
}

void HeadlessForm::ExportNote(const std::filesystem::path& file) {
    if (!noteWriter_) {
        throw StepError("No calculation note can be printed here");
    }
    noteWriter_(DuctNote(logic_.GetForm(), TodayText()), file);
}

void HeadlessForm::RunStep(const std::string& step) {
    const auto afterPrefix = [&](const std::string& prefix) { return step.substr(prefix.size()); };
    const auto nameAndValue = [&](const std::string& body) {
        const auto equals = body.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw StepError("Malformed step: " + step);
        }
        return std::pair(body.substr(0, equals), body.substr(equals + 1));
    };

    if (step == "close") {
        Close();
    } else if (step.starts_with("focus:")) {
        Focus(afterPrefix("focus:"));
    } else if (step.starts_with("picker:")) {
        picker_.RunStep(logic_, afterPrefix("picker:"));
    } else if (step.starts_with("answer:")) {
        const auto answer = AnswerOfText(afterPrefix("answer:"));
        if (!answer) {
            throw StepError("No such answer: " + step);
        }
        controls_.AnswerNext(*answer);
    } else if (step.starts_with("click:")) {
        Click(afterPrefix("click:"));
    } else if (step.starts_with("row:")) {
        const auto [grid, row] = nameAndValue(afterPrefix("row:"));
        SetCurrentRow(grid, ParseIndex(row, step));
    } else if (step.starts_with("export:csv=")) {
        ExportCsv(ExportTarget(afterPrefix("export:csv="), step));
    } else if (step.starts_with("export:pdf=")) {
        ExportNote(ExportTarget(afterPrefix("export:pdf="), step));
    } else if (step.starts_with("export:odt=")) {
        WriteNoteOdt(DuctNote(logic_.GetForm(), TodayText()),
                     ExportTarget(afterPrefix("export:odt="), step));
    } else if (step.starts_with("type:")) {
        const auto [name, characters] = nameAndValue(afterPrefix("type:"));
        Type(name, characters);
    } else if (const auto cell = ParseCellStep(step)) {
        EditCell(cell->grid, cell->row, cell->column, cell->text);
    } else if (const auto select = step.find(":=");
               select != std::string::npos && select < step.find('=')) {
        if (select == 0) {
            throw StepError("Malformed step: " + step);
        }
        Select(step.substr(0, select), ParseIndex(step.substr(select + 2), step));
    } else {
        const auto [name, text] = nameAndValue(step);
        Edit(name, text);
    }
}

std::vector<std::string> HeadlessForm::Output() const {
    std::vector<std::string> lines = controls_.Notices();
    if (closed_) {
        lines.emplace_back("closed");
    }
    const auto state = controls_.StateLines();
    lines.insert(lines.end(), state.begin(), state.end());
    const auto picker = picker_.StateLines();
    lines.insert(lines.end(), picker.begin(), picker.end());
    return lines;
}

} // namespace flowsizer
