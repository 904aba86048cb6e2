// The "…" at the right end of KMSLe that opens «Местные сопротивления».
#include "FittingsPickerButton.h"

#include "FittingsDialog.h"
#include "MessageBoxes.h"
#include "PaintedIcon.h"
#include "app/MainFormLogic.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace flowsizer {
namespace {

constexpr int kIconSide = 16;

} // namespace

// The action sits inside the field, so the window's layout keeps its design geometry. The
// dots take the field's text colour and are drawn for the screen's pixel ratio.
QIcon EllipsisIcon(const QLineEdit& field) {
    const QFont font = field.font();
    const QColor colour = field.palette().color(QPalette::Text);
    return PaintedIcon(
        [font, colour](QSize pixels) {
            QPixmap pixmap(pixels);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.scale(pixels.width() / double(kIconSide), pixels.height() / double(kIconSide));
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QRect(0, 0, kIconSide, kIconSide), Qt::AlignCenter, "…");
            return pixmap;
        },
        {QSize(kIconSide, kIconSide)});
}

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
