// «Параметры проекта…»: the project's own data as a form; OK hands it to the window.
#pragma once

#include "app/network/ProjectSettingsFields.h"

#include <QDialog>

#include <functional>
#include <vector>

namespace flowsizer {

class ProjectSettingsDialog : public QDialog {
    Q_OBJECT

public:
    // `store` puts the fields in the project and says whether it did; OK closes the dialog
    // only then, so a refused one keeps what the user typed.
    ProjectSettingsDialog(ProjectSettingsFields fields,
                          std::function<bool(const ProjectSettingsFields&)> store, QWidget* parent);

private:
    QWidget* FieldWidget(const ProjectFieldInfo& info);
    // The draught's fields are typed only while the check is on.
    void EnableDraughtFields();

    ProjectSettingsFields fields_;
    std::function<bool(const ProjectSettingsFields&)> store_;
    std::vector<QWidget*> draughtFields_;
};

} // namespace flowsizer
