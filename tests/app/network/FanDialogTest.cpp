// «Вентилятор…»: the dialog's texts read as a fan with errors that name the row and column,
// paste from a spreadsheet, the user's list, and through the headless window's steps the
// fan stored in the project as one edit, with its operating point in the summary.
#include "app/network/FanDialog.h"
#include "app/steps/HeadlessNetworkForm.h"

#include "network/FanList.h"
#include "network/NetworkFile.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

FanDialog Typed(const std::string& name, const std::vector<std::vector<std::string>>& rows,
                const std::filesystem::path& list = "fans.fsfan") {
    FanDialog dialog(std::nullopt, list, '.');
    dialog.SetName(name);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        dialog.AddRow();
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            dialog.SetCell(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        }
    }
    return dialog;
}

TEST(FanDialog, EntriesThatAreNoFanAreRefusedNamingTheirRowAndColumn) {
    struct Case {
        std::string name;
        std::vector<std::vector<std::string>> rows;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"A", {{"900", "85"}, {"1800", "abc"}}, "Строка 2, «P, Па»: «abc» — не число"},
        {"A", {{"900", "60"}, {"1800", "70"}}, "Строка 2, «P, Па»: давление растёт с расходом"},
        {"A", {{"900", "60"}, {"900", "50"}}, "Строка 2, «L, м³/ч»: расходы точек должны"},
        {"A", {{"900", "60", "0.5"}, {"1800", "50"}}, "Строка 2: КПД или мощность заданы не"},
        {"A", {{"900", "60", "72"}, {"1800", "50", "60"}}, "Строка 1, «КПД (доля)»:"},
        // A blank row is left out, and the rows keep their numbers.
        {"A", {{"900", "60"}, {"", " "}, {"1800", "70"}}, "Строка 3, «P, Па»: давление растёт"},
        {"A", {{"900", "60"}}, "нужны хотя бы две точки характеристики"},
        {"", {{"900", "60"}, {"1800", "50"}}, "Задайте название вентилятора"},
    };
    for (const Case& c : cases) {
        FanDialog dialog = Typed(c.name, c.rows);
        EXPECT_FALSE(dialog.Accept()) << c.error;
        EXPECT_THAT(dialog.Error(), StartsWith(c.error));
    }
}

TEST(FanDialog, NothingEnteredMeansNoFanAndTheProjectsReservesAreKept) {
    FanDialog empty = Typed("", {{"", ""}});
    EXPECT_TRUE(empty.Accept());
    EXPECT_FALSE(empty.Result());

    ProjectFan fan;
    fan.fan = {"B", {{100, 50, std::nullopt, 0.2}, {200, 40, std::nullopt, 0.3}}, {}};
    fan.pressureReserve = 0.15;
    fan.leakage = 0.05;
    FanDialog dialog(fan, "fans.fsfan", ',');
    ASSERT_EQ(dialog.RowCount(), 2);
    EXPECT_EQ(dialog.Cell(1, static_cast<int>(FanColumn::Power)), "0,3");
    dialog.SetCell(1, static_cast<int>(FanColumn::Pressure), "35,5");
    ASSERT_TRUE(dialog.Accept());
    ASSERT_TRUE(dialog.Result());
    EXPECT_EQ(dialog.Result()->fan.points[1].pressure, 35.5);
    EXPECT_EQ(dialog.Result()->pressureReserve, 0.15);
    EXPECT_EQ(dialog.Result()->leakage, 0.05);
}

