// The logic's controls interface over a window whose pages are built when first shown.
// A control whose widget does not exist yet keeps its state in plain data; when its page
// is built, the widget takes that state over and serves from then on.
#pragma once

#include "WidgetControls.h"

#include "app/HeadlessControls.h"

#include <string>
#include <vector>

namespace flowsizer {

class LazyControls : public Controls {
public:
    // The widgets that exist now take the controls' design states.
    LazyControls(QWidget& window, ViewGeometry& geometry);

    // Hands each control whose widget was built since its kept state; returns their names.
    std::vector<std::string> AdoptBuiltWidgets();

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
    Answer Ask(const std::string& question) override;
    void Beep() override;

private:
    // The widget where there is one, the kept state otherwise.
    Controls& For(const std::string& name);
    const Controls& For(const std::string& name) const;

    WidgetControls widgets_;
    HeadlessControls kept_;
};

} // namespace flowsizer
