// The tab "Подбор воздуховода": the size boxes of both duct kinds and the results grid.
#include "MainFormLayout.h"
#include "Pictures.h"
#include "WidgetFactory.h"
#include "gui/kit/PictureView.h"

namespace flowsizer {
namespace {

constexpr int kThirdRowHeight = 21;

void AddRectangularGroup(QWidget* tab) {
    QGroupBox* group = MakeGroupBox(tab, "GroupBox1", "Прямоугольный", {3, 0, 278, 161});
    QLabel* sizeLabel = MakeLabel(group, Ctl::ABLabel, {8, 15});
    QComboBox* size = MakeComboBox(group, Ctl::DuctCb, {8, 30}, 125);
    size->setToolTip("Размер воздуховода");
    NameByLabel(*sizeLabel, *size);
    QLabel* materialLabel = MakeLabel(group, "Label3", "Воздуховод", {8, 52});
    NameByLabel(*materialLabel, *MakeComboBox(group, Ctl::MaterialCb, {8, 68}, 125));
    MakeRadioGroup(group, Ctl::TiporazmerRg, "Типоразмер", {8, 91, 125, 56});
    MakeRadioGroup(group, Ctl::ZakrepitRazmerRg, "Метод поиска", {141, 23, 126, 82});
    MakeLabelledEdit(group, Ctl::ShagLe, "Шаг, мм", {141, 125, 126, 22})
        ->setToolTip("для подбора нестандартного воздуховод");
}

void AddRoundGroup(QWidget* tab) {
    QGroupBox* group = MakeGroupBox(tab, "GroupBox3", "Круглый", {291, 0, 162, 161});
    QLabel* sizeLabel = MakeLabel(group, "Label1", "D", {8, 15});
    NameByLabel(*sizeLabel, *MakeComboBox(group, Ctl::DEdit, {8, 31}, 125));
    QLabel* materialLabel = MakeLabel(group, "Label5", "Воздуховод", {8, 57});
    NameByLabel(*materialLabel, *MakeComboBox(group, Ctl::MaterialDCb, {8, 71}, 125));
}

void AddResults(QWidget* tab) {
    QLabel* caption = MakeLabel(tab, "Label46", "Результаты расчета", {3, 167});
    StringGrid* grid = MakeGrid(tab, Ctl::DuctSG, {3, 187, 450, 224});
    NameByLabel(*caption, *grid);
    grid->SetColumnWidths({150, 138, 131});
    grid->SetRowHeight(2, kThirdRowHeight);
    grid->setFocusPolicy(Qt::ClickFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* picture = new PictureView(
        [](QSize size, qreal ratio, const QWidget& view) {
            return SectionPicture(size, ratio, view.font(),
                                  view.palette().color(QPalette::WindowText));
        },
        tab);
    picture->setObjectName("img_1");
    picture->setGeometry(2, 414, 117, 99);

    MakeButton(tab, Ctl::NetworkBtn, "Расчёт сети…", {328, 486, 125, 27})
        ->setToolTip("Расчёт по участкам: сеть воздуховодов в отдельном окне");
}

} // namespace

QWidget* BuildSelectionTab(QWidget* parent) {
    auto* tab = new QWidget(parent);
    tab->setObjectName("TabSheet1");
    AddRectangularGroup(tab);
    AddRoundGroup(tab);
    AddResults(tab);
    return tab;
}

} // namespace flowsizer
