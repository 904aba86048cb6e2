// The window's shape under the view rules, from the stored settings and the user's
// clicks on "Режим эксперта" and "Показывать настройки".
#include "gui/kit/WindowFixture.h"

#include "gui/duct/StringGrid.h"
#include "gui/duct/ViewGeometry.h"

#include <QTabWidget>

#include <vector>

namespace flowsizer {
namespace {

struct Shape {
    int width;
    int clientHeight;
    int gridRows;
    int gridHeight;
    int findButtonTop;
    int expertBoxTop;
    bool expert; // the two tabs and the expert fields shown
};

constexpr Shape kDesign{793, 564, 11, 224, 486, 422, true};
constexpr Shape kSimplifiedNarrow{629, 300, 3, 65, 110, 85, false};
constexpr Shape kSimplifiedWide{793, 300, 3, 65, 110, 85, false};
constexpr Shape kExpertNarrow{629, 580, 11, 220, 494, 422, true};
constexpr Shape kDesignNarrow{629, 564, 11, 224, 486, 422, true};

struct ViewCase {
    const char* description;
    const char* settings;
    std::vector<const char*> clicks;
    Shape shape;
};

void PrintTo(const ViewCase& value, std::ostream* out) {
    *out << value.description;
}

const ViewCase kCases[] = {
    {"FirstStartKeepsTheDesignLayout", "", {}, kDesign},
    {"StoredSimplifiedNarrowView", "Expert=0\nShowOptions=0\n", {}, kSimplifiedNarrow},
    {"SimplifiedViewWithoutShowOptionsStaysWide", "Expert=0\n", {}, kSimplifiedWide},
    {"ClearingExpertModeAlsoHidesTheSettings", "", {"UproschCb"}, kSimplifiedNarrow},
    {"ExpertModeReturnsNarrow", "Expert=0\nShowOptions=0\n", {"UproschCb"}, kExpertNarrow},
    {"HidingTheSettingsColumn", "", {"chk_options"}, kDesignNarrow},
    {"ShowingTheSettingsColumnAgain", "", {"chk_options", "chk_options"}, kDesign},
};

int ShownRows(const QTableWidget& grid) {
    int shown = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        shown += grid.isRowHidden(row) ? 0 : 1;
    }
    return shown;
}

class ViewGeometryTest : public WindowFixture, public testing::WithParamInterface<ViewCase> {};

const char* const kExpertFields[] = {"LLe",       "KMSLe",   "PdopLe",   "tEdit",
                                     "OutTempLe", "DeltaLe", "PBarEdit", "PokrLe"};

TEST_P(ViewGeometryTest, WindowTakesItsShape) {
    const ViewCase& view = GetParam();
    if (*view.settings != '\0') {
        WriteSettings(view.settings);
    }
    TmainForm& window = Start();
    for (const char* box : view.clicks) {
        ClickBox(box);
    }
    const Shape& shape = view.shape;

    EXPECT_EQ(window.width(), shape.width);
    EXPECT_EQ(window.contentsRect().height(), shape.clientHeight);
    // The input panel gives up the width; the page control keeps its own.
    const auto& panel = Find<QWidget>("PodborVozdpanel");
    const auto& pages = Find<QTabWidget>("pgc_1");
    const int panelWidth = shape.width - 2 * kWindowBorder - 467;
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.width() == panelWidth; })) << panel.width();
    EXPECT_EQ(pages.width(), 467);

    const auto& grid = Find<StringGrid>("DuctSG");
    EXPECT_EQ(ShownRows(grid), shape.gridRows);
    EXPECT_EQ(grid.rowCount(), 11); // hidden rows keep their contents
    EXPECT_EQ(grid.height(), shape.gridHeight);
    EXPECT_EQ(Find<QWidget>("FindSizesBtn").y(), shape.findButtonTop);
    EXPECT_EQ(Find<QWidget>("UproschCb").y(), shape.expertBoxTop);

    EXPECT_EQ(pages.isTabVisible(1), shape.expert);
    EXPECT_EQ(pages.isTabVisible(2), shape.expert);
    EXPECT_EQ(pages.isTabVisible(3), shape.expert);
    for (const char* field : kExpertFields) {
        EXPECT_EQ(Find<QWidget>(field).isVisibleTo(&window), shape.expert) << field;
        const std::string label = std::string(field) + "Label";
        EXPECT_EQ(Find<QWidget>(label.c_str()).isVisibleTo(&window), shape.expert) << label;
    }
    EXPECT_TRUE(Find<QWidget>("Qedit").isVisibleTo(&window));
}

INSTANTIATE_TEST_SUITE_P(Views, ViewGeometryTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.description); });

using ViewRuleTest = WindowFixture;

TEST_F(ViewRuleTest, SimplifiedViewShowsTheFirstTabAndExpertViewKeepsGridContents) {
    TmainForm& window = Start();
    auto& pages = Find<QTabWidget>("pgc_1");
    pages.setCurrentIndex(2);
    auto& grid = Find<StringGrid>("DuctSG");
    const QString lastCaption = grid.CellText(10, 0);
    ASSERT_FALSE(lastCaption.isEmpty());

    ClickBox("UproschCb");
    EXPECT_EQ(pages.currentIndex(), 0);
    ClickBox("UproschCb");
    EXPECT_EQ(ShownRows(grid), 11);
    EXPECT_EQ(grid.CellText(10, 0), lastCaption);
    EXPECT_EQ(window.contentsRect().height(), 580);
}

} // namespace
} // namespace flowsizer
