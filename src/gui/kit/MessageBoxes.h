// The application's standard error box, the plain message box, and the guard that
// keeps errors from escaping a Qt slot.
#pragma once

#include "app/kit/Answer.h"

#include <QWidget>

#include <exception>
#include <string>

namespace flowsizer {

// Modal box titled with the application title, with an error icon and the message
// (a full stop appended where the error box's rule asks for one).
void ShowErrorBox(QWidget* parent, const std::string& message);

// Modal box with an OK button and no icon.
void ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text);

// Modal question with the buttons Да, Нет and Отмена; Escape or closing the box is Отмена.
Answer AskQuestion(QWidget* parent, const std::string& question);

// Runs `action`; an error it throws is shown in the error box instead of escaping. For
// the window's own actions: the logic's entry points catch their errors themselves.
template <typename Action> void Safely(QWidget* parent, Action&& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, error.what());
    } catch (...) {
        ShowErrorBox(parent, "Unknown error");
    }
}

} // namespace flowsizer
