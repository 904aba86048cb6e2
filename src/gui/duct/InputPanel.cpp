// The input panel: flow, length and losses, the switches, and the settings column
// right of the line `bvl_1`.
#include "MainFormLayout.h"
#include "Pictures.h"
#include "WidgetFactory.h"

#include <QFrame>

namespace flowsizer {
namespace {

void AddFlowAndLossFields(QWidget* panel) {
    MakeLabelledEdit(panel, Ctl::Qedit, "Расход воздуха, м³/ч", {12, 14, 121, 22});
    MakeLabelledEdit(panel, Ctl::LEdit, "Расход воздуха, л/с", {12, 53, 121, 22});
    MakeLabelledEdit(panel, Ctl::LLe, "Длина, м", {12, 93, 121, 22});
    MakeLabelledEdit(panel, Ctl::KMSLe, "Сумма коэф.мест.\nсопр.(КМС)", {12, 147, 121, 22});
    MakeLabelledEdit(panel, Ctl::PdopLe, "Дополнительное\nдавление, Па", {12, 202, 121, 22});
    MakeLabelledEdit(panel, Ctl::tEdit, "Температура воздуха,\nвнутри помещения, °С",
                     {12, 258, 121, 22});
    MakeLabelledEdit(panel, Ctl::OutTempLe, "Температура\nснаружи, °С", {12, 313, 121, 22});
    MakeLabelledEdit(panel, Ctl::DeltaLe, "Толщина металла, мм", {12, 353, 121, 22});
    MakeLabelledEdit(panel, Ctl::PokrLe, "Толщина покрытия, мм", {12, 394, 121, 22});
}

void AddSwitchesAndButton(QWidget* panel) {
    MakeCheckBox(panel, Ctl::UproschCb, "Режим эксперта", {12, 422, 112, 20});
    MakeCheckBox(panel, Ctl::chk_options, "Показывать\nнастройки", {12, 448, 97, 32});
    QPushButton* find =
        MakeButton(panel, Ctl::FindSizesBtn, "Подбор размера", {12, 486, 121, 35}, MagnifierIcon());
    find->setDefault(true);
    find->setFocusPolicy(Qt::ClickFocus);
}

void AddSettingsColumn(QWidget* panel) {
    MakeRadioGroup(panel, Ctl::MetodPodboraRg, "Метод подбора ", {150, 0, 145, 56});
    MakeLabelledEdit(panel, Ctl::VEdit, "Максимальная \nскорость, м/с", {150, 93, 137, 22});
    MakeRadioGroup(panel, Ctl::RaznVis_GravDavl, "Направление расчета", {150, 127, 137, 50});
    MakeLabelledEdit(panel, Ctl::NaporLe, "Разность давлений, Па", {150, 198, 137, 22});
    MakeLabelledEdit(panel, Ctl::RaznHEdit, "Разность высот,м", {150, 241, 137, 22});
    MakeLabel(panel, "lbl_1", "Настройки отображения \nразмеров воздуховодов", {150, 269});
    MakeRadioGroup(panel, Ctl::ABRadioGroup, "Отображение", {150, 300, 137, 57});
    MakeRadioGroup(panel, Ctl::m_mmRg, "Размерность", {150, 359, 137, 57});
    MakeLabelledEdit(panel, Ctl::PBarEdit, "Барометрическое \nдавление, гПа", {157, 448, 121, 22});
}

} // namespace

QWidget* BuildInputPanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName("PodborVozdpanel");
    AddFlowAndLossFields(panel);
    AddSwitchesAndButton(panel);

    auto* line = new QFrame(panel);
    line->setObjectName("bvl_1");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(139, 6, 2, 515);

    AddSettingsColumn(panel);
    return panel;
}

} // namespace flowsizer
