// Message boxes over QMessageBox.
#include "MessageBoxes.h"

#include "platform/Errors.h"
#include "platform/Version.h"

#include <QMessageBox>
#include <QPushButton>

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
    ShowBox(parent, QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message));
}

void ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text) {
    ShowBox(parent, QMessageBox::NoIcon, caption, text);
}

Answer AskQuestion(QWidget* parent, const std::string& question) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), QString::fromStdString(question),
                    QMessageBox::NoButton, parent);
    const auto addButton = [&box](Answer answer, QMessageBox::ButtonRole role) {
        return static_cast<QAbstractButton*>(
            box.addButton(QString::fromStdString(AnswerText(answer)), role));
    };
    const QAbstractButton* yes = addButton(Answer::Yes, QMessageBox::YesRole);
    const QAbstractButton* no = addButton(Answer::No, QMessageBox::NoRole);
    box.setEscapeButton(addButton(Answer::Cancel, QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() == yes) {
        return Answer::Yes;
    }
    return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}

} // namespace flowsizer
