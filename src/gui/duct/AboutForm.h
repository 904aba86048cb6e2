// `TAboutForm`, the About window: the author's word to the users, a picture and the
// mail link.
#pragma once

#include <QDialog>

namespace flowsizer {

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    // Created hidden; shown modally over `mainForm`.
    explicit TAboutForm(QWidget* mainForm);

    static constexpr const char* kMailLink = "mailto:flowsizer@example.org?Subject=Flowsizer";

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lbl_emailClick();
};

} // namespace flowsizer
