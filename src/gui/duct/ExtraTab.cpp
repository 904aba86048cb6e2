// The tab "Дополнительные расчеты": the heater piping unit `GroupBox18` and the
// supply-air calculation `GroupBox17`.
#include "MainFormLayout.h"
#include "WidgetFactory.h"

namespace flowsizer {
namespace {

void AddHeaterUnit(QWidget* tab) {
    QGroupBox* group = MakeGroupBox(tab, "GroupBox18", "Узел обвязки", {10, 4, 159, 251});
    QLineEdit* heat =
        MakeLabelledEdit(group, Ctl::RashodteplotiLe, "Расход теплоты,[Вт]", {8, 37, 143, 20});
    heat->setToolTip("Необходимое количество теплоты для нагрева");
    QLineEdit* supply = MakeEdit(group, Ctl::TVodiVhodLe, {8, 100, 68, 20});
    supply->setToolTip("Температура подачи воды");
    MakeCaptionAbove(group, supply, "Температу- ра воды, гор., [°C]", 3);
    QLineEdit* back = MakeEdit(group, Ctl::TVodiVihodLe, {83, 100, 68, 20});
    back->setToolTip("Температура обратки воды");
    MakeCaptionAbove(group, back, "Температу- ра воды, обр., [°C]", 3);
    QLineEdit* water =
        MakeLabelledEdit(group, Ctl::RashodVodiLe, "Расход воды,[л/с]", {8, 137, 143, 20});
    water->setToolTip("Необходимое количество воды для нагрева");
    MakeLabelledEdit(group, Ctl::VOgrVodiLe, "Макс. скорость воды,м/с ", {8, 174, 68, 20});
    MakeButton(group, Ctl::btn_diam, "Подбор", {83, 172, 68, 22});
    QComboBox* bore = MakeComboBox(group, Ctl::DtrubiCb, {8, 224}, 68);
    MakeCaptionAbove(group, bore, "Ду,мм");
    QLineEdit* velocity = MakeEdit(group, Ctl::VVodiLe, {83, 224, 68, 20});
    MakeCaptionAbove(group, velocity, "Скорость воды, м/с", 2);

    // The computed fields are drawn in the button colour; the two flows are left out
    // of the tab order.
    for (QLineEdit* computed : {heat, water, velocity}) {
        SetButtonFace(computed, true);
    }
    heat->setFocusPolicy(Qt::ClickFocus);
    water->setFocusPolicy(Qt::ClickFocus);
}

QGroupBox* AddAirStateGroup(QWidget* parent, const QString& name, const QString& caption,
                            QPoint position, EditId temperature, EditId humidity) {
    QGroupBox* group = MakeGroupBox(parent, name, caption, {position, QSize(128, 116)});
    QLineEdit* t = MakeEdit(group, temperature, {8, 38, 112, 21});
    MakeCaptionAbove(group, t, "Температура, °C");
    QLineEdit* phi = MakeEdit(group, humidity, {8, 90, 112, 21});
    MakeCaptionAbove(group, phi, "Относительная влажность, %", 2);
    return group;
}

void AddSupplyAir(QWidget* tab) {
    QGroupBox* group =
        MakeGroupBox(tab, "GroupBox17", "Расчет приточного воздуха", {175, 3, 277, 400});
    MakeRadioGroup(group, Ctl::VidRasschetaRg, "Ассимиляция", {8, 20, 146, 56});
    MakeRadioGroup(group, Ctl::kindOfTeploRg, "Вид теплоты", {158, 20, 111, 56});
    QLineEdit* heat = MakeEdit(group, Ctl::TeploEdit, {8, 96, 146, 21});
    MakeCaptionAbove(group, heat, "Избыточная теплота, Вт");
    QLineEdit* moisture = MakeEdit(group, Ctl::VlagaEdit, {158, 96, 111, 21});
    MakeCaptionAbove(group, moisture, "Избыточная влага, г/ч");
    AddAirStateGroup(group, "RemovedAirBox", "Удаляемый воздух", {8, 124}, Ctl::tUdEdit,
                     Ctl::PhiEdit);
    AddAirStateGroup(group, "SupplyAirBox", "Приточный воздух", {141, 124}, Ctl::OutTEdit,
                     Ctl::OutPhiEdit);
    MakeButton(group, Ctl::RaschetVozduhaBtn, "Рассчитать", {8, 248, 128, 25});
    QGroupBox* result = MakeGroupBox(group, "ResultBox", "Результат расчета", {8, 282, 261, 66});
    QLineEdit* flow = MakeEdit(result, Ctl::RashPritVozdEdit, {8, 38, 245, 21});
    MakeCaptionAbove(result, flow, "Расход приточного воздуха, м3/ч");
}

} // namespace

void BuildExtraTab(QWidget& tab) {
    AddHeaterUnit(&tab);
    AddSupplyAir(&tab);
}

} // namespace flowsizer
