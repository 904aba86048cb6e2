// The window's controls as plain data.
#include "StoredControls.h"

#include "platform/Errors.h"
#include "platform/Version.h"

#include <algorithm>
#include <stdexcept>

namespace flowsizer {

StoredControls::StoredControls() {
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        State& state = At(declaration.id);
        state.text = declaration.text;
        state.items = declaration.items;
        state.itemIndex = declaration.itemIndex;
        state.checked = declaration.checked;
        state.enabled = declaration.enabled;
        state.cells.assign(static_cast<std::size_t>(declaration.rows),
                           std::vector<std::string>(static_cast<std::size_t>(declaration.columns)));
    }
}

std::string StoredControls::Text(TextId control) const {
    return At(control).text;
}
void StoredControls::SetText(TextId control, const std::string& text) {
    At(control).text = text;
}

int StoredControls::ItemIndex(RadioGroupId group) const {
    return At(group).itemIndex;
}
void StoredControls::SetItemIndex(RadioGroupId group, int index) {
    At(group).itemIndex = index;
}

std::vector<std::string> StoredControls::Items(ListId control) const {
    return At(control).items;
}
void StoredControls::SetItems(ListId control, const std::vector<std::string>& items) {
    At(control).items = items;
}

bool StoredControls::Checked(CheckBoxId box) const {
    return At(box).checked;
}
void StoredControls::SetChecked(CheckBoxId box, bool checked) {
    At(box).checked = checked;
}

bool StoredControls::Enabled(AnyControlId control) const {
    return At(control).enabled;
}
void StoredControls::SetEnabled(AnyControlId control, bool enabled) {
    At(control).enabled = enabled;
}
void StoredControls::SetButtonFaceColour(EditId field, bool buttonFace) {
    At(field).buttonFace = buttonFace;
}
bool StoredControls::ButtonFaceColour(EditId field) const {
    return At(field).buttonFace;
}

bool StoredControls::HasFocus(AnyControlId control) const {
    return focus_ == control;
}
void StoredControls::SetFocus(AnyControlId control) {
    focus_ = control;
}

int StoredControls::RowCount(GridId grid) const {
    return static_cast<int>(At(grid).cells.size());
}

void StoredControls::SetRowCount(GridId grid, int rows) {
    State& state = At(grid);
    state.cells.resize(
        static_cast<std::size_t>(std::max(rows, 0)),
        std::vector<std::string>(static_cast<std::size_t>(DeclarationOf(grid).columns)));
    if (state.currentRow >= rows) {
        state.currentRow = std::max(rows - 1, 0);
    }
}

std::vector<std::string>& StoredControls::GridRow(GridId grid, int row) {
    State& state = At(grid);
    if (row < 0 || row >= static_cast<int>(state.cells.size())) {
        throw std::out_of_range("Grid row out of range: " + NameOf(grid));
    }
    return state.cells[static_cast<std::size_t>(row)];
}

std::string StoredControls::Cell(GridId grid, int row, int column) const {
    const auto& cells = const_cast<StoredControls*>(this)->GridRow(grid, row);
    return cells.at(static_cast<std::size_t>(column));
}

void StoredControls::SetCell(GridId grid, int row, int column, const std::string& text) {
    GridRow(grid, row).at(static_cast<std::size_t>(column)) = text;
}

void StoredControls::MoveRow(GridId grid, int from, int to) {
    State& state = At(grid);
    const auto count = static_cast<int>(state.cells.size());
    if (from < 0 || from >= count || to < 0 || to >= count) {
        throw std::out_of_range("Grid row out of range: " + NameOf(grid));
    }
    auto row = std::move(state.cells[static_cast<std::size_t>(from)]);
    state.cells.erase(state.cells.begin() + from);
    state.cells.insert(state.cells.begin() + to, std::move(row));
}

int StoredControls::CurrentRow(GridId grid) const {
    return At(grid).currentRow;
}
void StoredControls::SetCurrentRow(GridId grid, int row) {
    At(grid).currentRow = row;
}

