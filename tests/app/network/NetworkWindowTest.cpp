// The network window through its headless form: typing a network, undo and redo, paste,
// the project's files and the questions before changes are lost.
#include "app/steps/HeadlessNetworkForm.h"

#include "catalog/CatalogueFile.h"
#include "network/NetworkFile.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"
#include "report/NetworkNote.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace flowsizer {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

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
    std::string Status() { return form_.Controls().Text(NetCtl::StatusLabel); }
    std::string Summary() { return form_.Controls().Text(NetCtl::SummaryLabel); }
    std::string Title() { return form_.Controls().Text(NetCtl::NetworkForm); }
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
    EXPECT_FALSE(form_.Controls().Enabled(NetCtl::RedoAction));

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
    EXPECT_TRUE(form_.Controls().Enabled(NetCtl::UndoAction));
}

TEST_F(NetworkWindow, TheEditMenuNamesWhatUndoAndRedoWouldDo) {
    const auto undo = [this] { return form_.Controls().Text(NetCtl::UndoAction); };
    const auto redo = [this] { return form_.Controls().Text(NetCtl::RedoAction); };
    EXPECT_EQ(undo(), "Отменить");
    EXPECT_EQ(redo(), "Повторить");
    Run({"net:add", "net:[1][length]=10"});
    EXPECT_EQ(undo(), "Отменить: ввод в ячейку");
    Run({"net:undo"});
    EXPECT_EQ(undo(), "Отменить: добавление строки");
    EXPECT_EQ(redo(), "Повторить: ввод в ячейку");
    Run({"net:undo"});
    EXPECT_EQ(undo(), "Отменить");
    EXPECT_EQ(redo(), "Повторить: добавление строки");
}

TEST_F(NetworkWindow, PastedRowsSavedAndReopenedGiveTheSameFile) {
    TypeThreeBranches();
    // Two rows as a spreadsheet puts them on the clipboard: CR LF, no rise, a quoted note.
    const auto tsv =
        folder_.Write("rows.tsv", "5\t4\t300\t1.5\tк\t160\tСтальной\t0.3\t0\t\t\"a\tb\"\r\n"
                                  "6\t4\t200\t2\tп\t200x100\t1\t0.2\t0\t\t\r\n");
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
    EXPECT_THAT(logic().CopyRows(3, 3).shown,
                ::testing::StartsWith("№\tСлед.\tL, м³/ч\t"
                                      "l, м\tФорма\tРазмер, мм\tМатериал\tΣКМС\t"));
    EXPECT_THAT(logic().CopyRows(3, 3).shown, HasSubstr("\n4\t1\t600\t2,5\tкруглый\t"));
}

// A flow left empty and a size «авто» show what the calculation took, marked as calculated,
// in the table, the CSV and copied rows; copied rows pasted in the window stay left to the
// calculation, while the text a spreadsheet hands back is what it says.
TEST_F(NetworkWindow, CalculatedFlowsAndSizesAreShownCopiedAndExported) {
    TypeThreeBranches();
    Run({"net:[4][size]=авто"});
    // Section 1 carries its three branches: 1000 + 800 + 600 = 2400 m³/h. Section 4's
    // 600 m³/h within 5 m/s: 200 mm gives 5.31 m/s, 225 mm 4.19 m/s (data/RoundDuct.txt).
    EXPECT_EQ(Cell(1, NetworkColumn::Flow), "2400");
    EXPECT_TRUE(CellOf(1, NetworkColumn::Flow).computed);
    EXPECT_THAT(CellOf(1, NetworkColumn::Flow).tooltip, HasSubstr("вычислен"));
    EXPECT_FALSE(CellOf(2, NetworkColumn::Flow).computed);
    EXPECT_EQ(Cell(4, NetworkColumn::Size), "225");
    EXPECT_TRUE(CellOf(4, NetworkColumn::Size).computed);
    EXPECT_FALSE(CellOf(1, NetworkColumn::Size).computed);
    EXPECT_THAT(form_.Output(), ::testing::Contains(HasSubstr("net.main[1]=1 |  | 2400~ | 10 |")));

    const auto csv = folder_.Path() / "table.csv";
    Run({"net:export:csv=" + csv.string()});
    EXPECT_THAT(folder_.Read("table.csv"), HasSubstr("\n1;;2400;10;круглый;400;"));
    EXPECT_THAT(folder_.Read("table.csv"), HasSubstr("\n4;1;600;2;круглый;225;"));

    const NetworkWindowLogic::CopiedRows copied = logic().CopyRows(0, 3);
    EXPECT_THAT(copied.shown, HasSubstr("\n1\t\t2400\t10\tкруглый\t400\t"));
    EXPECT_THAT(copied.shown, HasSubstr("\n4\t1\t600\t2\tкруглый\t225\t"));
    // Pasted in the window: the header is no row, the values stay calculated.
    Run({"net:copy=1-4", "net:answer=Нет", "net:new", "net:paste[1][id]"});
    ASSERT_EQ(logic().RowCount(), 4);
    EXPECT_EQ(logic().EditText(0, ColumnIndex(NetworkColumn::Flow)), "");
    EXPECT_EQ(logic().EditText(3, ColumnIndex(NetworkColumn::Size)), "авто");
    EXPECT_EQ(Cell(1, NetworkColumn::Flow), "2400");
    // Handed back by a spreadsheet, the values are typed ones.
    Run({"net:paste:shown[1][id]"});
    ASSERT_EQ(logic().RowCount(), 4);
    EXPECT_EQ(logic().EditText(0, ColumnIndex(NetworkColumn::Flow)), "2400");
    EXPECT_EQ(logic().EditText(3, ColumnIndex(NetworkColumn::Size)), "225");
    EXPECT_FALSE(CellOf(1, NetworkColumn::Flow).computed);
}

