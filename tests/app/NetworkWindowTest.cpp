// The network window through its headless form: typing a network, undo and redo, paste,
// the project's files and the questions before changes are lost.
#include "app/HeadlessNetworkForm.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace flowsizer {
namespace {

using ::testing::HasSubstr;

class NetworkWindow : public ::testing::Test {
protected:
    void Run(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) {
            form_.RunStep(step);
        }
    }

    std::string Cell(int row, NetworkColumn column) const {
        return logic().Cell(row - 1, ColumnIndex(column)).text;
    }
    const NetworkCell& CellOf(int row, NetworkColumn column) const {
        return logic().Cell(row - 1, ColumnIndex(column));
    }
    const NetworkWindowLogic& logic() const {
        return const_cast<HeadlessNetworkForm&>(form_).Logic();
    }
    std::string Status() { return form_.Controls().Text(NetworkControl::StatusLabel); }
    std::string Summary() { return form_.Controls().Text(NetworkControl::SummaryLabel); }
    std::string Title() { return form_.Controls().Text(NetworkControl::NetworkForm); }
    const std::vector<std::string>& Notices() { return form_.Controls().Notices(); }

    // A junction 1 with three branches typed into an empty project: 2 (1000 m³/h in
    // 250 mm), 3 (800 m³/h in 250 mm) and 4 (600 m³/h in 200 mm with ΣKMS 1.5).
    void TypeThreeBranches() {
        Run({"net:add", "net:[1][length]=10", "net:[1][size]=400"});
        Run({"net:add", "net:[2][next]=1", "net:[2][flow]=1000", "net:[2][length]=5",
             "net:[2][size]=250"});
        Run({"net:add", "net:[3][next]=1", "net:[3][flow]=800", "net:[3][length]=3",
             "net:[3][size]=250"});
        Run({"net:add", "net:[4][next]=1", "net:[4][flow]=600", "net:[4][length]=2",
             "net:[4][size]=200", "net:[4][kms]=1+0.5"});
    }

    SeparatorGuard point_{'.'};
    TempFolder folder_;
    HeadlessNetworkForm form_{FLOWSIZER_DATA_DIR};
};

TEST_F(NetworkWindow, ATypedTreeShowsItsMainPathAndDiaphragms) {
    EXPECT_EQ(Title(), "Расчёт по участкам — Новый проект");
    TypeThreeBranches();
    EXPECT_EQ(Title(), "Расчёт по участкам — Новый проект*");
    EXPECT_THAT(Summary(), HasSubstr("Основное направление: 4 → 1; потери "));
    EXPECT_EQ(Status(), "");
    // 1000 m³/h through 250 mm: 0.2778 m³/s over 0.04909 m²; the 2400 m³/h the three
    // branches bring to the 400 mm junction: 0.6667 m³/s over 0.12566 m².
    EXPECT_EQ(Cell(2, NetworkColumn::V), "5.66");
    EXPECT_EQ(Cell(1, NetworkColumn::V), "5.31");
    EXPECT_TRUE(CellOf(1, NetworkColumn::Id).bold);
    EXPECT_TRUE(CellOf(4, NetworkColumn::DP).bold);
    EXPECT_FALSE(CellOf(2, NetworkColumn::Id).bold);
    for (const int branch : {2, 3}) {
        const NetworkCell& imbalance = CellOf(branch, NetworkColumn::Imbalance);
        EXPECT_TRUE(imbalance.alert) << branch;
        EXPECT_THAT(imbalance.tooltip, HasSubstr("Диафрагма: ζ = ")) << branch;
        EXPECT_THAT(imbalance.tooltip, HasSubstr(" мм")) << branch;
        EXPECT_THAT(Cell(branch, NetworkColumn::Diaphragm), HasSubstr("d0 ")) << branch;
        // The imbalance is the branch's share of the reference's loss left to throttle.
        const double reference = std::stod(Cell(4, NetworkColumn::SumDP));
        const double own = std::stod(Cell(branch, NetworkColumn::SumDP));
        EXPECT_NEAR(std::stod(imbalance.text), (reference - own) / reference * 100, 0.06);
    }
    EXPECT_EQ(Cell(4, NetworkColumn::Imbalance), "");
}

