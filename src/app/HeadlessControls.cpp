// The window's controls as plain data.
#include "HeadlessControls.h"

#include "platform/Errors.h"

#include <stdexcept>

namespace flowsizer {

HeadlessControls::HeadlessControls() {
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        State state;
        state.declaration = declaration;
        state.text = declaration.text;
        state.items = declaration.items;
        state.itemIndex = declaration.itemIndex;
        state.checked = declaration.checked;
        state.enabled = declaration.enabled;
        state.cells.assign(static_cast<std::size_t>(declaration.rows),
                           std::vector<std::string>(static_cast<std::size_t>(declaration.columns)));
        states_.emplace(declaration.name, std::move(state));
    }
}

HeadlessControls::State& HeadlessControls::At(const std::string& name) {
    const auto it = states_.find(name);
    if (it == states_.end()) {
        throw std::out_of_range("Unknown control: " + name);
    }
    return it->second;
}

const HeadlessControls::State& HeadlessControls::At(const std::string& name) const {
    return const_cast<HeadlessControls*>(this)->At(name);
}

std::string HeadlessControls::Text(const std::string& name) const {
    return At(name).text;
}
void HeadlessControls::SetText(const std::string& name, const std::string& text) {
    At(name).text = text;
}

int HeadlessControls::ItemIndex(const std::string& name) const {
    return At(name).itemIndex;
}
void HeadlessControls::SetItemIndex(const std::string& name, int index) {
    At(name).itemIndex = index;
}

std::vector<std::string> HeadlessControls::Items(const std::string& name) const {
    return At(name).items;
}
void HeadlessControls::SetItems(const std::string& name, const std::vector<std::string>& items) {
    At(name).items = items;
}

bool HeadlessControls::Checked(const std::string& name) const {
    return At(name).checked;
}
void HeadlessControls::SetChecked(const std::string& name, bool checked) {
    At(name).checked = checked;
}

bool HeadlessControls::Enabled(const std::string& name) const {
    return At(name).enabled;
}
void HeadlessControls::SetEnabled(const std::string& name, bool enabled) {
    At(name).enabled = enabled;
}
void HeadlessControls::SetButtonFaceColour(const std::string& name, bool buttonFace) {
    At(name).buttonFace = buttonFace;
}
bool HeadlessControls::ButtonFaceColour(const std::string& name) const {
    return At(name).buttonFace;
}

bool HeadlessControls::HasFocus(const std::string& name) const {
    return focus_ == name;
}
void HeadlessControls::SetFocus(const std::string& name) {
    At(name);
    focus_ = name;
}

int HeadlessControls::RowCount(const std::string& grid) const {
    return static_cast<int>(At(grid).cells.size());
}

void HeadlessControls::SetRowCount(const std::string& grid, int rows) {
    State& state = At(grid);
    state.cells.resize(
        static_cast<std::size_t>(std::max(rows, 0)),
        std::vector<std::string>(static_cast<std::size_t>(state.declaration.columns)));
    if (state.currentRow >= rows) {
        state.currentRow = std::max(rows - 1, 0);
    }
}

std::vector<std::string>& HeadlessControls::GridRow(const std::string& grid, int row) {
    State& state = At(grid);
    if (row < 0 || row >= static_cast<int>(state.cells.size())) {
        throw std::out_of_range("Grid row out of range: " + grid);
    }
    return state.cells[static_cast<std::size_t>(row)];
}

std::string HeadlessControls::Cell(const std::string& grid, int row, int column) const {
    const auto& cells = const_cast<HeadlessControls*>(this)->GridRow(grid, row);
    return cells.at(static_cast<std::size_t>(column));
}

void HeadlessControls::SetCell(const std::string& grid, int row, int column,
                               const std::string& text) {
    GridRow(grid, row).at(static_cast<std::size_t>(column)) = text;
}

void HeadlessControls::MoveRow(const std::string& grid, int from, int to) {
    State& state = At(grid);
    const auto count = static_cast<int>(state.cells.size());
    if (from < 0 || from >= count || to < 0 || to >= count) {
        throw std::out_of_range("Grid row out of range: " + grid);
    }
    auto row = std::move(state.cells[static_cast<std::size_t>(from)]);
    state.cells.erase(state.cells.begin() + from);
    state.cells.insert(state.cells.begin() + to, std::move(row));
}

int HeadlessControls::CurrentRow(const std::string& grid) const {
    return At(grid).currentRow;
}
void HeadlessControls::SetCurrentRow(const std::string& grid, int row) {
    At(grid).currentRow = row;
}

void HeadlessControls::ShowExpertLayout(bool expert) {
    clientHeight_ = expert ? 580 : 300;
}
void HeadlessControls::ShowSettingsColumn(bool shown) {
    settingsColumnShown_ = shown;
}

void HeadlessControls::ShowMessage(const std::string& caption, const std::string& text) {
    notices_.push_back("box: " + caption + " | " + text);
}

void HeadlessControls::ShowError(const std::string& message) {
    ShowMessage("Flowsizer 2.5", ErrorBoxText(message));
}

Answer HeadlessControls::Ask(const std::string& question) {
    Answer answer = Answer::No;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    notices_.push_back("ask: Flowsizer 2.5 | " + question + " | " + AnswerText(answer));
    return answer;
}

void HeadlessControls::Beep() {
    notices_.emplace_back("beep");
}

std::vector<std::string> HeadlessControls::StateLines() const {
    std::vector<std::string> lines;
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        const State& state = At(declaration.name);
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