// A project written with points, a user who writes commas: plain numbers are shown and
// typed with commas and kept with points; expressions and notes stay as typed.
TEST_F(NetworkWindow, PlainNumbersAreShownWithTheUsersSeparatorAndKeptWithTheProjects) {
    TypeThreeBranches();
    const auto file = folder_.Path() / "points.fsnet";
    Run({"net:[4][length]=2.5", "net:saveas=" + file.string()});
    SeparatorGuard comma(',');
    Run({"net:open=" + file.string()});
    const int length = ColumnIndex(NetworkColumn::Length);
    EXPECT_EQ(Cell(4, NetworkColumn::Length), "2,5");
    EXPECT_EQ(logic().TypedText(3, length), "2,5");
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "1+0.5");
    Run({"net:[3][length]=3,5", "net:[3][note]=3,5"});
    EXPECT_EQ(logic().EditText(2, length), "3.5");
    EXPECT_EQ(logic().EditText(2, ColumnIndex(NetworkColumn::Note)), "3,5");
    EXPECT_EQ(Status(), "");
    Run({"net:save"});
    EXPECT_THAT(folder_.Read("points.fsnet"), HasSubstr("\"length\": \"3.5\""));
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

// A pasted megabyte in a cell is quoted by its beginning in the status line.
TEST_F(NetworkWindow, TheStatusQuotesALongTextByItsBeginning) {
    TypeThreeBranches();
    std::string flow;
    while (flow.size() < (1 << 20)) {
        flow += "1+";
    }
    Run({"net:[3][flow]=" + flow, "net:row=3"});
    EXPECT_LT(Status().size(), 300U);
    EXPECT_THAT(Status(), HasSubstr("поле «расход» = «1+1+1+"));
    EXPECT_THAT(Status(), HasSubstr("…» (1048576 знаков)"));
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
    // The step fails as the script's failure; the window showed why.
    EXPECT_THROW(Run({"net:saveas=" + file.string()}), EInOutError);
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

TEST_F(NetworkWindow, MovedRowsComeBackInTheirOrderOnUndoAndRedo) {
    TypeThreeBranches();
    const auto ids = [this] {
        std::string text;
        for (int row = 1; row <= logic().RowCount(); ++row) {
            text += Cell(row, NetworkColumn::Id);
        }
        return text;
    };
    NetworkWindowLogic& window = form_.Logic();
    window.MoveRow(0, 3);
    EXPECT_EQ(ids(), "2341");
    window.MoveRow(3, 1);
    EXPECT_EQ(ids(), "2134");
    window.Undo();
    EXPECT_EQ(ids(), "2341");
    window.Undo();
    EXPECT_EQ(ids(), "1234");
    window.Redo();
    window.Redo();
    EXPECT_EQ(ids(), "2134");
}

TEST_F(NetworkWindow, ALongMainPathIsShortenedInTheSummaryAndWholeInItsHint) {
    // A chain 8 → 7 → … → 1 with the flow at its far end.
    std::string chain;
    for (int id = 1; id <= 8; ++id) {
        chain += std::to_string(id) + "\t" + (id == 1 ? "" : std::to_string(id - 1)) + "\t" +
                 (id == 8 ? "500" : "") + "\t2\tк\t200\n";
    }
    form_.Logic().Paste(0, 0, chain);
    EXPECT_THAT(Summary(), HasSubstr("Основное направление: 8 → … → 1 (8 участков); потери "));
    EXPECT_EQ(form_.Controls().ToolTip(NetCtl::SummaryLabel), "8 → 7 → 6 → 5 → 4 → 3 → 2 → 1");
}

// Drawing and dialogs can leave a fault pending (0/0 here, from a conversion so the compiler
// cannot fold it); after the picker's OK the summary showed «потери  Па».
TEST_F(NetworkWindow, AFaultLeftPendingElsewhereDoesNotBlankTheSummary) {
    TypeThreeBranches();
    const std::string clean = Summary();
    ASSERT_THAT(clean, MatchesRegex(".*потери [0-9]+\\.[0-9]+ Па.*"));
    const double zero = ReadNumber("0");
    const volatile double invalid = zero / zero;
    static_cast<void>(invalid);
    EXPECT_EQ(NetworkSummary(logic().Result(), 0, false, '.'), clean);
}

// A project written with «.» edited where the user writes «,»: the remarks give their
// numbers with «,» as the cells and the summary do. 1,000,000 m³/h in the largest round
// size, 2000 mm: V = 1e6 / 3600 / (π·1²) = 88.42 m/s.
TEST_F(NetworkWindow, RemarksGiveTheirNumbersWithTheUsersSeparator) {
    Run({"net:add", "net:[1][length]=10", "net:[1][flow]=1000000", "net:[1][size]=auto"});
    ASSERT_THAT(Status(), HasSubstr("V = 88.42 м/с"));
    SeparatorGuard comma{','};
    Run({"net:[1][length]=20"});
    EXPECT_THAT(Status(),
                HasSubstr("«auto» — ни один размер RoundDuct.txt не даёт скорость до 5 м/с"));
    EXPECT_THAT(Status(), HasSubstr("V = 88,42 м/с"));
    EXPECT_THAT(Summary(), MatchesRegex(".*потери [0-9]+,[0-9]+ Па.*"));
}

TEST(RemarkShown, NumbersTakeTheUsersSeparatorAndQuotedTextsStayAsTyped) {
    struct Case {
        std::string remark;
        char project;
        char user;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"V = 88.42 м/с, R = 41.5 Па/м", '.', ',', "V = 88,42 м/с, R = 41,5 Па/м"},
        {"поле «длина» = «1.5*» не прочитано; 2.5", '.', ',',
         "поле «длина» = «1.5*» не прочитано; 2,5"},
        {"каталог RoundDuct.txt, файл «a.1.txt»", '.', ',',
         "каталог RoundDuct.txt, файл «a.1.txt»"},
        {"невязка 43,9 % при 0,1 «1,5»", ',', '.', "невязка 43.9 % при 0.1 «1,5»"},
        {"V = 88.42", '.', '.', "V = 88.42"},
        {"1.5 в конце: 2.", '.', ',', "1,5 в конце: 2."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemarkShown(c.remark, c.project, c.user), c.shown) << c.remark;
    }
}

