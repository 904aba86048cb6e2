// The user's actions on the window reach the logic as on the headless form: after the
// same actions both show the same controls, the same boxes and the same window shape.
#include "gui/kit/ControlStates.h"
#include "gui/kit/Keyboard.h"
#include "gui/kit/WindowFixture.h"

#include "gui/duct/StringGrid.h"
#include "gui/duct/ViewGeometry.h"

#include <QPushButton>
#include <QTabWidget>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace flowsizer {
namespace {

class UserActionsTest;

struct Scenario {
    const char* description;
    std::function<void(UserActionsTest&)> onWindow;
    std::function<void(HeadlessForm&)> onHeadless;
};

void PrintTo(const Scenario& value, std::ostream* out) {
    *out << value.description;
}

class UserActionsTest : public WindowFixture, public testing::WithParamInterface<Scenario> {
public:
    void Type(const char* field, const char* keys) {
        FocusField(field);
        TypeKeys(QString::fromUtf8(keys));
    }
    void Click(const char* button) {
        QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton);
    }
    void PickNext(const char* combo) {
        FocusField(combo);
        PressKey(Qt::Key_Down);
    }
    void ClickCell(const char* grid, int row, int column) {
        auto& table = Find<StringGrid>(grid);
        const QRect cell = table.visualRect(table.model()->index(row, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    }
};

std::vector<std::string> Boxes(HeadlessForm& form) {
    std::vector<std::string> boxes;
    std::ranges::copy_if(form.Controls().Notices(), std::back_inserter(boxes),
                         [](const std::string& notice) { return notice != "beep"; });
    return boxes;
}

const Scenario kScenarios[] = {
    {"TypingAFlow", [](auto& t) { t.Type("Qedit", "1000"); },
     [](auto& h) { h.Type("Qedit", "1000"); }},
    {"EqualsInTheLength", [](auto& t) { t.Type("LLe", "*3+4="); },
     [](auto& h) { h.Type("LLe", "*3+4="); }},
    {"EqualsWithAnInvalidExpression", [](auto& t) { t.Type("KMSLe", "/(="); },
     [](auto& h) { h.Type("KMSLe", "/(="); }},
    {"PickingTheNextRoundSize", [](auto& t) { t.PickNext("DEdit"); },
     [](auto& h) { h.Select("DEdit", 1); }},
    {"GravityMethod", [](auto& t) { t.ClickItem("MetodPodboraRg", 1); },
     [](auto& h) { h.Select("MetodPodboraRg", 1); }},
    {"GravityFromPressure",
     [](auto& t) {
         t.ClickItem("MetodPodboraRg", 1);
         t.ClickItem("RaznVis_GravDavl", 1);
     },
     [](auto& h) {
         h.Select("MetodPodboraRg", 1);
         h.Select("RaznVis_GravDavl", 1);
     }},
    {"BrickChannel", [](auto& t) { t.ClickItem("TiporazmerRg", 1); },
     [](auto& h) { h.Select("TiporazmerRg", 1); }},
    {"FixingTheFirstSide", [](auto& t) { t.ClickItem("ZakrepitRazmerRg", 1); },
     [](auto& h) { h.Select("ZakrepitRazmerRg", 1); }},
    {"HidingTheSettingsColumn", [](auto& t) { t.ClickBox("chk_options"); },
     [](auto& h) { h.Select("chk_options", 0); }},
    {"SimplifiedView", [](auto& t) { t.ClickBox("UproschCb"); },
     [](auto& h) { h.Select("UproschCb", 0); }},
    {"SizeSelection",
     [](auto& t) {
         t.Type("Qedit", "2500");
         t.Click("FindSizesBtn");
     },
     [](auto& h) {
         h.Type("Qedit", "2500");
         h.Click("FindSizesBtn");
     }},
    {"SizeSelectionWithoutAFlow", [](auto& t) { t.Click("FindSizesBtn"); },
     [](auto& h) { h.Click("FindSizesBtn"); }},
    {"EditorLoadsAndAddsARow",
     [](auto& t) {
         t.ShowTab(1);
         t.ClickItem("DuctSelectionRg", 2);
         t.ClickCell("DuctSizesSg", 3, 1);
         t.Click("AddBtn");
     },
     [](auto& h) {
         h.Select("DuctSelectionRg", 2);
         h.SetCurrentRow("DuctSizesSg", 3);
         h.Click("AddBtn");
     }},
    {"EditorSortStopsAtTheBlankRow",
     [](auto& t) {
         t.ShowTab(1);
         t.ClickItem("DuctSelectionRg", 0);
         t.ClickCell("DuctSizesSg", 2, 2);
         t.Click("AddBtn");
         t.Click("SortBtn");
     },
     [](auto& h) {
         h.Select("DuctSelectionRg", 0);
         h.SetCurrentRow("DuctSizesSg", 2);
         h.Click("AddBtn");
         h.Click("SortBtn");
     }},
    {"EditorDeletesARow",
     [](auto& t) {
         t.ShowTab(1);
         t.ClickItem("DuctSelectionRg", 1);
         t.ClickCell("DuctSizesSg", 1, 3);
         t.Click("DeleteBtn");
     },
     [](auto& h) {
         h.Select("DuctSelectionRg", 1);
         h.SetCurrentRow("DuctSizesSg", 1);
         h.Click("DeleteBtn");
     }},
    {"SupplyAir",
     [](auto& t) {
         t.ShowTab(2);
         t.Type("tUdEdit", "20");
         t.Type("PhiEdit", "50");
         t.Type("OutTEdit", "15");
         t.Type("OutPhiEdit", "60");
         t.Type("TeploEdit", "1000");
         t.Click("RaschetVozduhaBtn");
     },
     [](auto& h) {
         h.Type("tUdEdit", "20");
         h.Type("PhiEdit", "50");
         h.Type("OutTEdit", "15");
         h.Type("OutPhiEdit", "60");
         h.Type("TeploEdit", "1000");
         h.Click("RaschetVozduhaBtn");
     }},
    {"MoistureSurplus",
     [](auto& t) {
         t.ShowTab(2);
         t.ClickItem("VidRasschetaRg", 1);
     },
     [](auto& h) { h.Select("VidRasschetaRg", 1); }},
    {"HeaterBoreSelection",
     [](auto& t) {
         t.ShowTab(2);
         t.Type("Qedit", "3000");
         t.Type("VOgrVodiLe", "\b2");
         t.Click("btn_diam");
     },
     [](auto& h) {
         h.Type("Qedit", "3000");
         h.Type("VOgrVodiLe", "\b2");
         h.Click("btn_diam");
     }},
    {"PickingABore",
     [](auto& t) {
         t.ShowTab(2);
         t.PickNext("DtrubiCb");
     },
     [](auto& h) { h.Select("DtrubiCb", 1); }},
};

TEST_P(UserActionsTest, WindowEndsAsTheHeadlessForm) {
    const Scenario& scenario = GetParam();
    TmainForm& window = Start();
    HeadlessForm headless(Paths());

    scenario.onWindow(*this);
    scenario.onHeadless(headless);

    EXPECT_THAT(ControlStates(window.Widgets()),
                testing::ElementsAreArray(ControlStates(headless.Controls())));
    EXPECT_THAT(Modals().Seen(), testing::ElementsAreArray(Boxes(headless)));
    EXPECT_EQ(window.width(), headless.Controls().WindowWidth());
    EXPECT_EQ(window.contentsRect().height(), headless.Controls().ClientHeight());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, UserActionsTest, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.description); });

} // namespace
} // namespace flowsizer
