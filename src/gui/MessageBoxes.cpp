// Message boxes over QMessageBox.
#include "MessageBoxes.h"

#include "platform/Errors.h"

#include <QMessageBox>

namespace flowsizer {
namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const std::string& caption,
             const std::string& text) {
    QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const std::string& message) {
    ShowBox(parent, QMessageBox::Critical, kApplicationTitle, ErrorBoxText(message));
}

void ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text) {
    ShowBox(parent, QMessageBox::NoIcon, caption, text);
}

} // namespace flowsizer
