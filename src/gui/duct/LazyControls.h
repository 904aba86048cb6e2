// The logic's controls interface over a window whose pages are built when first shown.
// A control whose widget does not exist yet keeps its state in plain data; when its page
// is built, the widget takes that state over and serves from then on.
#pragma once

#include "WidgetControls.h"

#include "app/duct/StoredControls.h"

#include <string>
#include <vector>

namespace flowsizer {

class LazyControls : public Controls {
public:
    // The widgets that exist now take the controls' design states.
    LazyControls(QWidget& window, ViewGeometry& geometry);

    // Hands each control whose widget was built since its kept state; returns those controls.
    std::vector<AnyControlId> AdoptBuiltWidgets();
    // The control's widget, or null while it is not built.
    QWidget* Widget(AnyControlId control) const { return widgets_.Widget(control); }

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
    Answer Ask(const std::string& question) override;
    void Beep() override;

private:
    // The widget where there is one, the kept state otherwise.
    Controls& For(AnyControlId control);
    const Controls& For(AnyControlId control) const;

    WidgetControls widgets_;
    StoredControls kept_;
};

} // namespace flowsizer
