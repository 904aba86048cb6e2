// Controls served by their widgets once built, by plain data until then.
#include "LazyControls.h"

#include "app/duct/ControlTable.h"

namespace flowsizer {
namespace {

// Gives the widget of `declaration` the state that `kept` holds for it.
void HandOver(const StoredControls& kept, Controls& widgets,
              const ControlDeclaration& declaration) {
    const AnyControlId control = declaration.id;
    if (const auto list = ControlCast<ListId>(control)) {
        widgets.SetItems(*list, kept.Items(*list));
    }
    if (const auto text = ControlCast<TextId>(control)) {
        widgets.SetText(*text, kept.Text(*text));
    } else if (const auto group = ControlCast<RadioGroupId>(control)) {
        widgets.SetItemIndex(*group, kept.ItemIndex(*group));
    } else if (const auto box = ControlCast<CheckBoxId>(control)) {
        widgets.SetChecked(*box, kept.Checked(*box));
    } else if (const auto grid = ControlCast<GridId>(control)) {
        const int rows = kept.RowCount(*grid);
        widgets.SetRowCount(*grid, rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < declaration.columns; ++column) {
                if (std::string cell = kept.Cell(*grid, row, column); !cell.empty()) {
                    widgets.SetCell(*grid, row, column, cell);
                }
            }
        }
    }
    if (!kept.Enabled(control)) {
        widgets.SetEnabled(control, false);
    }
    // Some fields are drawn in the button colour by design; the kept state only adds to it.
    if (const auto field = ControlCast<EditId>(control); field && kept.ButtonFaceColour(*field)) {
        widgets.SetButtonFaceColour(*field, true);
    }
}

} // namespace

LazyControls::LazyControls(QWidget& window, ViewGeometry& geometry) : widgets_(window, geometry) {
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        if (widgets_.Has(declaration.id)) {
            HandOver(kept_, widgets_, declaration);
        }
    }
}

std::vector<AnyControlId> LazyControls::AdoptBuiltWidgets() {
    std::vector<AnyControlId> adopted = widgets_.AdoptNewWidgets();
    for (const AnyControlId control : adopted) {
        HandOver(kept_, widgets_, DeclarationOf(control));
    }
    return adopted;
}

Controls& LazyControls::For(AnyControlId control) {
    return widgets_.Has(control) ? static_cast<Controls&>(widgets_) : kept_;
}

const Controls& LazyControls::For(AnyControlId control) const {
    return widgets_.Has(control) ? static_cast<const Controls&>(widgets_) : kept_;
}

std::string LazyControls::Text(TextId control) const {
    return For(control).Text(control);
}
void LazyControls::SetText(TextId control, const std::string& text) {
    For(control).SetText(control, text);
}
int LazyControls::ItemIndex(RadioGroupId group) const {
    return For(group).ItemIndex(group);
}
void LazyControls::SetItemIndex(RadioGroupId group, int index) {
    For(group).SetItemIndex(group, index);
}
std::vector<std::string> LazyControls::Items(ListId control) const {
    return For(control).Items(control);
}
void LazyControls::SetItems(ListId control, const std::vector<std::string>& items) {
    For(control).SetItems(control, items);
}
bool LazyControls::Checked(CheckBoxId box) const {
    return For(box).Checked(box);
}
void LazyControls::SetChecked(CheckBoxId box, bool checked) {
    For(box).SetChecked(box, checked);
}
bool LazyControls::Enabled(AnyControlId control) const {
    return For(control).Enabled(control);
}
void LazyControls::SetEnabled(AnyControlId control, bool enabled) {
    For(control).SetEnabled(control, enabled);
}
void LazyControls::SetButtonFaceColour(EditId field, bool buttonFace) {
    For(field).SetButtonFaceColour(field, buttonFace);
}
bool LazyControls::HasFocus(AnyControlId control) const {
    return For(control).HasFocus(control);
}
int LazyControls::RowCount(GridId grid) const {
    return For(grid).RowCount(grid);
}
void LazyControls::SetRowCount(GridId grid, int rows) {
    For(grid).SetRowCount(grid, rows);
}
std::string LazyControls::Cell(GridId grid, int row, int column) const {
    return For(grid).Cell(grid, row, column);
}
void LazyControls::SetCell(GridId grid, int row, int column, const std::string& text) {
    For(grid).SetCell(grid, row, column, text);
}
void LazyControls::MoveRow(GridId grid, int from, int to) {
    For(grid).MoveRow(grid, from, to);
}
int LazyControls::CurrentRow(GridId grid) const {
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
