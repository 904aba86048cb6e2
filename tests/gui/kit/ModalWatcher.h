// Answers the modal windows that open while a test runs: records each message box
// as "box: CAPTION | TEXT" and any other modal window as "window: NAME", then closes it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace flowsizer {

class ModalWatcher {
public:
    ModalWatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(5);
    }

    // `inspect` sees every modal window before it is closed, and may close it itself.
    void SetInspector(std::function<void(QWidget&)> inspect) { inspect_ = std::move(inspect); }

    const std::vector<std::string>& Seen() const { return seen_; }
    const std::vector<QMessageBox::Icon>& Icons() const { return icons_; }

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (inspect_) {
            inspect_(*modal);
            if (!modal->isVisible()) {
                return; // the inspector answered it
            }
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen_.push_back("box: " + box->windowTitle().toStdString() + " | " +
                            box->text().toStdString());
            icons_.push_back(box->icon());
            box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            seen_.push_back("window: " + dialog->objectName().toStdString());
            dialog->reject();
        }
    }

    std::function<void(QWidget&)> inspect_;
    QTimer timer_;
    std::vector<std::string> seen_;
    std::vector<QMessageBox::Icon> icons_;
};

} // namespace flowsizer
