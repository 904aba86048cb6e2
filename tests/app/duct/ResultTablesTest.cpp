// The window's results as copied and exported text: every cell read back in its place,
// a selection under its captions, and exports that never damage an existing file.
#include "FormFixture.h"

#include "app/duct/ResultTables.h"
#include "app/duct/ResultsCsv.h"
#include "platform/Errors.h"
#include "report/TableText.h"
#include "support/OrdinaryUser.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// Splits tab-separated text into rows of cells.
Lines ReadTabSeparated(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
             start = tab + 1) {
            cells.push_back(line.substr(start, tab - start));
        }
        cells.push_back(line.substr(start));
        lines.push_back(std::move(cells));
    }
    return lines;
}

class ResultTablesTest : public FormFixture {};

// Rows 1 to 10 of both columns of the worked run (velocity, losses, masses, areas).
const Lines kWorkedGrid = {
    {"Результаты расчета"},
    {"Параметр", "Прямоугольный", "Круглый"},
    {"V,[м/с]", "4.63", "5.66"},
    {"R,[Па/м]", "1.11", "1.518"},
    {"De,[м]", "0.24", "0.25"},
    {"Pd,[Па]", "12.619", "18.85"},
    {"P,[Па]", "23.675", "34.033"},
    {"m,[кг]", "79.316", "62.046"},
    {"Площадь покрыт.,[м2]", "0", "0"},
    {"Об'ем покрытия,[м3]", "0", "0"},
    {"Площадь окраски,[м2]", "10.08", "7.917"},
    {"Площадь живого сеч-я,[м2]", "0.06", "0.049"},
};

TEST_F(ResultTablesTest, WholeGridWhenNothingIsSelected) {
    StartWorkedRun();
    EXPECT_EQ(ReadTabSeparated(TabSeparatedText({ResultsGridTable(Controls())})), kWorkedGrid);
}

TEST_F(ResultTablesTest, SelectedCellsUnderTheirCaptions) {
    StartWorkedRun();
    struct Case {
        const char* what;
        GridCells selected;
        Lines expected;
    };
    const Case cases[] = {
        {"one cell",
         {{1, 2}},
         {{"Результаты расчета"}, {"Параметр", "Круглый"}, {"V,[м/с]", "5.66"}}},
        {"two rows of one column",
         {{5, 1}, {1, 1}},
         {{"Результаты расчета"},
          {"Параметр", "Прямоугольный"},
          {"V,[м/с]", "4.63"},
          {"P,[Па]", "23.675"}}},
        // A block that is not a rectangle leaves the unselected cells of its rows empty.
        {"a diagonal",
         {{2, 1}, {3, 2}},
         {{"Результаты расчета"},
          {"Параметр", "Прямоугольный", "Круглый"},
          {"R,[Па/м]", "1.11", ""},
          {"De,[м]", "", "0.25"}}},
        // The fixed captions themselves are no selection: the whole grid.
        {"only captions", {{0, 1}, {2, 0}}, kWorkedGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadTabSeparated(TabSeparatedText({ResultsGridTable(Controls(), c.selected)})),
                  c.expected);
    }
}

TEST_F(ResultTablesTest, CellsKeepTheUsersDecimalComma) {
    WriteFile("settings.ini", "[main]\nmm=0\n");
    SetUserDecimalSeparator(',');
    Start();
    Form().Edit("LLe", "10");
    Form().Edit("KMSLe", "1");
    Form().Edit("DuctCb", "0,2x0,3");
    Form().Edit("DEdit", "0,25");
    Form().Edit("Qedit", "1000");
    const Lines lines = ReadTabSeparated(TabSeparatedText({ResultsGridTable(Controls())}));
    EXPECT_EQ(lines.at(2), (std::vector<std::string>{"V,[м/с]", "4,63", "5,66"}));
    EXPECT_EQ(lines.at(6), (std::vector<std::string>{"P,[Па]", "23,675", "34,033"}));
}