// A spreadsheet's copy with the comma of a Russian locale: from the current cell on, rows
// added, a fifth column left out.
TEST(FanDialog, PastedRowsFillTheTable) {
    FanDialog dialog(std::nullopt, "fans.fsfan", ',');
    dialog.SetName("ВР 80-75 №4");
    dialog.AddRow();
    dialog.Paste(0, 0, "900\t85,2\t0,55\t\tx\n1800\t65,5\t0,62\r\n2700\t39,3\t0,5\n");
    ASSERT_EQ(dialog.RowCount(), 3);
    ASSERT_TRUE(dialog.Accept()) << dialog.Error();
    const std::vector<FanCurvePoint>& points = dialog.Result()->fan.points;
    ASSERT_EQ(points.size(), 3U);
    EXPECT_EQ(points[1].flow, 1800);
    EXPECT_EQ(points[1].pressure, 65.5);
    EXPECT_EQ(points[2].efficiency, 0.5);
    EXPECT_FALSE(points[0].power);
}

TEST(FanDialog, AddedToTheUsersListAndPickedFromItAgain) {
    TempFolder folder;
    const std::filesystem::path list = folder.Path() / "data" / "fans.fsfan";
    FanDialog typed = Typed("Малый", {{"200", "300"}, {"600", "250"}, {"1000", "120"}}, list);
    ASSERT_TRUE(typed.AddToList()) << typed.Error();
    EXPECT_EQ(LoadFanList(list).fans.size(), 1U);

    FanDialog other(std::nullopt, list, '.');
    EXPECT_EQ(other.ListNames(), std::vector<std::string>{"Малый"});
    EXPECT_FALSE(other.Pick("Большой"));
    EXPECT_THAT(other.Error(), HasSubstr("нет вентилятора «Большой»"));
    ASSERT_TRUE(other.Pick("Малый"));
    EXPECT_EQ(other.Name(), "Малый");
    ASSERT_EQ(other.RowCount(), 3);
    EXPECT_EQ(other.Cell(2, static_cast<int>(FanColumn::Pressure)), "120");

    // A list that is no list is said, and nothing is written over it.
    folder.Write("data/fans.fsfan", "{not json");
    FanDialog broken = Typed("Малый", {{"200", "300"}, {"600", "250"}}, list);
    EXPECT_TRUE(broken.ListNames().empty());
    EXPECT_THAT(broken.Error(), HasSubstr("fans.fsfan"));
    EXPECT_FALSE(broken.AddToList());
    EXPECT_EQ(folder.Read("data/fans.fsfan"), "{not json");
}

