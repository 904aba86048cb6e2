// «Местные сопротивления»: the local-resistances picker's widgets over its Qt-free logic.
#pragma once

#include <QDialog>

class QFormLayout;
class QLabel;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

namespace flowsizer {

class FittingsPicker;
class PictureView;

class FittingsDialog : public QDialog {
    Q_OBJECT

public:
    // The dialog edits `picker`; the caller writes it into the window when accepted.
    FittingsDialog(FittingsPicker& picker, QWidget* parent);

protected:
    // Insert adds the chosen kind; Delete in the list removes its current row.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildKinds();
    QWidget* BuildPicture();
    QWidget* BuildSelectedKind();
    QWidget* BuildChosenList();
    void SelectKind(const QString& code);
    void ParameterEdited(const QString& name, const QString& text);
    void AddSelected();
    void RemoveCurrentRow();
    void ShowParameters();
    void ShowZeta();
    void ShowRows();

    FittingsPicker& picker_;
    QTreeWidget* kinds_ = nullptr;
    QLabel* kindCaption_ = nullptr;
    PictureView* picture_ = nullptr;
    QFormLayout* parameters_ = nullptr;
    QLabel* zeta_ = nullptr;
    QLabel* source_ = nullptr;
    QLabel* error_ = nullptr;
    QSpinBox* count_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QLabel* sum_ = nullptr;
};

} // namespace flowsizer
