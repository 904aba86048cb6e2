// Controls served by their widgets once built, by plain data until then.
#include "LazyControls.h"

#include "app/ControlTable.h"

namespace flowsizer {
namespace {

// Gives the widget of `declaration` the state that `kept` holds for it.
void HandOver(const HeadlessControls& kept, Controls& widgets,
              const ControlDeclaration& declaration) {
    const std::string& name = declaration.name;
    switch (declaration.kind) {
    case ControlKind::Edit:
    case ControlKind::Label:
        widgets.SetText(name, kept.Text(name));
        break;
    case ControlKind::ComboBox:
        widgets.SetItems(name, kept.Items(name));
        widgets.SetText(name, kept.Text(name));
        break;
    case ControlKind::RadioGroup:
        widgets.SetItems(name, kept.Items(name));
        widgets.SetItemIndex(name, kept.ItemIndex(name));
        break;
    case ControlKind::CheckBox:
        widgets.SetChecked(name, kept.Checked(name));
        break;
    case ControlKind::Grid: {
        const int rows = kept.RowCount(name);
        widgets.SetRowCount(name, rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < declaration.columns; ++column) {
                if (std::string text = kept.Cell(name, row, column); !text.empty()) {
                    widgets.SetCell(name, row, column, text);
                }
            }
        }
        break;
    }
    case ControlKind::Button:
        break;
    }
    if (!kept.Enabled(name)) {
        widgets.SetEnabled(name, false);
    }
    // Some fields are drawn in the button colour by design; the kept state only adds to it.
    if (declaration.kind == ControlKind::Edit && kept.ButtonFaceColour(name)) {
        widgets.SetButtonFaceColour(name, true);
    }
}

} // namespace

LazyControls::LazyControls(QWidget& window, ViewGeometry& geometry) : widgets_(window, geometry) {
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        if (widgets_.Has(declaration.name)) {
            HandOver(kept_, widgets_, declaration);
        }
    }
}

std::vector<std::string> LazyControls::AdoptBuiltWidgets() {
    std::vector<std::string> adopted;
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        if (!widgets_.Has(declaration.name) && widgets_.Adopt(declaration.name)) {
            HandOver(kept_, widgets_, declaration);
            adopted.push_back(declaration.name);
        }
    }
    return adopted;
}

Controls& LazyControls::For(const std::string& name) {
    return widgets_.Has(name) ? static_cast<Controls&>(widgets_) : kept_;
}

const Controls& LazyControls::For(const std::string& name) const {
    return widgets_.Has(name) ? static_cast<const Controls&>(widgets_) : kept_;
}

std::string LazyControls::Text(const std::string& name) const {
    return For(name).Text(name);
}
void LazyControls::SetText(const std::string& name, const std::string& text) {
    For(name).SetText(name, text);
}
int LazyControls::ItemIndex(const std::string& name) const {
    return For(name).ItemIndex(name);
}
void LazyControls::SetItemIndex(const std::string& name, int index) {
    For(name).SetItemIndex(name, index);
}
std::vector<std::string> LazyControls::Items(const std::string& name) const {
    return For(name).Items(name);
}
void LazyControls::SetItems(const std::string& name, const std::vector<std::string>& items) {
    For(name).SetItems(name, items);
}
bool LazyControls::Checked(const std::string& name) const {
    return For(name).Checked(name);
}
void LazyControls::SetChecked(const std::string& name, bool checked) {
    For(name).SetChecked(name, checked);
}
bool LazyControls::Enabled(const std::string& name) const {
    return For(name).Enabled(name);
}
void LazyControls::SetEnabled(const std::string& name, bool enabled) {
    For(name).SetEnabled(name, enabled);
}
void LazyControls::SetButtonFaceColour(const std::string& name, bool buttonFace) {
    For(name).SetButtonFaceColour(name, buttonFace);
}
bool LazyControls::HasFocus(const std::string& name) const {
    return For(name).HasFocus(name);
}
int LazyControls::RowCount(const std::string& grid) const {
    return For(grid).RowCount(grid);
}
void LazyControls::SetRowCount(const std::string& grid, int rows) {
    For(grid).SetRowCount(grid, rows);
}
std::string LazyControls::Cell(const std::string& grid, int row, int column) const {
    return For(grid).Cell(grid, row, column);
}
void LazyControls::SetCell(const std::string& grid, int row, int column, const std::string& text) {
    For(grid).SetCell(grid, row, column, text);
}
void LazyControls::MoveRow(const std::string& grid, int from, int to) {
    For(grid).MoveRow(grid, from, to);
}
int LazyControls::CurrentRow(const std::string& grid) const {
    return For(grid).CurrentRow(grid);
}

void LazyControls::ShowExpertLayout(bool expert) {
    widgets_.ShowExpertLayout(expert);
}
void LazyControls::ShowSettingsColumn(bool shown) {
    widgets_.ShowSettingsColumn(shown);
}
void LazyControls::ShowMessage(const std::string& caption, const std::string& text) {
    widgets_.ShowMessage(caption, text);
}
void LazyControls::ShowError(const std::string& message) {
    widgets_.ShowError(message);
}
Answer LazyControls::Ask(const std::string& question) {
    return widgets_.Ask(question);
}
void LazyControls::Beep() {
    widgets_.Beep();
}

} // namespace flowsizer