TEST(NetworkSummary, APathOfMoreThanSixSectionsShowsItsEndsAndCount) {
    struct Case {
        int sections;
        std::string shown;
    };
    // The count takes the form Russian gives a number ending in 1, in 2 to 4, or else
    // (11 to 14 always the last).
    const std::vector<Case> cases = {
        {6, "6 → 5 → 4 → 3 → 2 → 1"},        {7, "7 → … → 1 (7 участков)"},
        {21, "21 → … → 1 (21 участок)"},     {22, "22 → … → 1 (22 участка)"},
        {104, "104 → … → 1 (104 участка)"},  {111, "111 → … → 1 (111 участков)"},
        {112, "112 → … → 1 (112 участков)"}, {1001, "1001 → … → 1 (1001 участок)"},
    };
    for (const Case& c : cases) {
        std::vector<int> path;
        for (int id = c.sections; id >= 1; --id) {
            path.push_back(id);
        }
        EXPECT_EQ(ShortMainPath(path), c.shown) << c.sections;
    }
}

// Nexts follow the number their text stands for, as the calculation reads it: a next «5»
// is the section «05», and a next that reads as no row's number stays as typed.
TEST_F(NetworkWindow, RenumberingFollowsTheNumbersNotTheirSpelling) {
    Run({"net:add", "net:[1][id]=05", "net:[1][length]=10", "net:[1][size]=400"});
    Run({"net:add", "net:[2][id]=9", "net:[2][next]=5", "net:[2][flow]=1000", "net:[2][length]=5",
         "net:[2][size]=250"});
    Run({"net:add", "net:[3][id]=7", "net:[3][next]=009", "net:[3][flow]=500", "net:[3][length]=5",
         "net:[3][size]=200"});
    const std::string before = Summary();
    EXPECT_THAT(before, HasSubstr("Основное направление: 7 → 9 → 5;"));
    Run({"net:renumber"});
    EXPECT_EQ(Cell(2, NetworkColumn::Next), "1");
    EXPECT_EQ(Cell(3, NetworkColumn::Next), "2");
    EXPECT_THAT(Summary(), HasSubstr("Основное направление: 3 → 2 → 1;"));
}

// Past the largest int a new row takes the smallest free number instead of overflowing.
TEST_F(NetworkWindow, NewRowsAfterTheLargestNumberTakeFreeOnes) {
    Run({"net:add", "net:add", "net:[1][id]=2147483647"});
    Run({"net:add"});
    EXPECT_EQ(Cell(3, NetworkColumn::Id), "1");
    Run({"net:insert=1"});
    EXPECT_EQ(Cell(1, NetworkColumn::Id), "3");
    const auto tsv = folder_.Write("rows.tsv", "a\nb\n");
    Run({"net:paste[4][note]=" + tsv.string()});
    EXPECT_EQ(Cell(5, NetworkColumn::Id), "4");
    EXPECT_EQ(Cell(5, NetworkColumn::Note), "b");
}

// OK on a picker opened over a ΣKMS that is no number keeps that text, a fitting added
// included; a «Прочее» replaces it.
TEST_F(NetworkWindow, ThePickerKeepsAKmsTextThatIsNoNumber) {
    TypeThreeBranches();
    Run({"net:[4][kms]=1+", "net:picker:open=4", "net:picker:ok"});
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "1+");
    Run({"net:picker:open=4", "net:picker:kind=grille", "net:picker:zeta=0.5", "net:picker:add",
         "net:picker:ok"});
    EXPECT_EQ(logic().EditText(3, ColumnIndex(NetworkColumn::Kms)), "1+");
    Run({"net:picker:open=4", "net:picker:kind=custom", "net:picker:zeta=0.0004", "net:picker:add",
         "net:picker:ok"});
    EXPECT_EQ(logic().EditText(3, ColumnIndex(NetworkColumn::Kms)), "0.0004");
    // 0.5 for the grille and 0.0004 typed, to the column's 3 decimals.
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "0.5");
}

