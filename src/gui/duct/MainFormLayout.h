// The areas of the main window, each built with its controls at their design positions.
#pragma once

#include <QWidget>

namespace flowsizer {

// `PodborVozdpanel`, the input panel at the left.
QWidget* BuildInputPanel(QWidget* parent);
// `TabSheet1` "Подбор воздуховода".
QWidget* BuildSelectionTab(QWidget* parent);
// Fills `TabSheet3` "Редактирование воздуховодов", the catalogue editor.
void BuildEditorTab(QWidget& tab);
// Fills `TabSheet14` "Дополнительные расчеты": the heater piping unit and the supply air.
void BuildExtraTab(QWidget& tab);

} // namespace flowsizer
