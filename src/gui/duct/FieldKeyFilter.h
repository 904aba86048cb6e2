// The keyboard of the input fields: Enter presses the window's default button, and
// each typed character of a field with the key filter goes through the logic, which
// lets it in, replaces it or discards it.
#pragma once

#include <QAbstractButton>
#include <QObject>

namespace flowsizer {

class MainFormLogic;

class FieldKeyFilter : public QObject {
    Q_OBJECT

public:
    FieldKeyFilter(MainFormLogic& logic, QAbstractButton& defaultButton, QObject* parent);

    // Watches an edit or a combo box (a combo box receives the keys of its edit).
    void Watch(QWidget& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was dealt with here and must not reach the field.
    bool FilterCharacters(QWidget& field, const QString& typed);

    MainFormLogic& logic_;
    QAbstractButton& defaultButton_;
};

} // namespace flowsizer