TEST_F(NetworkWindow, SizesAreChosenForAutoAndForAllAfterTheQuestion) {
    Run({"net:add", "net:[1][flow]=1000", "net:[1][length]=10"});
    // The first size of the shipped round catalogue within 5 m/s for 1000 m³/h:
    // 250 mm gives 5.66 m/s, 280 mm 4.51 m/s.
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "280");
    EXPECT_TRUE(CellOf(1, NetworkColumn::Size).computed);
    Run({"net:sizes"});
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "280");
    EXPECT_FALSE(CellOf(1, NetworkColumn::Size).computed);
    Run({"net:[1][size]=100", "net:answer=Нет", "net:sizes"});
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "100");
    Run({"net:answer=Да", "net:sizes"});
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "280");
    EXPECT_EQ(Notices().back(), "ask: Подобрать заново размеры всех участков? | Да");
    Run({"net:undo"});
    EXPECT_EQ(Cell(1, NetworkColumn::Size), "100");
    // Chosen again where nothing changes: it says so instead of «нет рассчитанных участков».
    Run({"net:redo", "net:answer=Да", "net:sizes"});
    EXPECT_EQ(
        Notices().back(),
        "box: Подобрать размеры | Размеры уже подобраны: подбор не изменил ни одного размера");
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
    EXPECT_THROW(Run({"net:saveas=/nonexistent/folder/tree.fsnet"}), EInOutError);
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
    // The caption's unsaved mark belongs to the window, not to the document.
    EXPECT_THAT(text, HasSubstr("Расчёт по участкам — Новый проект"));
    EXPECT_THAT(text, Not(HasSubstr("Новый проект*")));
}

// A note a spreadsheet would run as a formula is exported as text; numbers stay numbers.
TEST_F(NetworkWindow, CsvNotesNeverRunAsFormulas) {
    TypeThreeBranches();
    Run({"net:[1][note]==HYPERLINK(\"http://x\")", "net:[2][note]=@x", "net:[3][note]=-1"});
    Run({"net:export:csv=" + (folder_.Path() / "table.csv").string()});
    const std::string text = folder_.Read("table.csv");
    // The note is followed by the result columns.
    EXPECT_THAT(text, HasSubstr(";\"'=HYPERLINK(\"\"http://x\"\")\";"));
    EXPECT_THAT(text, HasSubstr(";'@x;"));
    EXPECT_THAT(text, HasSubstr(";-1;"));
}

// Text in Windows-1251 pasted into the table is shown with U+FFFD and the user is told
// where the first such cell is.
TEST_F(NetworkWindow, PastedTextInAnotherEncodingIsReported) {
    Run({"net:add", "net:add"});
    const auto file = folder_.Write("cp1251.tsv", "ok\n\xCF\xF0\xE8\xF2\xEE\xEA\n");
    Run({"net:paste[1][note]=" + file.string()});
    EXPECT_EQ(Cell(2, NetworkColumn::Note), "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    ASSERT_FALSE(Notices().empty());
    EXPECT_THAT(Notices().back(), HasSubstr("box: Вставка строк | Вставленный текст не в "
                                            "кодировке UTF-8"));
    EXPECT_THAT(Notices().back(), HasSubstr("первый — в строке 2, столбец «Примечание»"));
    const std::size_t notices = Notices().size();
    Run({"net:paste[1][note]=" + folder_.Write("utf8.tsv", "Приток\n").string()});
    EXPECT_EQ(Notices().size(), notices);
}

// The value after "NAME=" in the form's output, empty when no line has it.
std::string OutputValue(const HeadlessNetworkForm& form, const std::string& name) {
    for (const std::string& line : form.Output()) {
        if (line.starts_with(name + "=")) {
            return line.substr(name.size() + 1);
        }
    }
    return {};
}

// Section 4 (600 m³/h in 200 mm, ΣKMS 1+0.5): the picker starts with that 1.5 as «Прочее»
// and two 90° elbows of R/D 1 join it (ζ 0.21 each: Idelchik's plain bends, A1(90°) = 1 times
// B1(R/D = 1) = 0.21). OK writes the elbows as the section's list and keeps 1+0.5 typed; the
// cell shows the total 1.5 + 2·0.21 = 1.92 with its breakdown.
TEST_F(NetworkWindow, ThePickerWritesTheSectionsListAndTheTypedRemainderAsOneEdit) {
    TypeThreeBranches();
    const double zBefore = std::stod(Cell(4, NetworkColumn::Z));
    Run({"net:picker:open=4"});
    EXPECT_EQ(OutputValue(form_, "net.picker.row[1]"),
              "Прочее | Коэффициент ζ = 1.5 | 1 | 1.5 | 1.5");
    Run({"net:picker:kind=elbow.round", "net:picker:add=2", "net:picker:ok"});
    EXPECT_EQ(OutputValue(form_, "net.picker.sum"), "");
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "1.92");
    EXPECT_EQ(logic().EditText(3, ColumnIndex(NetworkColumn::Kms)), "1+0.5");
    const std::string tip = CellOf(4, NetworkColumn::Kms).tooltip;
    EXPECT_THAT(tip, HasSubstr("Отвод круглый плавный: 2 × 0.21 = 0.42\n"
                               "    Угол поворота δ = 90°; Радиус R/D = 1"));
    EXPECT_THAT(tip, HasSubstr("Прочее (введено в ячейку): 1.5"));
    EXPECT_THAT(tip, HasSubstr("Итого ΣКМС = 1.92"));
    // Z = Pd·ΣKMS on an unchanged Pd.
    EXPECT_NEAR(std::stod(Cell(4, NetworkColumn::Z)) / zBefore, 1.92 / 1.5, 1e-3);

    // The list survives saving and opening: the picker shows the same rows again.
    const auto file = folder_.Path() / "elbows.fsnet";
    Run({"net:saveas=" + file.string()});
    const auto saved = nlohmann::json::parse(folder_.Read("elbows.fsnet"));
    EXPECT_EQ(saved["sections"][3]["fittings"], nlohmann::json::parse(R"([{"code": "elbow.round",
                                        "parameters": {"angle": 90, "rd": 1}, "count": 2}])"));
    EXPECT_EQ(saved["sections"][3]["kms"], "1+0.5");
    HeadlessNetworkForm reopened{FLOWSIZER_DATA_DIR};
    reopened.RunStep("net:open=" + file.string());
    reopened.RunStep("net:picker:open=4");
    EXPECT_EQ(OutputValue(reopened, "net.picker.row[1]"),
              "Отвод круглый плавный | Угол поворота δ = 90°; Радиус R/D = 1 | 2 | 0.21 | 0.42");
    EXPECT_EQ(OutputValue(reopened, "net.picker.row[2]"),
              "Прочее | Коэффициент ζ = 1.5 | 1 | 1.5 | 1.5");
    EXPECT_EQ(reopened.Logic().Cell(3, ColumnIndex(NetworkColumn::Kms)).text, "1.92");

    // Typing into the cell changes the remainder only.
    Run({"net:[4][kms]=0.5"});
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "0.92");

    // One undo takes the picker's whole change back, list and all; redo does it again.
    Run({"net:undo", "net:undo"});
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "1+0.5");
    EXPECT_EQ(CellOf(4, NetworkColumn::Kms).tooltip, "");
    EXPECT_TRUE(logic().Project().project.sections[3].fittings.Empty());
    Run({"net:redo"});
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "1.92");

    // Removing the elbows in the picker empties the list.
    Run({"net:picker:open=4", "net:picker:remove=1", "net:picker:ok"});
    EXPECT_EQ(Cell(4, NetworkColumn::Kms), "1+0.5");
    EXPECT_TRUE(logic().Project().project.sections[3].fittings.Empty());
}