// The heater of the worked run at 20 °C inside and −38.5 °C outside, 95/70 °C water.
TEST_F(ResultTablesTest, HeaterAndSupplyAirFieldsAsTheWindowShowsThem) {
    StartWorkedRun();
    Form().Edit("TeploEdit", "1000");
    Form().Edit("tUdEdit", "20");
    Form().Edit("PhiEdit", "50");
    Form().Edit("OutTEdit", "15");
    Form().Edit("OutPhiEdit", "60");
    Form().Edit("PBarEdit", "990");
    Form().Select("kindOfTeploRg", 0);
    Form().Click("RaschetVozduhaBtn");

    const Lines lines = ReadTabSeparated(TabSeparatedText(ResultTables(Controls())));
    const auto find = [&](const std::string& caption) {
        for (const auto& line : lines) {
            if (line.front() == caption) {
                return line;
            }
        }
        return std::vector<std::string>{};
    };
    const std::vector<std::vector<std::string>> expected = {
        {"V,[м/с]", "4.63", "5.66"},
        {"Температура воды, гор.,[°C]", "95"},
        {"Температура воды, обр.,[°C]", "70"},
        {"Расход теплоты,[Вт]", Text("RashodteplotiLe")},
        {"Ду,[мм]", Text("DtrubiCb")},
        {"Скорость воды,[м/с]", Text("VVodiLe")},
        {"Ассимиляция", "Избыточной теплоты"},
        {"Вид теплоты", "Явная"},
        {"Избыточная теплота,[Вт]", "1000"},
        // Q · 3.6 / (Δt · 1.2) = 1000 · 3.6 / (5 · 1.2)
        {"Расход приточного воздуха,[м3/ч]", "600"},
    };
    for (const auto& line : expected) {
        EXPECT_EQ(find(line.front()), line);
    }
    EXPECT_FALSE(Text("RashodteplotiLe").empty());
}

TEST_F(ResultTablesTest, CsvExportStepWritesEveryTable) {
    StartWorkedRun();
    Form().RunStep("export:csv=" + (folder_ / "results.csv").string());
    const std::string csv = ReadFile("results.csv");
    EXPECT_EQ(csv, CsvText(ResultTables(Controls())));
    EXPECT_NE(csv.find("V,[м/с];4.63;5.66\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Узел обвязки\r\n"), std::string::npos);
    EXPECT_NE(csv.find("Расчет приточного воздуха\r\n"), std::string::npos);
}

TEST_F(ResultTablesTest, ExportToAPlaceThatCannotBeWrittenSaysWhereAndKeepsWhatIsThere) {
    StartWorkedRun();
    std::filesystem::create_directory(folder_ / "taken");
    WriteFile("taken/kept.txt", "old");
    const std::filesystem::path targets[] = {folder_ / "missing" / "results.csv",
                                             folder_ / "taken"};
    for (const auto& target : targets) {
        SCOPED_TRACE(target.string());
        try {
            ExportResultsCsv(Controls(), target);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& error) {
            EXPECT_NE(error.Message().find(target.string()), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(ReadFile("taken/kept.txt"), "old");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
    }
}

// An earlier export the user made read-only, in a folder they may write: a replacement by
// renaming would pass the folder's rights, yet the export refuses, names the file, and the
// file keeps every byte with nothing left beside it.
TEST_F(ResultTablesTest, AnExistingFileThatMayNotBeWrittenKeepsItsContent) {
    namespace fs = std::filesystem;
    StartWorkedRun();
    const fs::path target = folder_ / "results.csv";
    WriteFile("results.csv", "the export of yesterday");
    fs::permissions(target, fs::perms::owner_read | fs::perms::others_read);
    const auto names = [&] {
        std::set<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            found.insert(entry.path());
        }
        return found;
    };
    const auto before = names();
    fs::permissions(folder_, fs::perms::all);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        try {
            ExportResultsCsv(Controls(), target);
            return false;
        } catch (const EInOutError& error) {
            return error.Message().find(target.string()) != std::string::npos;
        }
    }));
    EXPECT_EQ(ReadFile("results.csv"), "the export of yesterday");
    EXPECT_EQ(names(), before);
}

TEST_F(ResultTablesTest, ExportStepWithoutAFileIsMalformed) {
    Start();
    EXPECT_THROW(Form().RunStep("export:csv="), StepError);
}

} // namespace
} // namespace flowsizer
