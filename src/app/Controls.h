// The one interface through which the window's logic reaches its controls, by name.
// Implementations only store and show: they never raise change events themselves
// for writes made through this interface (the logic raises them, see Form).
#pragma once

#include "Answer.h"

#include <string>
#include <vector>

namespace flowsizer {

class Controls {
public:
    virtual ~Controls() = default;

    // Edits, combo boxes (their edit text) and labels (their caption).
    virtual std::string Text(const std::string& name) const = 0;
    virtual void SetText(const std::string& name, const std::string& text) = 0;

    // Radio groups: the selected item, -1 for none.
    virtual int ItemIndex(const std::string& name) const = 0;
    virtual void SetItemIndex(const std::string& name, int index) = 0;

    // Items of radio groups and combo boxes.
    virtual std::vector<std::string> Items(const std::string& name) const = 0;
    virtual void SetItems(const std::string& name, const std::vector<std::string>& items) = 0;

    virtual bool Checked(const std::string& name) const = 0;
    virtual void SetChecked(const std::string& name, bool checked) = 0;

    virtual bool Enabled(const std::string& name) const = 0;
    // A disabled field may also be drawn in the button face colour.
    virtual void SetEnabled(const std::string& name, bool enabled) = 0;
    virtual void SetButtonFaceColour(const std::string& name, bool buttonFace) = 0;

    virtual bool HasFocus(const std::string& name) const = 0;

    // String grids.
    virtual int RowCount(const std::string& grid) const = 0;
    virtual void SetRowCount(const std::string& grid, int rows) = 0;
    virtual std::string Cell(const std::string& grid, int row, int column) const = 0;
    virtual void SetCell(const std::string& grid, int row, int column, const std::string& text) = 0;
    virtual void MoveRow(const std::string& grid, int from, int to) = 0;
    // The row of the focused cell.
    virtual int CurrentRow(const std::string& grid) const = 0;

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
