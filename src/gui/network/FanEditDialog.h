// «Вентилятор»: the fan dialog's widgets over its Qt-free logic.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace flowsizer {

class FanDialog;

class FanEditDialog : public QDialog {
    Q_OBJECT

public:
    // The dialog edits `fan`; the caller stores it in the project when accepted, which
    // happens only once the fan reads.
    FanEditDialog(FanDialog& fan, QWidget* parent);

    void accept() override;

private:
    QWidget* BuildList();
    void CellEdited(int row, int column);
    void PasteFromClipboard();
    void Pick();
    void AddToList();
    void ShowTable();
    void ShowList();
    void ShowError();

    FanDialog& fan_;
    QLineEdit* name_ = nullptr;
    QTableWidget* points_ = nullptr;
    QComboBox* list_ = nullptr;
    QLabel* error_ = nullptr;
    bool showing_ = false; // the table is being filled from the logic, not edited
};

} // namespace flowsizer
