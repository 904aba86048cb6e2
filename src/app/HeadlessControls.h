// Controls backed by plain data, for tests and the command line: the window
// without a display.
#pragma once

#include "ControlTable.h"
#include "Controls.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace flowsizer {

class HeadlessControls : public Controls {
public:
    HeadlessControls();

    std::string Text(const std::string& name) const override;
    void SetText(const std::string& name, const std::string& text) override;
    int ItemIndex(const std::string& name) const override;
    void SetItemIndex(const std::string& name, int index) override;
    std::vector<std::string> Items(const std::string& name) const override;
    void SetItems(const std::string& name, const std::vector<std::string>& items) override;
    bool Checked(const std::string& name) const override;
    void SetChecked(const std::string& name, bool checked) override;
    bool Enabled(const std::string& name) const override;
    void SetEnabled(const std::string& name, bool enabled) override;
    void SetButtonFaceColour(const std::string& name, bool buttonFace) override;
    bool HasFocus(const std::string& name) const override;
    int RowCount(const std::string& grid) const override;
    void SetRowCount(const std::string& grid, int rows) override;
    std::string Cell(const std::string& grid, int row, int column) const override;
    void SetCell(const std::string& grid, int row, int column, const std::string& text) override;
    void MoveRow(const std::string& grid, int from, int to) override;
    int CurrentRow(const std::string& grid) const override;
    void ShowExpertLayout(bool expert) override;
    void ShowSettingsColumn(bool shown) override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& message) override;
    // Takes the answer given beforehand by AnswerNext, Нет when none was given.
    Answer Ask(const std::string& question) override;
    void Beep() override;

    void SetFocus(const std::string& name);
    void SetCurrentRow(const std::string& grid, int row);
    // Outer width and client height of the window, by the view rules.
    int WindowWidth() const { return settingsColumnShown_ ? 793 : 629; }
    int ClientHeight() const { return clientHeight_; }
    bool ButtonFaceColour(const std::string& name) const;

    // The answer to the next question.
    void AnswerNext(Answer answer) { answers_.push_back(answer); }

    // Message boxes, questions and beeps in the order they happened: "box: CAPTION | TEXT",
    // "ask: CAPTION | QUESTION | ANSWER", "beep".
    const std::vector<std::string>& Notices() const { return notices_; }

    // Every control's state, one "NAME=VALUE" line each, in the window's order.
    std::vector<std::string> StateLines() const;

private:
    struct State {
        ControlDeclaration declaration;
        std::string text;
        std::vector<std::string> items;
        int itemIndex = -1;
        bool checked = false;
        bool enabled = true;
        bool buttonFace = false;
        std::vector<std::vector<std::string>> cells;
        int currentRow = 1;
    };

    State& At(const std::string& name);
    const State& At(const std::string& name) const;
    std::vector<std::string>& GridRow(const std::string& grid, int row);

    std::map<std::string, State> states_;
    std::string focus_;
    int clientHeight_ = 564; // the design layout until the view rule first runs
    bool settingsColumnShown_ = true;
    std::vector<std::string> notices_;
    std::deque<Answer> answers_;
};

} // namespace flowsizer