// A rectangle's velocity is its own: a tee on a 400x200 mm branch takes the circle of its
// area, 0.08 m² being a circle of √(4·0.08/π) = 319.15 mm.
TEST_F(NetworkWindow, ARectangularRowGivesTheTeeTheCircleOfItsArea) {
    Run({"net:add", "net:[1][length]=5", "net:[1][size]=400"});
    Run({"net:add", "net:[2][next]=1", "net:[2][flow]=1000", "net:[2][length]=5",
         "net:[2][shape]=п", "net:[2][size]=400x200", "net:picker:open=2",
         "net:picker:kind=tee.supply.branch"});
    EXPECT_NEAR(std::stod(OutputValue(form_, "net.picker.network.db")), 319.15, 0.01);
    EXPECT_EQ(OutputValue(form_, "net.picker.network.qb"), "1000");
    EXPECT_EQ(OutputValue(form_, "net.picker.network.qc"), "1000");
    EXPECT_EQ(OutputValue(form_, "net.picker.network.dc"), "400");
}

// A project whose section 3 (600 m³/h in 200 mm, ΣKMS 0.8) holds a supply tee's branch, its
// combined side left to the 315 mm root; section 3's ΣKMS is `kms3` and its fittings
// `fittings3`.
std::string TeeProjectFile(const std::string& kms3, const std::string& fittings3) {
    return R"({"format": "flowsizer-network", "version": 1, "air": {"t": 20, "p": 990},
 "autosize": {"maxVelocity": 5, "round": "RoundDuct.txt", "rect": "Duct.txt"},
 "sections": [
  {"id": 1, "next": null, "flow": "", "length": "5", "shape": "round", "size": "315",
   "material": 0, "kms": "0.5", "pdop": "0"},
  {"id": 2, "next": 1, "flow": "1000", "length": "10", "shape": "round", "size": "250",
   "material": 0, "kms": "1", "pdop": "0"},
  {"id": 3, "next": 1, "flow": "600", "length": "4", "shape": "round", "size": "200",
   "material": 0, "kms": ")" +
           kms3 + R"(", "pdop": "0", "fittings": )" + fittings3 + "}]}";
}

// Typing a new flow into section 2 changes the root's flow, and the tee on section 3 follows
// it: its Z and ΔP read as if its ζ had been typed. The tee's ζ on section 3's velocity by
// python3-fluids' K_branch_diverging_Crane times (Vc/Vs)²: 2.155620485853069 with the root
// at 1600 m³/h, 2.8056570091454214 at 2000 m³/h.
TEST_F(NetworkWindow, ATeesZetaFollowsTheFlowOfTheSectionDownstream) {
    const auto teeFile = folder_.Write(
        "tee.fsnet",
        TeeProjectFile("0.8",
                       R"([{"code": "tee.supply.branch", "parameters": {"qb": 600, "db": 200}}])"));
    const auto typedAs = [&](const std::string& zeta, const std::string& flow2) {
        HeadlessNetworkForm typed{FLOWSIZER_DATA_DIR};
        const auto file = folder_.Write("typed.fsnet", TeeProjectFile("0.8+" + zeta, "[]"));
        typed.RunStep("net:open=" + file.string());
        typed.RunStep("net:[2][flow]=" + flow2);
        const NetworkWindowLogic& logic = typed.Logic();
        return std::pair{logic.Cell(2, ColumnIndex(NetworkColumn::Z)).text,
                         logic.Cell(2, ColumnIndex(NetworkColumn::DP)).text};
    };
    Run({"net:open=" + teeFile.string()});
    ASSERT_TRUE(Notices().empty()) << Notices().front();
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(std::pair(Cell(3, NetworkColumn::Z), Cell(3, NetworkColumn::DP)),
              typedAs("2.155620485853069", "1000"));
    const std::string zBefore = Cell(3, NetworkColumn::Z);
    Run({"net:[2][flow]=1400"});
    EXPECT_EQ(std::pair(Cell(3, NetworkColumn::Z), Cell(3, NetworkColumn::DP)),
              typedAs("2.8056570091454214", "1400"));
    Run({"net:undo"});
    EXPECT_EQ(Cell(3, NetworkColumn::Z), zBefore);
}

