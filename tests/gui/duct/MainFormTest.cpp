// The main window's controls: names, kinds, captions, hints, the window itself, and
// its state after the start-up load compared with the headless form's.
#include "gui/kit/ControlStates.h"
#include "gui/kit/WindowFixture.h"

#include "app/duct/ControlTable.h"
#include "gui/duct/RadioGroup.h"
#include "gui/kit/WindowFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace flowsizer {
namespace {

using MainFormTest = WindowFixture;

QString Caption(const QWidget& widget) {
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return group->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    return "<no caption>";
}

TEST_F(MainFormTest, EveryDeclaredControlIsAWidgetOfItsKind) {
    Start();
    ShowEveryTab();
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        SCOPED_TRACE(declaration.name);
        QWidget* widget = Window().findChild<QWidget*>(QString::fromStdString(declaration.name));
        ASSERT_NE(widget, nullptr);
        switch (declaration.kind) {
        case ControlKind::Edit:
            EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr);
            break;
        case ControlKind::ComboBox: {
            const auto* combo = qobject_cast<QComboBox*>(widget);
            ASSERT_NE(combo, nullptr);
            EXPECT_TRUE(combo->isEditable());
            EXPECT_EQ(combo->completer(), nullptr);
            break;
        }
        case ControlKind::RadioGroup:
            ASSERT_NE(qobject_cast<RadioGroup*>(widget), nullptr);
            EXPECT_EQ(widget->findChildren<QRadioButton*>().size(),
                      static_cast<qsizetype>(declaration.items.size()));
            break;
        case ControlKind::CheckBox:
            EXPECT_NE(qobject_cast<QCheckBox*>(widget), nullptr);
            break;
        case ControlKind::Button:
            EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr);
            break;
        case ControlKind::Grid: {
            const auto* grid = qobject_cast<QTableWidget*>(widget);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->columnCount(), declaration.columns);
            EXPECT_EQ(grid->rowCount(), declaration.rows);
            break;
        }
        case ControlKind::Label:
            EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr);
            break;
        }
    }
}

struct CaptionCase {
    const char* name;
    const char* caption;
};

// Fields' caption labels carry the field's name with "Label" appended.
const CaptionCase kCaptions[] = {
    {"QeditLabel", "Расход воздуха, м³/ч"},
    {"LEditLabel", "Расход воздуха, л/с"},
    {"LLeLabel", "Длина, м"},
    {"KMSLeLabel", "Сумма коэф.мест.\nсопр.(КМС)"},
    {"PdopLeLabel", "Дополнительное\nдавление, Па"},
    {"tEditLabel", "Температура воздуха,\nвнутри помещения, °С"},
    {"OutTempLeLabel", "Температура\nснаружи, °С"},
    {"DeltaLeLabel", "Толщина металла, мм"},
    {"PokrLeLabel", "Толщина покрытия, мм"},
    {"UproschCb", "Режим эксперта"},
    {"chk_options", "Показывать\nнастройки"},
    {"FindSizesBtn", "Подбор размера"},
    {"MetodPodboraRg", "Метод подбора "},
    {"VEditLabel", "Максимальная \nскорость, м/с"},
    {"RaznVis_GravDavl", "Направление расчета"},
    {"NaporLeLabel", "Разность давлений, Па"},
    {"RaznHEditLabel", "Разность высот,м"},
    {"lbl_1", "Настройки отображения \nразмеров воздуховодов"},
    {"ABRadioGroup", "Отображение"},
    {"m_mmRg", "Размерность"},
    {"PBarEditLabel", "Барометрическое \nдавление, гПа"},
    {"lbl_2", "Спасибо за использование программы для подбора воздуховодов Flowsizer"},
    {"lbl_About", "О программе..."},
    {"GroupBox1", "Прямоугольный"},
    {"Label3", "Воздуховод"},
    {"TiporazmerRg", "Типоразмер"},
    {"ZakrepitRazmerRg", "Метод поиска"},
    {"ShagLeLabel", "Шаг, мм"},
    {"GroupBox3", "Круглый"},
    {"Label1", "D"},
    {"Label5", "Воздуховод"},
    {"Label46", "Результаты расчета"},
    {"DuctSelectionRg", "Воздуховод"},
    {"SortBtn", "Сортировать"},
    {"AddBtn", "Добавить"},
    {"DeleteBtn", "Удалить"},
    {"SaveBtn", "Сохранить"},
    {"GroupBox18", "Узел обвязки"},
    {"RashodteplotiLeLabel", "Расход теплоты,[Вт]"},
    {"TVodiVhodLeLabel", "Температу- ра воды, гор., [°C]"},
    {"TVodiVihodLeLabel", "Температу- ра воды, обр., [°C]"},
    {"RashodVodiLeLabel", "Расход воды,[л/с]"},
    {"VOgrVodiLeLabel", "Макс. скорость воды,м/с "},
    {"DtrubiCbLabel", "Ду,мм"},
    {"btn_diam", "Подбор"},
    {"VVodiLeLabel", "Скорость воды, м/с"},
    {"GroupBox17", "Расчет приточного воздуха"},
    {"VidRasschetaRg", "Ассимиляция"},
    {"TeploEditLabel", "Избыточная теплота, Вт"},
    {"VlagaEditLabel", "Избыточная влага, г/ч"},
    {"kindOfTeploRg", "Вид теплоты"},
    {"RemovedAirBox", "Удаляемый воздух"},
    {"tUdEditLabel", "Температура, °C"},
    {"PhiEditLabel", "Относительная влажность, %"},
    {"SupplyAirBox", "Приточный воздух"},
    {"OutTEditLabel", "Температура, °C"},
    {"OutPhiEditLabel", "Относительная влажность, %"},
    {"RaschetVozduhaBtn", "Рассчитать"},
    {"ResultBox", "Результат расчета"},
    {"RashPritVozdEditLabel", "Расход приточного воздуха, м3/ч"},
};