TEST_F(NetworkWindow, UndoAndRedoWalkTheEditsAndTheDirtyMark) {
    TypeThreeBranches();
    Run({"net:undo"});
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "0");
    // Without its local losses the 600 m³/h branch no longer leads: 2 does.
    EXPECT_THAT(Summary(), HasSubstr("Основное направление: 2 → 1;"));
    EXPECT_TRUE(CellOf(4, NetworkColumn::Imbalance).alert);
    Run({"net:redo"});
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "1+0.5");
    EXPECT_THAT(Summary(), HasSubstr("Основное направление: 4 → 1;"));
    EXPECT_FALSE(form_.Controls().Enabled(NetworkControl::RedoAction));

    const auto file = folder_.Path() / "tree.fsnet";
    Run({"net:saveas=" + file.string()});
    EXPECT_EQ(Title(), "Расчёт по участкам — tree.fsnet");
    Run({"net:undo"});
    EXPECT_EQ(Title(), "Расчёт по участкам — tree.fsnet*");
    Run({"net:redo"});
    EXPECT_EQ(Title(), "Расчёт по участкам — tree.fsnet");
    // A new edit after an undo drops the saved state from the history for good.
    Run({"net:undo", "net:[4][note]=x", "net:undo"});
    EXPECT_EQ(Title(), "Расчёт по участкам — tree.fsnet*");
    EXPECT_TRUE(form_.Controls().Enabled(NetworkControl::UndoAction));
}

TEST_F(NetworkWindow, PastedRowsSavedAndReopenedGiveTheSameFile) {
    TypeThreeBranches();
    // Two rows as a spreadsheet puts them on the clipboard: CR LF, a quoted note.
    const auto tsv =
        folder_.Write("rows.tsv", "5\t4\t300\t1.5\tк\t160\tСтальной\t0.3\t0\t\"a\tb\"\r\n"
                                  "6\t4\t200\t2\tп\t200x100\t1\t0.2\t0\t\r\n");
    Run({"net:paste[5][id]=" + tsv.string()});
    ASSERT_EQ(logic().RowCount(), 6);
    EXPECT_EQ(Cell(5, NetworkColumn::Shape), "круглый");
    EXPECT_EQ(Cell(6, NetworkColumn::Shape), "прямоугольный");
    EXPECT_EQ(Cell(6, NetworkColumn::Material), "Гибкий");
    EXPECT_EQ(Cell(5, NetworkColumn::Note), "a\tb");
    // Section 4 now carries the 500 m³/h of its two branches.
    EXPECT_EQ(logic().EditText(3, ColumnIndex(NetworkColumn::Flow)), "600");
    EXPECT_NE(Cell(6, NetworkColumn::V), "");

    const auto first = folder_.Path() / "first.fsnet";
    const auto second = folder_.Path() / "second.fsnet";
    Run({"net:saveas=" + first.string(), "net:new", "net:open=" + first.string()});
    ASSERT_EQ(logic().RowCount(), 6);
    EXPECT_EQ(Cell(5, NetworkColumn::Note), "a\tb");
    EXPECT_EQ(Title(), "Расчёт по участкам — first.fsnet");
    Run({"net:saveas=" + second.string()});
    EXPECT_EQ(folder_.Read("second.fsnet"), folder_.Read("first.fsnet"));
}