// A tee chosen in the picker leaves its flows and diameters to the network: the combined
// side from the root where the flows meet (1000 + 600 m³/h in 315 mm), the branch from its
// own section (600 m³/h in 200 mm), and its ζ follows every later change. ζ on section 3's
// velocity by python3-fluids, K_branch_diverging_Crane(D_run, D_branch, Q_run, Q_branch, 90)
// times (Vc/Vb)²: 2.1556204858530683 as it stands, 2.8056570091454196 with section 2 at
// 1400 m³/h, 4.708342307483935 when section 3 is then 250 mm. The cell adds the typed 0.8.
TEST_F(NetworkWindow, ATeeFromThePickerTakesItsFlowsWhereTheyMeetAndFollowsThem) {
    const auto teeFile = folder_.Write("tee.fsnet", TeeProjectFile("0.8", "[]"));
    Run({"net:open=" + teeFile.string(), "net:picker:open=3", "net:picker:kind=tee.supply.branch"});
    EXPECT_EQ(OutputValue(form_, "net.picker.network.qc"), "1600");
    EXPECT_EQ(OutputValue(form_, "net.picker.network.dc"), "315");
    EXPECT_EQ(OutputValue(form_, "net.picker.network.qb"), "600");
    EXPECT_EQ(OutputValue(form_, "net.picker.network.db"), "200");
    EXPECT_EQ(OutputValue(form_, "net.picker.parameter.qc"), "");
    EXPECT_NEAR(std::stod(OutputValue(form_, "net.picker.zetaSection")), 2.1556204858530683, 1e-12);
    // A typed branch flow the network contradicts is not used, and the picker says so.
    Run({"net:picker:qb=500"});
    EXPECT_THAT(OutputValue(form_, "net.picker.warning"), HasSubstr("взято по сети"));
    EXPECT_NEAR(std::stod(OutputValue(form_, "net.picker.zetaSection")), 2.1556204858530683, 1e-12);
    Run({"net:picker:clear=qb", "net:picker:add", "net:picker:ok"});
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Cell(3, NetworkColumn::Kms), "2.956");
    EXPECT_THAT(CellOf(3, NetworkColumn::Kms).tooltip,
                HasSubstr("Тройник на притоке: ответвление: ζ = 2.156\n"
                          "    Общий расход qc = 1600 м³/ч; Расход ответвления qb = 600 м³/ч\n"
                          "    Общий диаметр dc = 315 мм; Диаметр ответвления db = 200 мм\n"
                          "    Угол ответвления = 90°"));

    Run({"net:[2][flow]=1400"});
    EXPECT_EQ(Cell(3, NetworkColumn::Kms), "3.606");
    EXPECT_THAT(CellOf(3, NetworkColumn::Kms).tooltip, HasSubstr("qc = 2000 м³/ч"));
    Run({"net:[3][size]=250"});
    EXPECT_EQ(Cell(3, NetworkColumn::Kms), "5.508");
    Run({"net:undo", "net:undo"});
    EXPECT_EQ(Cell(3, NetworkColumn::Kms), "2.956");

    // The file keeps the tee without the flows and diameters the network gives.
    Run({"net:save"});
    const auto saved = nlohmann::json::parse(folder_.Read("tee.fsnet"));
    EXPECT_EQ(saved["sections"][2]["fittings"],
              nlohmann::json::parse(R"([{"code": "tee.supply.branch",
                                        "parameters": {"angle": 90}}])"));
}

// The drop-downs of a row offer the values the project file accepts, each saved as the
// file spells it, and the sizes of the catalogue of the row's shape after «авто».
TEST_F(NetworkWindow, CellChoicesAreTheValuesTheFileAccepts) {
    Run({"net:add", "net:[1][flow]=1000", "net:[1][length]=5"});
    const int shape = ColumnIndex(NetworkColumn::Shape);
    const int material = ColumnIndex(NetworkColumn::Material);
    const int size = ColumnIndex(NetworkColumn::Size);
    EXPECT_EQ(logic().CellChoices(0, shape),
              (std::vector<std::string>{"круглый", "прямоугольный"}));
    const std::vector<std::string> materials = logic().CellChoices(0, material);
    ASSERT_EQ(materials.size(), 5U);
    EXPECT_EQ(materials.front(), "Стальной");
    EXPECT_TRUE(logic().CellChoices(0, ColumnIndex(NetworkColumn::Flow)).empty());

    // data/RoundDuct.txt begins 0.1, 0.125 m and holds 26 sizes; data/Duct.txt begins
    // 0.1 x 0.15 m and holds 68.
    std::vector<std::string> sizes = logic().CellChoices(0, size);
    ASSERT_EQ(sizes.size(), 27U);
    EXPECT_EQ(sizes[0], "авто");
    EXPECT_EQ(sizes[1], "100");
    EXPECT_EQ(sizes[2], "125");
    Run({"net:[1][shape]=прямоугольный"});
    sizes = logic().CellChoices(0, size);
    ASSERT_EQ(sizes.size(), 69U);
    EXPECT_EQ(sizes[1], "100x150");
    // Brick and slag-concrete channels offer data/BrickDuct.txt: 0.14 x 0.14 m, 0.14 x 0.27 m …
    for (const char* masonry : {"Кирпичный", "Шлакобетонный"}) {
        Run({std::string("net:[1][material]=") + masonry});
        const std::vector<std::string> bricks = logic().CellChoices(0, size);
        ASSERT_GT(bricks.size(), 2U);
        EXPECT_EQ(bricks[1], "140x140") << masonry;
        EXPECT_EQ(bricks[2], "140x270") << masonry;
    }

    for (std::size_t m = 0; m < materials.size(); ++m) {
        Run({"net:[1][material]=" + materials[m], "net:[1][size]=" + sizes[1]});
        EXPECT_EQ(Status(), "") << materials[m];
        const auto file = folder_.Path() / "choices.fsnet";
        Run({"net:saveas=" + file.string()});
        const std::string saved = folder_.Read("choices.fsnet");
        EXPECT_THAT(saved, HasSubstr("\"material\": " + std::to_string(m))) << saved;
        EXPECT_THAT(saved, HasSubstr("\"shape\": \"rect\""));
    }
    Run({"net:[1][size]=" + sizes[0]});
    EXPECT_EQ(logic().EditText(0, size), "авто");
}

