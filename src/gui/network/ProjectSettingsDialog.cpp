// «Параметры проекта…»: groups of labelled fields in two columns, each bound to the
// settings' text of the same key; the catalogues offered by the shipped names.
#include "ProjectSettingsDialog.h"

#include "catalog/CatalogueKinds.h"
#include "gui/kit/FieldColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <span>

namespace flowsizer {
namespace {

// Builds the form from the ProjectFieldInfos() table and edits a private copy of the project's
// data, fields_. The constructor walks the group tables and asks FieldWidget for an editor per
// field, and each editor writes its text back to fields_ as the user changes it. OK passes that
// copy to store_, while Cancel drops it. FieldWidget also gathers the draught inputs, so
// EnableDraughtFields has its full effect only once all the widgets exist.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The fields first … last (in the settings' order) under a caption; made column by column,
// so that Tab walks down one column, then the next.
struct FieldGroup {
    const char* caption;
    ProjectField first;
    ProjectField last;
};

// Both ends are inclusive and compared as enum values, so a one-field group names its field twice,
// as Tolerance does. A field outside every range gets no widget, which matters when ProjectField
// is reordered or extended.
constexpr FieldGroup kLeftColumn[] = {
    {"Расчётная записка", ProjectField::Object, ProjectField::Engineer},
    {"Воздух", ProjectField::AirT, ProjectField::AirP},
    {"Увязка ответвлений", ProjectField::Tolerance, ProjectField::Tolerance},
};
constexpr FieldGroup kRightColumn[] = {
    {"Подбор размеров «авто»", ProjectField::MaxVelocity, ProjectField::BrickCatalogue},
    {"Естественная тяга", ProjectField::Gravity, ProjectField::Height},
};

// Gravity is left out because it is the switch itself: disabled along with the rest, it could not
// be turned on again.
bool IsDraughtValue(ProjectField field) {
    return field == ProjectField::TOut || field == ProjectField::Reserve ||
           field == ProjectField::Height;
}

bool IsCatalogue(ProjectField field) {
    return field == ProjectField::RoundCatalogue || field == ProjectField::RectCatalogue ||
           field == ProjectField::BrickCatalogue;
}

} // namespace

ProjectSettingsDialog::ProjectSettingsDialog(
    ProjectSettingsFields fields, std::function<bool(const ProjectSettingsFields&)> store,
    QWidget* parent)
    : QDialog(parent), fields_(std::move(fields)), store_(std::move(store)) {
    setObjectName("ProjectSettingsDialog");
    setWindowTitle("Параметры проекта");
    setModal(true);

    auto* columns = new QHBoxLayout;
    // Spans let one loop take both arrays, whose lengths differ (3 groups and 2).
    for (const std::span<const FieldGroup> groups :
         {std::span<const FieldGroup>(kLeftColumn), std::span<const FieldGroup>(kRightColumn)}) {
        auto* column = new QVBoxLayout;
        // One list per column, not per box, so that LineUpLabels gets the labels of all the
        // column's groups together.
        std::vector<QLabel*> labels;
        for (const FieldGroup& group : groups) {
            auto* box = new QGroupBox(group.caption, this);
            auto* form = new QFormLayout(box);
            for (const ProjectFieldInfo& info : ProjectFieldInfos()) {
                if (info.field < group.first || info.field > group.last) {
                    continue;
                }
                QWidget* widget = FieldWidget(info);
                // The check box carries its own caption, so it takes the whole row and adds
                // nothing to labels.
                if (info.field == ProjectField::Gravity) {
                    form->addRow(widget);
                    continue;
                }
                labels.push_back(new QLabel(Q(info.caption) + ":", box));
                labels.back()->setBuddy(widget);
                form->addRow(labels.back(), widget);
            }
            column->addWidget(box);
        }
        column->addStretch(1);
        LineUpLabels(labels);
        columns->addLayout(column);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    // The check's initial state emits nothing to a connected slot, so the draught fields are set
    // to match it here.
    EnableDraughtFields();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("SettingsOkBtn");
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (store_(fields_)) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget* ProjectSettingsDialog::FieldWidget(const ProjectFieldInfo& info) {
    const QString name = "Settings_" + Q(info.key);
    const ProjectField field = info.field;
    // Captures the field by value because the connection outlives this call. The text goes in as
    // typed, with no checking at this point.
    const auto keep = [this, field](const QString& text) {
        fields_.SetText(field, text.toStdString());
    };
    if (field == ProjectField::Gravity) {
        auto* check = new QCheckBox(Q(info.caption), this);
        check->setObjectName(name);
        check->setChecked(fields_.Text(field) == kSwitchOn);
        connect(check, &QCheckBox::toggled, this, [this, field](bool on) {
            fields_.SetText(field, std::string(on ? kSwitchOn : kSwitchOff));
            EnableDraughtFields();
        });
        return check;
    }
    if (IsCatalogue(field)) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setEditable(true);
        for (const CatalogueKind kind : kCatalogueKinds) {
            box->addItem(Q(CatalogueInfo(kind).fileName));
        }
        // Adding items to an empty box makes the first one current, so the project's name is set
        // after the loop and the signal connected last; otherwise fields_ would take the first
        // catalogue. Being editable, the box can also show a name that is not in the list.
        box->setCurrentText(Q(fields_.Text(field)));
        connect(box, &QComboBox::currentTextChanged, this, keep);
        return box;
    }
    auto* edit = new QLineEdit(Q(fields_.Text(field)), this);
    edit->setObjectName(name);
    if (field == ProjectField::MaxR) {
        edit->setPlaceholderText("без предела");
    }
    const bool words = field == ProjectField::Object || field == ProjectField::System ||
                       field == ProjectField::Engineer;
    constexpr int kPadding = 12;
    // The minimum width is measured in the edit's own font from a sample: a long one for the three
    // text fields, "-273,15" for the rest.
    edit->setMinimumWidth(
        edit->fontMetrics().horizontalAdvance(words ? "Жилой дом, ул. Садовая, 15" : "-273,15") +
        kPadding);
    connect(edit, &QLineEdit::textEdited, this, keep);
    if (IsDraughtValue(field)) {
        draughtFields_.push_back(edit);
    }
    return edit;
}

// Disabling leaves the text alone, so values typed earlier stay in fields_ and are still passed to
// store_.
void ProjectSettingsDialog::EnableDraughtFields() {
    const bool on = fields_.Text(ProjectField::Gravity) == kSwitchOn;
    for (QWidget* field : draughtFields_) {
        field->setEnabled(on);
    }
}

} // namespace flowsizer