TEST_F(NetworkWindow, CopiedRowsPasteBackWithTheUsersSeparator) {
    TypeThreeBranches();
    SeparatorGuard comma(',');
    Run({"net:[4][length]=2.5", "net:copy=4"});
    Run({"net:add", "net:paste[5][1]"});
    // The project keeps its point; the copy showed 2,5 and the paste read it back.
    EXPECT_EQ(logic().EditText(4, ColumnIndex(NetworkColumn::Length)), "2.5");
    EXPECT_THAT(logic().CopyRows(3, 3), ::testing::StartsWith("4\t1\t600\t2,5\tкруглый\t"));
}

TEST_F(NetworkWindow, AHalfTypedCellShowsItsErrorWhileTheOthersCompute) {
    TypeThreeBranches();
    Run({"net:[3][flow]=80*", "net:row=3"});
    EXPECT_THAT(Status(), HasSubstr("Участок 3: поле «расход» = «80*»"));
    EXPECT_EQ(Cell(3, NetworkColumn::V), "");
    EXPECT_EQ(Cell(1, NetworkColumn::V), "");
    EXPECT_EQ(Cell(2, NetworkColumn::V), "5.66");
    EXPECT_NE(Cell(4, NetworkColumn::V), "");
    EXPECT_THAT(Summary(), HasSubstr("Сеть не рассчитана; замечаний: 1"));
    // The status speaks of the current row.
    Run({"net:row=2"});
    EXPECT_THAT(Status(), HasSubstr("Участок 3"));
    Run({"net:[3][flow]=800"});
    EXPECT_EQ(Status(), "");
}

TEST_F(NetworkWindow, CellsThatCannotBeReadNameTheirRowAndAreNotSaved) {
    TypeThreeBranches();
    const auto file = folder_.Write("kept.fsnet", "old");
    Run({"net:[2][shape]=овал"});
    EXPECT_THAT(Status(), HasSubstr("Строка 2: форма «овал» не прочитана"));
    EXPECT_EQ(Cell(2, NetworkColumn::V), "");
    EXPECT_EQ(Cell(3, NetworkColumn::V), "4.53");
    Run({"net:[2][shape]=круглый", "net:[2][id]=2a"});
    EXPECT_THAT(Status(), HasSubstr("Строка 2: номер «2a» не прочитан"));
    EXPECT_EQ(Cell(3, NetworkColumn::V), "");
    Run({"net:saveas=" + file.string()});
    EXPECT_THAT(Notices().back(), HasSubstr("error: Проект не сохранён. Строка 2"));
    EXPECT_EQ(folder_.Read("kept.fsnet"), "old");
}

TEST_F(NetworkWindow, RowsAreInsertedDeletedMovedAndRenumbered) {
    TypeThreeBranches();
    Run({"net:insert=2"});
    EXPECT_EQ(Cell(2, NetworkColumn::Id), "5");
    EXPECT_EQ(Cell(2, NetworkColumn::Size), "авто");
    Run({"net:delete=2", "net:move=4:1"});
    EXPECT_EQ(Cell(1, NetworkColumn::Id), "4");
    Run({"net:renumber"});
    // 4 1 2 3 become 1 2 3 4; their nexts follow the junction, now number 2.
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(Cell(row, NetworkColumn::Id), std::to_string(row));
        EXPECT_EQ(Cell(row, NetworkColumn::Next), row == 2 ? "" : "2");
    }
    EXPECT_THAT(Summary(), HasSubstr("Основное направление: 1 → 2;"));
    Run({"net:undo", "net:undo", "net:undo", "net:undo"});
    EXPECT_EQ(logic().RowCount(), 4);
    EXPECT_EQ(Cell(1, NetworkColumn::Id), "1");
    EXPECT_EQ(Cell(4, NetworkColumn::Id), "4");
}