TEST_F(MainFormTest, CaptionsAndTheirFields) {
    Start();
    ShowEveryTab();
    for (const CaptionCase& expected : kCaptions) {
        SCOPED_TRACE(expected.name);
        const auto& widget = Find<QWidget>(expected.name);
        EXPECT_EQ(Caption(widget), QString(expected.caption));
        const QString name(expected.name);
        if (name.endsWith("Label")) {
            // The caption label hides and greys out with its field.
            const QWidget* field = qobject_cast<const QLabel*>(&widget)->buddy();
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->objectName() + "Label", name);
        }
    }
    const auto& pages = Find<QTabWidget>("pgc_1");
    ASSERT_EQ(pages.count(), 4);
    EXPECT_EQ(pages.tabText(0), "Подбор воздуховода");
    EXPECT_EQ(pages.tabText(1), "Редактирование воздуховодов");
    EXPECT_EQ(pages.tabText(2), "Дополнительные расчеты");
    EXPECT_EQ(pages.tabToolTip(3), "Номограмма");
    EXPECT_EQ(pages.currentIndex(), 0);
}

TEST_F(MainFormTest, Hints) {
    const CaptionCase hints[] = {
        {"DuctCb", "Размер воздуховода"},
        {"ShagLe", "для подбора нестандартного воздуховод"},
        {"RashodteplotiLe", "Необходимое количество теплоты для нагрева"},
        {"TVodiVhodLe", "Температура подачи воды"},
        {"TVodiVihodLe", "Температура обратки воды"},
        {"RashodVodiLe", "Необходимое количество воды для нагрева"},
    };
    Start();
    ShowEveryTab();
    for (const CaptionCase& hint : hints) {
        EXPECT_EQ(Find<QWidget>(hint.name).toolTip(), QString(hint.caption)) << hint.name;
    }
}

TEST_F(MainFormTest, FixedSizeWindowCentredWithTheWindowFont) {
    TmainForm& window = Start();
    EXPECT_EQ(window.windowTitle(), "Flowsizer 2.5");
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Placed before the window system adds its frame: centred to within the frame.
    const QRect outer = window.frameGeometry();
    EXPECT_NEAR(outer.center().x(), screenCentre.x(), window.geometry().x() - outer.x());
    EXPECT_NEAR(outer.center().y(), screenCentre.y(), window.geometry().y() - outer.y());

    const QFont font = Find<QLineEdit>("Qedit").font();
    EXPECT_EQ(font.family(), MainWindowFont().family());
    EXPECT_TRUE(font.family() == "Arial" || font.family() == "Liberation Sans")
        << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 11);
}

TEST_F(MainFormTest, StartsInTheStateOfTheHeadlessForm) {
    WriteSettings("mm=0\nAB=0\nt=18.5\nShag=50\nV=7\n");
    TmainForm& window = Start();
    HeadlessForm headless(Paths());
    EXPECT_THAT(ControlStates(window.Widgets()),
                testing::ElementsAreArray(ControlStates(headless.Controls())));
    EXPECT_TRUE(Modals().Seen().empty());
}

TEST_F(MainFormTest, StartWithoutCataloguesShowsTheErrorBoxAndOpens) {
    RemoveCatalogues();
    TmainForm& window = Start();
    HeadlessForm headless(Paths());

    EXPECT_THAT(Modals().Seen(), testing::ElementsAreArray(headless.Controls().Notices()));
    ASSERT_EQ(Modals().Seen().size(), 1U);
    EXPECT_EQ(Modals().Icons().front(), QMessageBox::Critical);
    EXPECT_TRUE(window.isVisible());
    EXPECT_THAT(ControlStates(window.Widgets()),
                testing::ElementsAreArray(ControlStates(headless.Controls())));
}

} // namespace
} // namespace flowsizer
