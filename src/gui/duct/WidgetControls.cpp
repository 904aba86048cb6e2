// Reads and writes of the window's widgets on behalf of the logic.
#include "WidgetControls.h"

#include "RadioGroup.h"
#include "StringGrid.h"
#include "ViewGeometry.h"
#include "WidgetFactory.h"
#include "gui/kit/MessageBoxes.h"

#include "app/duct/ControlTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <stdexcept>

namespace flowsizer {
namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList ToQt(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) {
        list.append(ToQt(text));
    }
    return list;
}

std::vector<std::string> FromQt(const QStringList& texts) {
    std::vector<std::string> list;
    for (const QString& text : texts) {
        list.push_back(text.toStdString());
    }
    return list;
}

QStringList ComboItems(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items.append(combo.itemText(i));
    }
    return items;
}

// Shows `text` in an editable combo box, with the list's entry of that text current.
void ShowComboText(QComboBox& combo, const QString& text) {
    const QSignalBlocker blocker(combo);
    const int index = combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo.setCurrentIndex(index);
    }
    combo.setEditText(text);
}

// The caption label above a field, if it has one.
QLabel* CaptionOf(const QWidget& field) {
    return field.parentWidget()->findChild<QLabel*>(field.objectName() + "Label",
                                                    Qt::FindDirectChildrenOnly);
}

} // namespace

WidgetControls::WidgetControls(QWidget& window, ViewGeometry& geometry)
    : window_(window), geometry_(geometry) {
    AdoptNewWidgets();
}

// One walk over the window's widgets instead of a search of the window for each control.
std::vector<AnyControlId> WidgetControls::AdoptNewWidgets() {
    std::array<int, kControlCount> named{};
    std::array<QWidget*, kControlCount> found{};
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty()) {
            continue;
        }
        const auto control = FindControl(widget->objectName().toStdString());
        if (control && !Has(*control)) {
            ++named[control->Index()];
            found[control->Index()] = widget;
        }
    }
    std::vector<AnyControlId> adopted;
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        const std::size_t index = declaration.id.Index();
        if (named[index] == 0) {
            continue;
        }
        // Of two widgets with one name, the one that Qt's own search finds first.
        widgets_[index] =
            named[index] == 1 ? found[index] : window_.findChild<QWidget*>(ToQt(declaration.name));
        adopted.push_back(declaration.id);
    }
    return adopted;
}

QWidget* WidgetControls::Find(AnyControlId control) const {
    QWidget* widget = widgets_[control.Index()];
    if (widget == nullptr) {
        throw std::out_of_range("Unknown control: " + NameOf(control));
    }
    return widget;
}

template <typename Widget> Widget* WidgetControls::As(AnyControlId control) const {
    auto* widget = qobject_cast<Widget*>(Find(control));
    if (widget == nullptr) {
        throw std::invalid_argument("Control " + NameOf(control) + " is not a " +
                                    Widget::staticMetaObject.className());
    }
    return widget;
}

std::string WidgetControls::Text(TextId control) const {
    QWidget* widget = Find(control);
    if (const auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentText().toStdString();
    }
    return As<QLabel>(control)->text().toStdString();
}

void WidgetControls::SetText(TextId control, const std::string& text) {
    QWidget* widget = Find(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(ToQt(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        ShowComboText(*combo, ToQt(text));
    } else {
        auto* label = As<QLabel>(control);
        label->setText(ToQt(text));
        label->adjustSize();
        if (QWidget* field = label->buddy()) {
            field->setAccessibleName(FlatCaption(label->text()));
        }
    }
}

int WidgetControls::ItemIndex(RadioGroupId control) const {
    return As<RadioGroup>(control)->ItemIndex();
}

void WidgetControls::SetItemIndex(RadioGroupId control, int index) {
    As<RadioGroup>(control)->SetItemIndex(index);
}

std::vector<std::string> WidgetControls::Items(ListId control) const {
    if (const auto* combo = qobject_cast<QComboBox*>(Find(control))) {
        return FromQt(ComboItems(*combo));
    }
    return FromQt(As<RadioGroup>(control)->Items());
}

void WidgetControls::SetItems(ListId control, const std::vector<std::string>& items) {
    auto* combo = qobject_cast<QComboBox*>(Find(control));
    if (combo == nullptr) {
        As<RadioGroup>(control)->SetItems(ToQt(items));
        return;
    }
    // A new list leaves the text of the box as it was.
    const QString text = combo->currentText();
    {
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems(ToQt(items));
    }
    ShowComboText(*combo, text);
}

bool WidgetControls::Checked(CheckBoxId control) const {
    return As<QCheckBox>(control)->isChecked();
}

void WidgetControls::SetChecked(CheckBoxId control, bool checked) {
    auto* box = As<QCheckBox>(control);
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

bool WidgetControls::Enabled(AnyControlId control) const {
    return !Find(control)->testAttribute(Qt::WA_ForceDisabled);
}

void WidgetControls::SetEnabled(AnyControlId control, bool enabled) {
    QWidget* widget = Find(control);
    widget->setEnabled(enabled);
    if (QLabel* caption = CaptionOf(*widget)) {
        caption->setEnabled(enabled);
    }
}

void WidgetControls::SetButtonFaceColour(EditId control, bool buttonFace) {
    SetButtonFace(Find(control), buttonFace);
}

bool WidgetControls::HasFocus(AnyControlId control) const {
    return Find(control)->hasFocus();
}

int WidgetControls::RowCount(GridId grid) const {
    return As<StringGrid>(grid)->rowCount();
}

void WidgetControls::SetRowCount(GridId grid, int rows) {
    As<StringGrid>(grid)->SetRows(rows);
}

std::string WidgetControls::Cell(GridId grid, int row, int column) const {
    return As<StringGrid>(grid)->CellText(row, column).toStdString();
}

void WidgetControls::SetCell(GridId grid, int row, int column, const std::string& text) {
    As<StringGrid>(grid)->SetCellText(row, column, ToQt(text));
}

void WidgetControls::MoveRow(GridId grid, int from, int to) {
    As<StringGrid>(grid)->MoveRow(from, to);
}

int WidgetControls::CurrentRow(GridId grid) const {
    const StringGrid* table = As<StringGrid>(grid);
    // The caption row is never the current one; a grid cut back to its caption row
    // has that row current.
    const int row = std::max(table->currentRow(), 1);
    return std::min(row, std::max(table->rowCount() - 1, 0));
}

void WidgetControls::ShowExpertLayout(bool expert) {
    geometry_.ShowExpertLayout(expert);
}

void WidgetControls::ShowSettingsColumn(bool shown) {
    geometry_.ShowSettingsColumn(shown);
}

void WidgetControls::ShowMessage(const std::string& caption, const std::string& text) {
    ShowMessageBox(&window_, caption, text);
}

void WidgetControls::ShowError(const std::string& message) {
    ShowErrorBox(&window_, message);
}

Answer WidgetControls::Ask(const std::string& question) {
    return AskQuestion(&window_, question);
}

void WidgetControls::Beep() {
    QApplication::beep();
}

} // namespace flowsizer