// The recent files live in the [NetworkWindow] section, newest first, eight at most; a
// file gone from the disk is taken off the list with a message.
TEST_F(NetworkWindow, RecentFilesAreKeptInTheSettingsAndAMissingOneIsRemoved) {
    const auto settings = folder_.Write("settings.ini", "[Main]\nKey=1\n");
    HeadlessNetworkForm form(FLOWSIZER_DATA_DIR, settings);
    form.RunStep("net:add");
    for (int i = 1; i <= 9; ++i) {
        form.RunStep("net:saveas=" + (folder_.Path() / (std::to_string(i) + ".fsnet")).string());
    }
    auto recent = form.Logic().RecentFiles();
    ASSERT_EQ(recent.size(), 8U);
    EXPECT_EQ(recent.front().filename(), "9.fsnet");
    EXPECT_EQ(recent.back().filename(), "2.fsnet");
    EXPECT_THAT(folder_.Read("settings.ini"), ::testing::StartsWith("[Main]\nKey=1\n"));

    // Opening one brings it to the front, once; another window sees the same list.
    form.RunStep("net:recent=3");
    EXPECT_EQ(form.Controls().Text(NetCtl::NetworkForm), "Расчёт по участкам — 7.fsnet");
    HeadlessNetworkForm other(FLOWSIZER_DATA_DIR, settings);
    recent = other.Logic().RecentFiles();
    ASSERT_EQ(recent.size(), 8U);
    EXPECT_EQ(recent[0].filename(), "7.fsnet");
    EXPECT_EQ(recent[1].filename(), "9.fsnet");

    std::filesystem::remove(folder_.Path() / "9.fsnet");
    other.RunStep("net:recent=2");
    EXPECT_THAT(other.Controls().Notices().back(),
                HasSubstr("9.fsnet» не найден; он убран из списка недавних."));
    EXPECT_EQ(other.Controls().Text(NetCtl::NetworkForm), "Расчёт по участкам — Новый проект");
    recent = form.Logic().RecentFiles();
    ASSERT_EQ(recent.size(), 7U);
    EXPECT_EQ(recent[1].filename(), "8.fsnet");
}

// A project's name may hold line breaks and end in a blank: the list keeps it whole, and
// it adds no settings of the main window.
TEST_F(NetworkWindow, RecentFileNamesCannotAddSettings) {
    const auto settings = folder_.Write("settings.ini", "[main]\nt=20\n");
    HeadlessNetworkForm form(FLOWSIZER_DATA_DIR, settings);
    form.RunStep("net:add");
    const auto injecting = folder_.Path() / "p\n[main]\nt=-300\nPBar=1\nx.fsnet";
    const auto blank = folder_.Path() / "b.fsnet ";
    form.RunStep("net:saveas=" + injecting.string());
    form.RunStep("net:saveas=" + blank.string());
    const IniFile ini(settings);
    EXPECT_EQ(ini.ReadString("main", "t"), "20");
    EXPECT_EQ(ini.ReadString("main", "PBar"), std::nullopt);
    const auto recent = HeadlessNetworkForm(FLOWSIZER_DATA_DIR, settings).Logic().RecentFiles();
    ASSERT_EQ(recent.size(), 2U);
    EXPECT_EQ(recent[0], blank);
    EXPECT_EQ(recent[1], injecting);
}

// The flat text of a note, to compare two notes whole.
std::vector<std::string> NoteLines(const NoteDocument& note) {
    std::vector<std::string> lines = {note.title, note.subtitle, note.date};
    for (const NoteBlock& block : note.blocks) {
        lines.push_back(block.text + "|" + block.table.title);
        for (const auto& row : block.table.rows) {
            std::string joined;
            for (const std::string& cell : row) {
                joined += cell + "|";
            }
            lines.push_back(joined);
        }
    }
    return lines;
}

// The window's note, taken before the edit is saved, is the note the command line prints
// from the file saved afterwards.
TEST_F(NetworkWindow, TheNoteIsTheCommandLinesNoteOfTheTableAsItStands) {
    TypeThreeBranches();
    const auto file = folder_.Path() / "fork.fsnet";
    Run({"net:saveas=" + file.string(), "net:[3][flow]=900"});
    const auto note = form_.Logic().Note("16.12.2026");
    ASSERT_TRUE(note.has_value());
    Run({"net:save"});

    const NetworkProject project = LoadNetworkProject(file);
    NetworkCatalogues catalogues;
    catalogues.round = ReadCatalogue(CataloguePath(FLOWSIZER_DATA_DIR, "RoundDuct.txt"), 1);
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
    const NoteDocument printed = NetworkNote(project, result, "fork", "16.12.2026");
    EXPECT_EQ(NoteLines(*note), NoteLines(printed));
    EXPECT_THAT(NoteLines(*note), ::testing::Contains(HasSubstr("900")));
}

