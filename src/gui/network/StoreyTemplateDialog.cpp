// «Создать по шаблону…»: the building and the air of the check beside the channels, groups of
// labelled fields in two columns, each field bound to the template's text of the same key.
#include "StoreyTemplateDialog.h"

#include "app/network/NetworkRows.h"
#include "gui/kit/FieldColumns.h"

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
#include <vector>

namespace flowsizer {
namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The fields first … last (in the template's order) under a caption, in a column of the
// dialog; made column by column, so that Tab walks down one column, then the next.
struct FieldGroup {
    const char* caption;
    StoreyField first;
    StoreyField last;
};

constexpr FieldGroup kLeftColumn[] = {
    {"Здание", StoreyField::Floors, StoreyField::Flow},
    {"Воздух и проверка тяги", StoreyField::TInside, StoreyField::Reserve},
};
constexpr FieldGroup kRightColumn[] = {
    {"Каналы и шахта", StoreyField::Channel, StoreyField::Shaft},
};

QLayout* Column(std::span<const FieldGroup> groups,
                const std::function<QWidget*(const StoreyFieldInfo&)>& fieldWidget,
                QWidget* parent) {
    auto* column = new QVBoxLayout;
    std::vector<QLabel*> labels;
    for (const FieldGroup& group : groups) {
        auto* box = new QGroupBox(group.caption, parent);
        auto* form = new QFormLayout(box);
        for (const StoreyFieldInfo& info : StoreyFieldInfos()) {
            if (info.field >= group.first && info.field <= group.last) {
                labels.push_back(new QLabel(Q(info.caption) + ":", box));
                form->addRow(labels.back(), fieldWidget(info));
            }
        }
        column->addWidget(box);
    }
    column->addStretch(1);
    LineUpLabels(labels);
    return column;
}

} // namespace

StoreyTemplateDialog::StoreyTemplateDialog(std::function<bool(const StoreyTemplateFields&)> create,
                                           QWidget* parent)
    : QDialog(parent), create_(std::move(create)) {
    setObjectName("StoreyTemplateDialog");
    setWindowTitle("Создать по шаблону");
    setModal(true);

    auto* columns = new QHBoxLayout;
    const auto field = [this](const StoreyFieldInfo& info) { return FieldWidget(info); };
    columns->addLayout(Column(kLeftColumn, field, this));
    columns->addLayout(Column(kRightColumn, field, this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("TemplateOkBtn");
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (create_(fields_)) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QWidget* StoreyTemplateDialog::FieldWidget(const StoreyFieldInfo& info) {
    const QString name = "Template_" + Q(info.key);
    const StoreyField field = info.field;
    if (field == StoreyField::Material) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        for (const std::string& material : MaterialCellTexts()) {
            box->addItem(Q(material));
        }
        box->setCurrentText(Q(fields_.Text(field)));
        connect(box, &QComboBox::textActivated, this,
                [this, field](const QString& text) { fields_.SetText(field, text.toStdString()); });
        return box;
    }
    auto* edit = new QLineEdit(Q(fields_.Text(field)), this);
    edit->setObjectName(name);
    // A size with a fraction in view: a window as small as a scaled screen's would squeeze it.
    constexpr int kPadding = 12;
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance("0000x0000,0") + kPadding);
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { fields_.SetText(field, text.toStdString()); });
    return edit;
}

} // namespace flowsizer
