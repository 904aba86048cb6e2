// The "…" at the right end of KMSLe that opens «Местные сопротивления».
#pragma once

#include <QIcon>
#include <QObject>

class QLineEdit;

namespace flowsizer {

class MainFormLogic;

class FittingsPickerButton : public QObject {
    Q_OBJECT

public:
    FittingsPickerButton(QLineEdit& field, MainFormLogic& logic);

    // Shows the picker modally and, on OK, hands its list to the logic.
    void OpenPicker();

private:
    QLineEdit& field_;
    MainFormLogic& logic_;
};

} // namespace flowsizer