TEST_F(NetworkWindow, SizesAreChosenForAutoAndForAllAfterTheQuestion) {
    Run({"net:add", "net:[1][flow]=1000", "net:[1][length]=10"});
    EXPECT_THAT(Cell(1, NetworkColumn::Size), ::testing::StartsWith("авто → "));
    Run({"net:sizes"});
    // The first size of the shipped round catalogue within 5 m/s for 1000 m³/h:
    // 250 mm gives 5.66 m/s, 280 mm 4.51 m/s.
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "280");
    Run({"net:[1][size]=100", "net:answer=Нет", "net:sizes"});
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "100");
    Run({"net:answer=Да", "net:sizes"});
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "280");
    EXPECT_EQ(Notices().back(), "ask: Подобрать заново размеры всех участков? | Да");
    Run({"net:undo"});
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "100");
}

TEST_F(NetworkWindow, ClosingAChangedProjectAsksToSaveIt) {
    Run({"net:close"});
    EXPECT_TRUE(form_.Closed());
    EXPECT_TRUE(Notices().empty());

    TypeThreeBranches();
    Run({"net:answer=Отмена", "net:close"});
    EXPECT_FALSE(form_.Closed());
    EXPECT_EQ(Notices().back(), "ask: Сохранить изменения? | Отмена");
    // Да on a new project asks for its file; a cancelled dialog keeps the window.
    Run({"net:answer=Да", "net:close"});
    EXPECT_FALSE(form_.Closed());
    EXPECT_EQ(Notices().back(), "file: save | Отмена");
    const auto file = folder_.Path() / "closing.fsnet";
    Run({"net:answer=Да", "net:file=" + file.string(), "net:close"});
    EXPECT_TRUE(form_.Closed());
    EXPECT_TRUE(std::filesystem::exists(file));
    Run({"net:[1][note]=x", "net:answer=Нет", "net:close"});
    EXPECT_TRUE(form_.Closed());
}

TEST_F(NetworkWindow, AFileThatCannotBeReadOpensNothing) {
    TypeThreeBranches();
    Run({"net:saveas=" + (folder_.Path() / "good.fsnet").string()});
    const auto broken = folder_.Write("broken.fsnet", "{\"format\": \"flowsizer-network\",");
    Run({"net:open=" + broken.string()});
    EXPECT_THAT(Notices().back(), HasSubstr("error: "));
    EXPECT_THAT(Notices().back(), HasSubstr("broken.fsnet"));
    EXPECT_EQ(logic().RowCount(), 4);
    EXPECT_EQ(Title(), "Расчёт по участкам — good.fsnet");
}

TEST_F(NetworkWindow, AFailedSaveKeepsTheProjectChanged) {
    TypeThreeBranches();
    Run({"net:saveas=/nonexistent/folder/tree.fsnet"});
    EXPECT_THAT(Notices().back(), HasSubstr("error: "));
    EXPECT_EQ(Title(), "Расчёт по участкам — Новый проект*");
}

TEST_F(NetworkWindow, CsvHoldsTheTableWithTheUsersSeparator) {
    TypeThreeBranches();
    SeparatorGuard comma(',');
    Run({"net:[1][note]=магистраль; к вентилятору"});
    const auto csv = folder_.Path() / "table.csv";
    Run({"net:export:csv=" + csv.string()});
    const std::string text = folder_.Read("table.csv");
    EXPECT_THAT(text, HasSubstr("№;След.;L, м³/ч;"));
    EXPECT_THAT(text, HasSubstr("\"магистраль; к вентилятору\""));
    EXPECT_THAT(text, HasSubstr(";5,66;"));
}

TEST_F(NetworkWindow, MalformedStepsAreRefused) {
    for (const std::string step : {"net:bogus", "net:[1][flow]=1", "net:[x][flow]=1", "net:add=1",
                                   "net:move=1", "net:answer=Может быть"}) {
        EXPECT_THROW(form_.RunStep(step), StepError) << step;
    }
    Run({"net:add"});
    EXPECT_THROW(form_.RunStep("net:[1][bogus]=1"), StepError);
    EXPECT_THROW(form_.RunStep("net:[1][V]=1"), StepError);
}

} // namespace
} // namespace flowsizer