class FanSteps : public ::testing::Test {
protected:
    void Run(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) {
            form_.RunStep(step);
        }
    }
    std::string Summary() { return form_.Controls().Text(NetCtl::SummaryLabel); }
    std::vector<std::string> FanLines() {
        std::vector<std::string> lines;
        for (const std::string& line : form_.Output()) {
            if (line.starts_with("net.fan.")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // The fan fork of the note's tests: branches 2 (1000 m³/h, 20 m, ζ 1.5) and 3 (800 m³/h,
    // 4 m, ζ 0.5) of 250 mm under a 400 mm, 5 m, ζ 0.5 trunk.
    void TypeFork() {
        Run({"net:add", "net:[1][length]=5", "net:[1][size]=400", "net:[1][kms]=0.5"});
        Run({"net:add", "net:[2][next]=1", "net:[2][flow]=1000", "net:[2][length]=20",
             "net:[2][size]=250", "net:[2][kms]=1.5"});
        Run({"net:add", "net:[3][next]=1", "net:[3][flow]=800", "net:[3][length]=4",
             "net:[3][size]=250", "net:[3][kms]=0.5"});
    }

    SeparatorGuard point_{'.'};
    TempFolder folder_;
    HeadlessNetworkForm form_{FLOWSIZER_DATA_DIR};
};

// Its curve passes through the design point, 1800 m³/h at 65.51469 Pa (a separate script:
// python3-fluids' Altshul factor): the operating point is there.
TEST_F(FanSteps, OkStoresTheFanAsOneEditAndTheSummaryShowsItsPoint) {
    TypeFork();
    form_.Logic().SetFanListFile(folder_.Path() / "fans.fsfan");
    const std::string points = folder_
                                   .Write("points.tsv", "900\t85.169097\t0.55\n"
                                                        "1800\t65.51469023972027\t0.62\n"
                                                        "2700\t39.308814\t0.5\n")
                                   .string();
    Run({"net:fan", "net:fan:name=Через расчётную точку", "net:fan:points=" + points});
    EXPECT_EQ(FanLines(),
              (std::vector<std::string>{
                  "net.fan.name=Через расчётную точку", "net.fan.row[1]=900 | 85.169097 | 0.55 | ",
                  "net.fan.row[2]=1800 | 65.51469023972027 | 0.62 | ",
                  "net.fan.row[3]=2700 | 39.308814 | 0.5 | ", "net.fan.list="}));
    EXPECT_THAT(Summary(), Not(HasSubstr("вентилятор")));
    Run({"net:fan:ok"});
    EXPECT_TRUE(FanLines().empty());
    EXPECT_THAT(Summary(), HasSubstr("; рабочая точка вентилятора: L = 1800 м³/ч, P = 65.5 Па"));

    Run({"net:undo"});
    EXPECT_THAT(Summary(), Not(HasSubstr("вентилятор")));
    EXPECT_EQ(form_.Logic().History().RedoName(), "вентилятор");
    Run({"net:redo", "net:saveas=" + (folder_.Path() / "fork.fsnet").string()});
    const NetworkProject saved = LoadNetworkProject(folder_.Path() / "fork.fsnet");
    ASSERT_TRUE(saved.fan);
    EXPECT_EQ(saved.fan->fan.name, "Через расчётную точку");
    ASSERT_EQ(saved.fan->fan.points.size(), 3U);
    EXPECT_EQ(saved.fan->fan.points[2].efficiency, 0.5);

    // The window's note has the fan's section and chart, as the command line's has.
    const std::optional<NoteDocument> note = form_.Logic().Note("");
    ASSERT_TRUE(note);
    const auto heading = std::find_if(note->blocks.begin(), note->blocks.end(), [](const auto& b) {
        return b.kind == NoteBlock::Kind::Heading && b.text == "8. Вентилятор";
    });
    ASSERT_NE(heading, note->blocks.end());
    EXPECT_TRUE(std::any_of(heading, note->blocks.end(),
                            [](const auto& b) { return b.kind == NoteBlock::Kind::FanChart; }));

    // The same fan again is no edit.
    Run({"net:fan", "net:fan:ok"});
    EXPECT_EQ(form_.Logic().History().UndoName(), "вентилятор");
    EXPECT_FALSE(form_.Logic().Modified());
}

// «График вентилятора» draws the note's chart of the fan through the design point (above);
// without a fan it says where to set one.
TEST_F(FanSteps, TheFanChartIsTheNotesOrAMessageWhy) {
    TypeFork();
    EXPECT_FALSE(form_.Logic().FanChartOfProject());
    EXPECT_EQ(form_.Controls().Notices().back(),
              "box: График вентилятора | В проекте нет вентилятора: задайте его в «Расчёт → "
              "Вентилятор…».");
    const std::string points = folder_
                                   .Write("points.tsv", "900\t85.169097\t0.55\n"
                                                        "1800\t65.51469023972027\t0.62\n"
                                                        "2700\t39.308814\t0.5\n")
                                   .string();
    Run({"net:fan", "net:fan:name=Через расчётную точку", "net:fan:points=" + points,
         "net:fan:ok"});
    const std::optional<FanChart> chart = form_.Logic().FanChartOfProject();
    ASSERT_TRUE(chart);
    const auto operating =
        std::find_if(chart->marks.begin(), chart->marks.end(),
                     [](const FanChartMark& mark) { return mark.kind == FanMarkKind::Operating; });
    ASSERT_NE(operating, chart->marks.end());
    EXPECT_NEAR(operating->point.flow, 1800, 1e-6);
    EXPECT_NEAR(operating->point.loss, 65.51469023972027, 1e-6);
    EXPECT_FALSE(chart->fanCurve.empty());
    EXPECT_FALSE(chart->systemCurve.empty());
}

// The separate script's actual flows of the fork without its diaphragm (scipy's fsolve on
// the path equations): 2375.53, 794.392 and 1581.137 m³/h, +31.97, −20.56 and +97.64 %.
TEST_F(FanSteps, ActualFlowsModeFillsItsColumnsTheCsvAndTheNote) {
    TypeFork();
    const std::string points = folder_
                                   .Write("points.tsv", "900\t85.169097\t0.55\n"
                                                        "1800\t65.51469023972027\t0.62\n"
                                                        "2700\t39.308814\t0.5\n")
                                   .string();
    Run({"net:fan", "net:fan:name=Через расчётную точку", "net:fan:points=" + points,
         "net:fan:ok"});
    const auto cell = [this](int row, NetworkColumn column) {
        return form_.Logic().Cell(row - 1, ColumnIndex(column)).text;
    };
    EXPECT_EQ(cell(3, NetworkColumn::QActual), "");
    Run({"net:actual:diaphragms=0"});
    EXPECT_EQ(cell(1, NetworkColumn::QActual), "2375.53");
    EXPECT_EQ(cell(2, NetworkColumn::Deviation), "-20.6");
    EXPECT_EQ(cell(3, NetworkColumn::QActual), "1581.137");
    EXPECT_EQ(cell(3, NetworkColumn::Deviation), "97.6");
    const std::optional<NoteDocument> note = form_.Logic().Note("");
    ASSERT_TRUE(note);
    EXPECT_TRUE(std::any_of(note->blocks.begin(), note->blocks.end(), [](const auto& b) {
        return b.kind == NoteBlock::Kind::Heading && b.text == "9. Фактические расходы";
    }));
    const std::filesystem::path csv = folder_.Path() / "fork.csv";
    Run({"net:export:csv=" + csv.string()});
    const std::string exported = folder_.Read("fork.csv");
    EXPECT_THAT(exported, HasSubstr("Lфакт, м³/ч"));
    EXPECT_THAT(exported, HasSubstr("1581.137"));

    // With the diaphragm fitted the fork carries its design flows.
    Run({"net:actual:diaphragms=1"});
    EXPECT_EQ(cell(3, NetworkColumn::QActual), "800");
    Run({"net:actual=off"});
    EXPECT_EQ(cell(3, NetworkColumn::QActual), "");
    EXPECT_THROW(form_.RunStep("net:actual:tout=warm"), StepError);
}

TEST_F(FanSteps, ABadPointKeepsTheDialogOpenAndAListedFanIsPicked) {
    TypeFork();
    form_.Logic().SetFanListFile(folder_.Path() / "fans.fsfan");
    const std::string bad = folder_.Write("bad.tsv", "900\t60\n1800\t70\n").string();
    Run({"net:fan", "net:fan:name=Растущий", "net:fan:points=" + bad, "net:fan:ok"});
    EXPECT_THAT(FanLines(), ::testing::Contains(StartsWith(
                                "net.fan.error=Строка 2, «P, Па»: давление растёт с расходом")));
    EXPECT_THAT(Summary(), Not(HasSubstr("вентилятор")));
    EXPECT_NE(form_.Logic().History().UndoName(), "вентилятор");

    const std::string good = folder_.Write("good.tsv", "1000\t90\n3000\t30\n").string();
    Run({"net:fan:name=Малый", "net:fan:points=" + good, "net:fan:add", "net:fan:cancel"});
    EXPECT_TRUE(FanLines().empty());
    Run({"net:fan"});
    EXPECT_THAT(FanLines(), ::testing::Contains("net.fan.list=Малый"));
    Run({"net:fan:pick=Малый", "net:fan:ok"});
    EXPECT_THAT(Summary(), HasSubstr("; рабочая точка вентилятора: L = "));
    EXPECT_THROW(form_.RunStep("net:fan:ok"), StepError);
    EXPECT_THROW(form_.RunStep("net:fan:colour=red"), StepError);
}

} // namespace
} // namespace flowsizer
