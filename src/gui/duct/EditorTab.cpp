// The tab "Редактирование воздуховодов": the catalogue choice and buttons on `Panel1`,
// the grid `DuctSizesSg` docked at the right.
#include "MainFormLayout.h"
#include "Pictures.h"
#include "WidgetFactory.h"
#include "gui/kit/PaintedIcon.h"

#include <QHBoxLayout>
#include <QStyle>

namespace flowsizer {
namespace {

constexpr int kPanelWidth = 132;
constexpr int kGridWidth = 327;

// The style's icon, read from the style's files only when the tab is first shown.
QIcon StandardIcon(const QWidget& panel, QStyle::StandardPixmap which) {
    return DeferredIcon([&panel, which] { return panel.style()->standardIcon(which); });
}

QWidget* BuildPanel(QWidget* tab) {
    auto* panel = new QWidget(tab);
    panel->setObjectName("Panel1");
    panel->setFixedWidth(kPanelWidth);
    MakeRadioGroup(panel, Ctl::DuctSelectionRg, "Воздуховод", {5, 9, 121, 67});
    MakeButton(panel, Ctl::SortBtn, "Сортировать", {5, 93, 120, 25},
               StandardIcon(*panel, QStyle::SP_ArrowDown));
    MakeButton(panel, Ctl::AddBtn, "Добавить", {5, 124, 120, 25}, PlusIcon());
    MakeButton(panel, Ctl::DeleteBtn, "Удалить", {5, 158, 120, 25}, CrossIcon());
    MakeButton(panel, Ctl::SaveBtn, "Сохранить", {5, 192, 120, 25},
               StandardIcon(*panel, QStyle::SP_DialogSaveButton));
    return panel;
}

} // namespace

void BuildEditorTab(QWidget& tab) {
    // The panel first: Tab goes through its buttons, then into the grid at its right.
    QWidget* panel = BuildPanel(&tab);
    StringGrid* grid = MakeGrid(&tab, Ctl::DuctSizesSg, {});
    grid->setFixedWidth(kGridWidth);
    grid->SetColumnWidths({40, 90, 90, 90});
    // No label names the grid: the tab's caption does.
    grid->setAccessibleName("Редактирование воздуховодов");

    auto* layout = new QHBoxLayout(&tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addStretch();
    layout->addWidget(grid);
}

} // namespace flowsizer