void StoredControls::ShowExpertLayout(bool expert) {
    clientHeight_ = expert ? 580 : 300;
}
void StoredControls::ShowSettingsColumn(bool shown) {
    settingsColumnShown_ = shown;
}

void StoredControls::ShowMessage(const std::string& caption, const std::string& text) {
    notices_.push_back("box: " + caption + " | " + text);
}

void StoredControls::ShowError(const std::string& message) {
    ShowMessage(ApplicationTitle(), ErrorBoxText(message));
}

Answer StoredControls::Ask(const std::string& question) {
    Answer answer = Answer::No;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    notices_.push_back(std::string("ask: ") + ApplicationTitle() + " | " + question + " | " +
                       AnswerText(answer));
    return answer;
}

void StoredControls::Beep() {
    notices_.emplace_back("beep");
}

std::string StoredControls::Text(std::string_view name) const {
    return Text(NamedControl<TextId>(name));
}
void StoredControls::SetText(std::string_view name, const std::string& text) {
    SetText(NamedControl<TextId>(name), text);
}
int StoredControls::ItemIndex(std::string_view name) const {
    return ItemIndex(NamedControl<RadioGroupId>(name));
}
void StoredControls::SetItemIndex(std::string_view name, int index) {
    SetItemIndex(NamedControl<RadioGroupId>(name), index);
}
std::vector<std::string> StoredControls::Items(std::string_view name) const {
    return Items(NamedControl<ListId>(name));
}
bool StoredControls::Checked(std::string_view name) const {
    return Checked(NamedControl<CheckBoxId>(name));
}
bool StoredControls::Enabled(std::string_view name) const {
    return Enabled(NamedControl<AnyControlId>(name));
}
bool StoredControls::ButtonFaceColour(std::string_view name) const {
    return ButtonFaceColour(NamedControl<EditId>(name));
}
bool StoredControls::HasFocus(std::string_view name) const {
    return HasFocus(NamedControl<AnyControlId>(name));
}
int StoredControls::RowCount(std::string_view grid) const {
    return RowCount(NamedControl<GridId>(grid));
}
void StoredControls::SetRowCount(std::string_view grid, int rows) {
    SetRowCount(NamedControl<GridId>(grid), rows);
}
std::string StoredControls::Cell(std::string_view grid, int row, int column) const {
    return Cell(NamedControl<GridId>(grid), row, column);
}
void StoredControls::SetCell(std::string_view grid, int row, int column, const std::string& text) {
    SetCell(NamedControl<GridId>(grid), row, column, text);
}
int StoredControls::CurrentRow(std::string_view grid) const {
    return CurrentRow(NamedControl<GridId>(grid));
}

std::vector<std::string> StoredControls::StateLines() const {
    std::vector<std::string> lines;
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        const State& state = At(declaration.id);
        const std::string& name = declaration.name;
        switch (declaration.kind) {
        case ControlKind::Edit:
        case ControlKind::Label:
            lines.push_back(name + "=" + state.text);
            break;
        case ControlKind::ComboBox: {
            lines.push_back(name + "=" + state.text);
            std::string items;
            for (const std::string& item : state.items) {
                items += (items.empty() ? "" : "|") + item;
            }
            lines.push_back(name + ".items=" + items);
            break;
        }
        case ControlKind::RadioGroup:
            lines.push_back(name + "=" + std::to_string(state.itemIndex));
            break;
        case ControlKind::CheckBox:
            lines.push_back(name + "=" + (state.checked ? "1" : "0"));
            break;
        case ControlKind::Grid:
            for (std::size_t r = 0; r < state.cells.size(); ++r) {
                for (std::size_t c = 0; c < state.cells[r].size(); ++c) {
                    lines.push_back(name + "[" + std::to_string(r) + "][" + std::to_string(c) +
                                    "]=" + state.cells[r][c]);
                }
            }
            break;
        case ControlKind::Button:
            break;
        }
        if (!state.enabled) {
            lines.push_back(name + ".enabled=0");
        }
    }
    lines.push_back("window.width=" + std::to_string(WindowWidth()));
    lines.push_back("window.clientHeight=" + std::to_string(clientHeight_));
    return lines;
}

} // namespace flowsizer
