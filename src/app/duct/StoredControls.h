// Controls backed by plain data: the state of the main window's controls where no widget
// holds it (widgets not yet created, the headless form of tests and the command line).
#pragma once

#include "ControlTable.h"
#include "Controls.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

class StoredControls : public Controls {
public:
    StoredControls();

    std::string Text(TextId control) const override;
    void SetText(TextId control, const std::string& text) override;
    int ItemIndex(RadioGroupId group) const override;
    void SetItemIndex(RadioGroupId group, int index) override;
    std::vector<std::string> Items(ListId control) const override;
    void SetItems(ListId control, const std::vector<std::string>& items) override;
    bool Checked(CheckBoxId box) const override;
    void SetChecked(CheckBoxId box, bool checked) override;
    bool Enabled(AnyControlId control) const override;
    void SetEnabled(AnyControlId control, bool enabled) override;
    void SetButtonFaceColour(EditId field, bool buttonFace) override;
    bool HasFocus(AnyControlId control) const override;
    int RowCount(GridId grid) const override;
    void SetRowCount(GridId grid, int rows) override;
    std::string Cell(GridId grid, int row, int column) const override;
    void SetCell(GridId grid, int row, int column, const std::string& text) override;
    void MoveRow(GridId grid, int from, int to) override;
    int CurrentRow(GridId grid) const override;
    void ShowExpertLayout(bool expert) override;
    void ShowSettingsColumn(bool shown) override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& message) override;
    // Takes the answer given beforehand by AnswerNext, Нет when none was given.
    Answer Ask(const std::string& question) override;
    void Beep() override;

    void SetFocus(AnyControlId control);
    void SetCurrentRow(GridId grid, int row);
    bool ButtonFaceColour(EditId field) const;
    // Outer width and client height of the window, by the view rules.
    int WindowWidth() const { return settingsColumnShown_ ? 793 : 629; }
    int ClientHeight() const { return clientHeight_; }

    // The same reads and writes by the controls' names, as the form's steps and its state
    // lines name them; std::out_of_range for a name the window lacks or a control of
    // another kind.
    std::string Text(std::string_view name) const;
    void SetText(std::string_view name, const std::string& text);
    int ItemIndex(std::string_view name) const;
    void SetItemIndex(std::string_view name, int index);
    std::vector<std::string> Items(std::string_view name) const;
    bool Checked(std::string_view name) const;
    bool Enabled(std::string_view name) const;
    bool ButtonFaceColour(std::string_view name) const;
    bool HasFocus(std::string_view name) const;
    int RowCount(std::string_view grid) const;
    void SetRowCount(std::string_view grid, int rows);
    std::string Cell(std::string_view grid, int row, int column) const;
    void SetCell(std::string_view grid, int row, int column, const std::string& text);
    int CurrentRow(std::string_view grid) const;

    // The answer to the next question.
    void AnswerNext(Answer answer) { answers_.push_back(answer); }

    // Message boxes, questions and beeps in the order they happened: "box: CAPTION | TEXT",
    // "ask: CAPTION | QUESTION | ANSWER", "beep".
    const std::vector<std::string>& Notices() const { return notices_; }

    // Every control's state, one "NAME=VALUE" line each, in the window's order.
    std::vector<std::string> StateLines() const;

private:
    struct State {
        std::string text;
        std::vector<std::string> items;
        int itemIndex = -1;
        bool checked = false;
        bool enabled = true;
        bool buttonFace = false;
        std::vector<std::vector<std::string>> cells;
        int currentRow = 1;
    };

    State& At(AnyControlId control) { return states_[control.Index()]; }
    const State& At(AnyControlId control) const { return states_[control.Index()]; }
    std::vector<std::string>& GridRow(GridId grid, int row);

    std::array<State, kControlCount> states_;
    std::optional<AnyControlId> focus_;
    int clientHeight_ = 564; // the design layout until the view rule first runs
    bool settingsColumnShown_ = true;
    std::vector<std::string> notices_;
    std::deque<Answer> answers_;
};

} // namespace flowsizer
