// «Создать по шаблону…»: the building, its channels and the air of the check in three groups
// of labelled fields, each field bound to the template's text of the same key.
#include "StoreyTemplateDialog.h"

#include "app/network/NetworkRows.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace flowsizer {
namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct FieldGroup {
    const char* caption;
    StoreyField first;
};

constexpr FieldGroup kGroups[] = {
    {"Здание", StoreyField::Floors},
    {"Каналы и шахта", StoreyField::Channel},
    {"Воздух и проверка тяги", StoreyField::TInside},
};

} // namespace

StoreyTemplateDialog::StoreyTemplateDialog(std::function<bool(const StoreyTemplateFields&)> create,
                                           QWidget* parent)
    : QDialog(parent), create_(std::move(create)) {
    setObjectName("StoreyTemplateDialog");
    setWindowTitle("Создать по шаблону");
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    QFormLayout* form = nullptr;
    std::size_t group = 0;
    for (const StoreyFieldInfo& info : StoreyFieldInfos()) {
        if (group < std::size(kGroups) && info.field == kGroups[group].first) {
            auto* box = new QGroupBox(kGroups[group].caption, this);
            form = new QFormLayout(box);
            layout->addWidget(box);
            ++group;
        }
        form->addRow(Q(info.caption) + ":", FieldWidget(info));
    }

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
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString& text) { fields_.SetText(field, text.toStdString()); });
    return edit;
}

} // namespace flowsizer
