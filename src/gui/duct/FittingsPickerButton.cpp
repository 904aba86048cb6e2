// The "…" at the right end of KMSLe that opens «Местные сопротивления».
#include "FittingsPickerButton.h"

#include "app/duct/MainFormLogic.h"
#include "gui/kit/EllipsisIcon.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/picker/FittingsDialog.h"

#include <QAction>
#include <QLineEdit>

namespace flowsizer {
FittingsPickerButton::FittingsPickerButton(QLineEdit& field, MainFormLogic& logic)
    : QObject(&field), field_(field), logic_(logic) {
    QAction* action = field.addAction(EllipsisIcon(field), QLineEdit::TrailingPosition);
    action->setObjectName("KMSBtn");
    action->setToolTip("Местные сопротивления…");
    connect(action, &QAction::triggered, this, &FittingsPickerButton::OpenPicker);
}

void FittingsPickerButton::OpenPicker() {
    QWidget* window = field_.window();
    Safely(window, [&] {
        FittingsPicker picker = logic_.OpenFittingsPicker();
        FittingsDialog dialog(picker, window);
        if (dialog.exec() == QDialog::Accepted) {
            logic_.AcceptFittingsPicker(picker);
        }
    });
}

} // namespace flowsizer
