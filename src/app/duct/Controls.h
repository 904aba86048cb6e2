// The one interface through which the window's logic reaches its controls, by their
// typed identities. Implementations only store and show: they never raise change events
// themselves for writes made through this interface (the logic raises them, see Form).
#pragma once

#include "ControlIds.h"
#include "app/kit/Answer.h"

#include <string>
#include <vector>

namespace flowsizer {

class Controls {
public:
    virtual ~Controls() = default;

    // Edits, combo boxes (their edit text) and labels (their caption).
    virtual std::string Text(TextId control) const = 0;
    virtual void SetText(TextId control, const std::string& text) = 0;

    // Radio groups: the selected item, -1 for none.
    virtual int ItemIndex(RadioGroupId group) const = 0;
    virtual void SetItemIndex(RadioGroupId group, int index) = 0;

    // Items of radio groups and combo boxes.
    virtual std::vector<std::string> Items(ListId control) const = 0;
    virtual void SetItems(ListId control, const std::vector<std::string>& items) = 0;

    virtual bool Checked(CheckBoxId box) const = 0;
    virtual void SetChecked(CheckBoxId box, bool checked) = 0;

    virtual bool Enabled(AnyControlId control) const = 0;
    // A disabled field may also be drawn in the button face colour.
    virtual void SetEnabled(AnyControlId control, bool enabled) = 0;
    virtual void SetButtonFaceColour(EditId field, bool buttonFace) = 0;

    virtual bool HasFocus(AnyControlId control) const = 0;

    // String grids.
    virtual int RowCount(GridId grid) const = 0;
    virtual void SetRowCount(GridId grid, int rows) = 0;
    virtual std::string Cell(GridId grid, int row, int column) const = 0;
    virtual void SetCell(GridId grid, int row, int column, const std::string& text) = 0;
    virtual void MoveRow(GridId grid, int from, int to) = 0;
    // The row of the focused cell.
    virtual int CurrentRow(GridId grid) const = 0;

    // The view rules' geometry: expert or simplified layout, wide or narrow window.
    virtual void ShowExpertLayout(bool expert) = 0;
    virtual void ShowSettingsColumn(bool shown) = 0;

    // A modal box with an OK button and no icon.
    virtual void ShowMessage(const std::string& caption, const std::string& text) = 0;
    // The application's standard error box, given the error's message.
    virtual void ShowError(const std::string& message) = 0;
    // A modal question titled with the application title, with the buttons Да, Нет and
    // Отмена; closing the box answers Отмена.
    virtual Answer Ask(const std::string& question) = 0;
    virtual void Beep() = 0;
};

} // namespace flowsizer
