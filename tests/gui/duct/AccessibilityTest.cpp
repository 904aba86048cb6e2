// What a screen reader and a keyboard user get: accessible names of the inputs and grids,
// the Tab order of each panel, and links in the palette's colours with a visible focus.
#include "gui/kit/Keyboard.h"
#include "gui/kit/WindowFixture.h"

#include "gui/duct/AboutForm.h"
#include "gui/duct/LinkLabel.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleHints>
#include <QTabWidget>
#include <QTableWidget>

#include <gmock/gmock.h>

#include <vector>

namespace flowsizer {
namespace {

using AccessibilityTest = WindowFixture;

QString AccessibleName(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// The labels that the accessibility layer reports as naming `widget`.
std::vector<QObject*> LabelsOf(QWidget& widget) {
    std::vector<QObject*> labels;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        labels.push_back(other->object());
    }
    return labels;
}

// The line edits of the user, not the ones inside editable combo boxes.
bool IsOwnLineEdit(const QWidget& widget) {
    return qobject_cast<const QLineEdit*>(&widget) != nullptr &&
           qobject_cast<const QComboBox*>(widget.parentWidget()) == nullptr;
}

void ExpectEveryInputNamed(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Our controls are named; unnamed widgets are parts of Qt's own.
        if (widget->objectName().isEmpty()) {
            continue;
        }
        SCOPED_TRACE(widget->objectName().toStdString());
        const bool typed = IsOwnLineEdit(*widget) || qobject_cast<QComboBox*>(widget) ||
                           qobject_cast<QTableWidget*>(widget);
        if (typed) {
            // Combo boxes report their text as the name on Linux: the name we give is
            // what other platforms read, the label relation what Linux reads.
            EXPECT_FALSE(widget->accessibleName().isEmpty());
        } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget)) {
            EXPECT_FALSE(AccessibleName(*widget).isEmpty());
        }
    }
}

TEST_F(AccessibilityTest, EveryInputAndGridOfBothWindowsHasAName) {
    TmainForm& window = Start();
    ExpectEveryInputNamed(window);
    TAboutForm about(&window);
    ExpectEveryInputNamed(about);
}

TEST_F(AccessibilityTest, NamesComeFromTheCaptionsThatLabelTheFields) {
    const struct {
        const char* field;
        const char* name;
        const char* label; // the label the accessibility layer relates, if any
    } cases[] = {
        {"Qedit", "Расход воздуха, м³/ч", "QeditLabel"},
        {"KMSLe", "Сумма коэф.мест. сопр.(КМС)", "KMSLeLabel"},
        {"TVodiVhodLe", "Температура воды, гор., [°C]", "TVodiVhodLeLabel"},
        {"DtrubiCb", "Ду,мм", "DtrubiCbLabel"},
        {"MaterialCb", "Воздуховод", "Label3"},
        {"DEdit", "D", "Label1"},
        // A grid's caption is related to the grid by its name only.
        {"DuctSG", "Результаты расчета", nullptr},
        {"DuctSizesSg", "Редактирование воздуховодов", nullptr},
    };
    Start();
    ShowEveryTab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto& field = Find<QWidget>(c.field);
        EXPECT_EQ(field.accessibleName(), QString(c.name));
        if (c.label != nullptr) {
            EXPECT_THAT(LabelsOf(field), testing::Contains(&Find<QLabel>(c.label)));
        }
    }
}

TEST_F(AccessibilityTest, TheSizeBoxIsRenamedWithItsCaption) {
    TmainForm& window = Start();
    auto& size = Find<QWidget>("DuctCb");
    EXPECT_THAT(LabelsOf(size), testing::Contains(&Find<QLabel>("ABLabel")));
    for (const char* caption : {"AxB", "BxA"}) {
        window.Widgets().SetText(Ctl::ABLabel, caption);
        EXPECT_EQ(size.accessibleName(), QString(caption));
    }
}

// A combo box's own edit, or a radio button of a group.
bool PartOfControl(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return qobject_cast<const QComboBox*>(parent) != nullptr ||
           (qobject_cast<const QGroupBox*>(parent) != nullptr && widget.inherits("QRadioButton"));
}