TEST_F(NetworkWindow, ANoteOfAnUncalculatedNetworkOrAnUnwritablePlaceSaysWhy) {
    TypeThreeBranches();
    int written = 0;
    const auto writer = [&written](const NoteDocument&, const std::filesystem::path& file) {
        if (file.parent_path() == "/nonexistent") {
            throw EInOutError("Файл " + file.string() + " не записан: нет папки", 2);
        }
        ++written;
    };
    EXPECT_TRUE(form_.Logic().ExportNote(folder_.Path() / "note.pdf", writer));
    EXPECT_FALSE(form_.Logic().ExportNote("/nonexistent/note.pdf", writer));
    EXPECT_EQ(Notices().back(), "error: Файл /nonexistent/note.pdf не записан: нет папки");
    Run({"net:[3][flow]=80*"});
    EXPECT_FALSE(form_.Logic().ExportNote(folder_.Path() / "note.pdf", writer));
    EXPECT_THAT(Notices().back(), HasSubstr("error: Расчётная записка не составлена. "));
    Run({"net:[3][flow]=800", "net:[3][shape]=овал"});
    EXPECT_FALSE(form_.Logic().ExportNote(folder_.Path() / "note.pdf", writer));
    EXPECT_THAT(Notices().back(), HasSubstr("Строка 3: форма «овал»"));
    EXPECT_EQ(written, 1);
}

// No save or export replaces a file the window reads: the open project (but for saving it),
// the settings, a catalogue, by any name or link.
TEST_F(NetworkWindow, SavesAndExportsNeverReplaceAFileTheWindowReads) {
    TempFolder data;
    for (const char* name : {"RoundDuct.txt", "Duct.txt", "BrickDuct.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(FLOWSIZER_DATA_DIR) / name,
                                   data.Path() / name);
    }
    const auto settings = folder_.Write("settings.ini", "[main]\nt=20\n");
    std::filesystem::create_symlink(data.Path() / "Duct.txt", folder_.Path() / "rect-link.txt");
    HeadlessNetworkForm form(data.Path(), settings);
    form.RunStep("net:add");
    const auto project = folder_.Path() / "tree.fsnet";
    form.RunStep("net:saveas=" + project.string());
    const std::string saved = folder_.Read("tree.fsnet");
    const std::string round = data.Read("RoundDuct.txt");
    const std::string rect = data.Read("Duct.txt");
    int written = 0;
    const auto writer = [&written](const NoteDocument&, const std::filesystem::path&) {
        ++written;
    };
    const auto refused = [&](const std::filesystem::path& file) {
        const auto& notices = form.Controls().Notices();
        return !notices.empty() &&
               notices.back().starts_with("error: Не удалось записать файл «" + file.string() +
                                          "»: это входной файл");
    };

    form.RunStep("net:[1][note]=changed");
    EXPECT_FALSE(form.Logic().ExportNote(project, writer));
    EXPECT_TRUE(refused(project));
    EXPECT_THROW(form.Logic().ExportCsv(folder_.Path() / "." / "tree.fsnet"), EInOutError);
    for (const auto& file :
         {settings, data.Path() / "RoundDuct.txt", folder_.Path() / "rect-link.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(form.Logic().ExportCsv(file), EInOutError);
        EXPECT_THROW(form.RunStep("net:saveas=" + file.string()), EInOutError);
        EXPECT_TRUE(refused(file));
    }
    EXPECT_EQ(written, 0);
    EXPECT_EQ(folder_.Read("tree.fsnet"), saved);
    EXPECT_EQ(data.Read("RoundDuct.txt"), round);
    EXPECT_EQ(data.Read("Duct.txt"), rect);
    EXPECT_THAT(folder_.Read("settings.ini"), ::testing::StartsWith("[main]\nt=20\n"));
    EXPECT_EQ(form.Controls().Text(NetCtl::NetworkForm), "Расчёт по участкам — tree.fsnet*");
    // Saving the project over itself is what saving is.
    form.RunStep("net:save");
    EXPECT_THAT(folder_.Read("tree.fsnet"), HasSubstr("changed"));
}

TEST_F(NetworkWindow, MalformedStepsAreRefused) {
    for (const std::string step :
         {"net:bogus", "net:[1][flow]=1", "net:[x][flow]=1", "net:add=1", "net:move=1",
          "net:answer=Может быть", "net:picker:open=1", "net:picker:open", "net:picker:ok",
          "net:recent=0", "net:export:pdf=x.pdf"}) {
        EXPECT_THROW(form_.RunStep(step), StepError) << step;
    }
    Run({"net:add"});
    EXPECT_THROW(form_.RunStep("net:[1][bogus]=1"), StepError);
    EXPECT_THROW(form_.RunStep("net:[1][V]=1"), StepError);
}

// A file to paste that cannot be read (none, a folder) is named in the error.
TEST_F(NetworkWindow, AFileToPasteThatCannotBeReadIsNamed) {
    Run({"net:add"});
    for (const auto& file : {folder_.Path() / "none.tsv", folder_.Path()}) {
        try {
            form_.RunStep("net:paste[1][id]=" + file.string());
            ADD_FAILURE() << file;
        } catch (const EInOutError& error) {
            EXPECT_TRUE(error.Message().starts_with(file.string() + ": ")) << error.Message();
        }
    }
}

} // namespace
} // namespace flowsizer
