// The logic's controls interface over the widgets of the main window, found once by
// their object names. Writes only store and show: they emit none of the signals that the
// window forwards to the logic.
#pragma once

#include "app/duct/Controls.h"

#include <QWidget>

#include <array>
#include <vector>

namespace flowsizer {

class ViewGeometry;

class WidgetControls : public Controls {
public:
    WidgetControls(QWidget& window, ViewGeometry& geometry);

    // Whether the control's widget exists and is known here.
    bool Has(AnyControlId control) const { return widgets_[control.Index()] != nullptr; }
    // The control's widget, or null while it is not known here.
    QWidget* Widget(AnyControlId control) const { return widgets_[control.Index()]; }
    // Takes on the widgets of controls made since; returns those controls in the table's order.
    std::vector<AnyControlId> AdoptNewWidgets();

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
    QWidget* Find(AnyControlId control) const;
    template <typename Widget> Widget* As(AnyControlId control) const;

    QWidget& window_;
    ViewGeometry& geometry_;
    // Each control's widget at its place in the control table.
    std::array<QWidget*, kControlCount> widgets_{};
};

} // namespace flowsizer
