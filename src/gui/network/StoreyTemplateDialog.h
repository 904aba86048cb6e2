// «Создать по шаблону…»: the storey template's fields as a form; OK hands them to the window.
#pragma once

#include "app/network/StoreyTemplateFields.h"

#include <QDialog>

#include <functional>

namespace flowsizer {

class StoreyTemplateDialog : public QDialog {
    Q_OBJECT

public:
    // `create` makes the project of the fields and says whether it did; OK closes the
    // dialog only then, so a refused one keeps what the user typed.
    StoreyTemplateDialog(std::function<bool(const StoreyTemplateFields&)> create, QWidget* parent);

private:
    QWidget* FieldWidget(const StoreyFieldInfo& info);

    StoreyTemplateFields fields_;
    std::function<bool(const StoreyTemplateFields&)> create_;
};

} // namespace flowsizer