// The widgets that Tab visits from `first`, up to the first one outside `panel`, by the
// names of their controls (a radio button by its group's, a combo box's edit by the box's).
std::vector<std::string> TabOrder(QWidget& panel, QWidget& first) {
    first.setFocus(Qt::TabFocusReason);
    std::vector<std::string> order;
    for (int step = 0; step < 60; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr || !panel.isAncestorOf(focused)) {
            break;
        }
        QWidget* control = focused;
        while (control->objectName().isEmpty() || PartOfControl(*control)) {
            control = control->parentWidget();
        }
        order.push_back(control->objectName().toStdString());
        PressKey(Qt::Key_Tab);
    }
    return order;
}

TEST_F(AccessibilityTest, TabFollowsTheVisualOrderOfEachPanel) {
    const struct {
        int page; // -1 for the input panel
        const char* panel;
        const char* first;
        std::vector<std::string> order;
    } panels[] = {
        {-1,
         "PodborVozdpanel",
         "Qedit",
         {"Qedit", "LEdit", "LLe", "KMSLe", "PdopLe", "tEdit", "OutTempLe", "DeltaLe", "PokrLe",
          "UproschCb", "chk_options", "MetodPodboraRg", "VEdit", "ABRadioGroup", "m_mmRg",
          "PBarEdit"}},
        {0,
         "TabSheet1",
         "DuctCb",
         {"DuctCb", "MaterialCb", "TiporazmerRg", "ZakrepitRazmerRg", "DEdit", "MaterialDCb",
          "NetworkBtn"}},
        {1,
         "TabSheet3",
         "DuctSelectionRg",
         {"DuctSelectionRg", "SortBtn", "AddBtn", "DeleteBtn", "SaveBtn", "DuctSizesSg"}},
        {2,
         "TabSheet14",
         "TVodiVhodLe",
         {"TVodiVhodLe", "TVodiVihodLe", "VOgrVodiLe", "btn_diam", "DtrubiCb", "VVodiLe",
          "VidRasschetaRg", "kindOfTeploRg", "TeploEdit", "VlagaEdit", "tUdEdit", "PhiEdit",
          "OutTEdit", "OutPhiEdit", "RaschetVozduhaBtn", "RashPritVozdEdit"}},
    };
    // Tab reaches every kind of control, as on a desktop; offscreen it would stop at
    // text fields only.
    QStyleHints& hints = *QGuiApplication::styleHints();
    const Qt::TabFocusBehavior usual = hints.tabFocusBehavior();
    hints.setTabFocusBehavior(Qt::TabFocusAllControls);
    Start();
    for (const auto& c : panels) {
        SCOPED_TRACE(c.panel);
        if (c.page >= 0) {
            Find<QTabWidget>("pgc_1").setCurrentIndex(c.page);
        }
        EXPECT_EQ(TabOrder(Find<QWidget>(c.panel), Find<QWidget>(c.first)), c.order);
    }
    hints.setTabFocusBehavior(usual);
}

// Whether any pixel of the image has exactly this colour.
bool Shows(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

TEST(LinkLabelLookTest, DrawnInThePalettesLinkColourWithAVisibleFocus) {
    const QColor link(200, 30, 120);
    const QColor text(10, 160, 40);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::WindowText, text);
    window.setPalette(palette);
    auto* field = new QLineEdit(&window);
    auto* label = new LinkLabel("О программе...", &window);
    label->move(0, field->height() + 4);
    label->adjustSize();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage unfocused = label->grab().toImage();
    EXPECT_TRUE(Shows(unfocused, link));
    EXPECT_FALSE(Shows(unfocused, text));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Reached by Tab, as the styles show the focus of a keyboard user.
    field->setFocus();
    PressKey(Qt::Key_Tab);
    ASSERT_TRUE(label->hasFocus());
    EXPECT_NE(label->grab().toImage(), unfocused);
}

} // namespace
} // namespace flowsizer
