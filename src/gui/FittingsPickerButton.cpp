// The "…" at the right end of KMSLe that opens «Местные сопротивления».
#include "FittingsPickerButton.h"

#include "FittingsDialog.h"
#include "MessageBoxes.h"
#include "app/MainFormLogic.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace flowsizer {
namespace {

// The action sits inside the field, so the window's layout keeps its design geometry.
QIcon EllipsisIcon(const QFont& font) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, "…");
    return QIcon(pixmap);
}

} // namespace

FittingsPickerButton::FittingsPickerButton(QLineEdit& field, MainFormLogic& logic)
    : QObject(&field), field_(field), logic_(logic) {
    QAction* action = field.addAction(EllipsisIcon(field.font()), QLineEdit::TrailingPosition);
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
