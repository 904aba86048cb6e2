// The catalogue editor through the headless window: loading, sorting, adding, deleting,
// saving, and saves that leave the old catalogue whole when they fail.
#include "FormFixture.h"

#include "catalog/CatalogueFile.h"
#include "platform/NumberText.h"

#include <cerrno>
#include <csignal>
#include <random>
#include <set>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace flowsizer {
namespace {

constexpr const char* kGrid = "DuctSizesSg";
constexpr int kRectangular = 0;
constexpr int kBrick = 1;
constexpr int kRound = 2;
constexpr int kMetres = 0;

using Lines = std::vector<std::string>;

const std::set<std::string> kCatalogueNames = {"BrickDuct.txt", "Duct.txt", "RoundDuct.txt"};

class CatalogueEditorTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        WriteFile("Duct.txt", "0.1 0.15\r\n0.2 0.25\r\n");
        WriteFile("BrickDuct.txt", "0.14 0.14\r\n");
        WriteFile("RoundDuct.txt", "0.2\r\n");
    }

    // Starts the window, in millimetres as by default, and loads a catalogue into the editor.
    HeadlessForm& StartWith(int catalogue) {
        Start().Select("DuctSelectionRg", catalogue);
        return Form();
    }

    // Every data row of the editor grid as "№|a(D)|b|F".
    Lines Rows() {
        Lines rows;
        for (int row = 1; row < Controls().RowCount(kGrid); ++row) {
            std::string line;
            for (int column = 0; column < 4; ++column) {
                line += (column == 0 ? "" : "|") + Controls().Cell(kGrid, row, column);
            }
            rows.push_back(line);
        }
        return rows;
    }

    const Lines& Notices() { return Controls().Notices(); }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(CatalogueEditorTest, LoadingShowsEachSizeInTheDisplayUnitWithItsArea) {
    struct Case {
        const char* what;
        int catalogue;
        int unit;
        char separator;
        Lines rows;
    };
    const std::vector<Case> cases = {
        {"rectangular in millimetres", kRectangular, 1, '.', {"1|100|150|0.015", "2|200|250|0.05"}},
        {"rectangular in metres",
         kRectangular,
         kMetres,
         '.',
         {"1|0.1|0.15|0.015", "2|0.2|0.25|0.05"}},
        {"decimal comma", kRectangular, 1, ',', {"1|100|150|0,015", "2|200|250|0,05"}},
        {"brick channels, area rounded to 3 decimals", kBrick, 1, '.', {"1|140|140|0.02"}},
        {"round: no b, area of the circle", kRound, 1, '.', {"1|200||0.031"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUserDecimalSeparator(c.separator);
        Start().Select("m_mmRg", c.unit);
        Form().Select("DuctSelectionRg", c.catalogue);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Notices(), Lines{});
    }
}

TEST_F(CatalogueEditorTest, LoadingReplacesEveryRowOfThePreviousCatalogue) {
    WriteFile("Duct.txt", "0.1 0.15\r\n0.2 0.25\r\n0.3 0.3\r\n");
    StartWith(kRectangular).Select("DuctSelectionRg", kRound);
    EXPECT_EQ(Rows(), Lines{"1|200||0.031"});
    EXPECT_EQ(Form().Controls().Cell(kGrid, 0, 1), "a(D)");
}

TEST_F(CatalogueEditorTest, ACatalogueThatCannotBeReadLeavesTheGridAsItWas) {
    struct Case {
        const char* what;
        const char* brickFile; // nullptr: no such file
        const char* notice;
    };
    const std::vector<Case> cases = {
        {"missing file", nullptr, "box: Flowsizer 2.5 | The specified file was not found."},
        {"decimal comma in the file", "0,1 0,15\r\n",
         "box: Flowsizer 2.5 | Invalid numeric input."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        std::filesystem::remove(folder_ / "BrickDuct.txt");
        if (c.brickFile != nullptr) {
            WriteFile("BrickDuct.txt", c.brickFile);
        }
        Form().Select("DuctSelectionRg", kRectangular);
        Form().Select("DuctSelectionRg", kBrick);
        EXPECT_EQ(Notices(), Lines{c.notice});
        EXPECT_EQ(Rows(), (Lines{"1|100|150|0.015", "2|200|250|0.05"}));
    }
}

TEST_F(CatalogueEditorTest, SortingOrdersByAreaAndTakesTheEarliestOfEqualAreasFirst) {
    struct Case {
        const char* what;
        const char* file;
        Lines rows;
    };
    const std::vector<Case> cases = {
        {"0.05, 0.015, 0.05",
         "0.2 0.25\r\n0.1 0.15\r\n0.25 0.2\r\n",
         {"1|100|150|0.015", "2|200|250|0.05", "3|250|200|0.05"}},
        // The exchange that brings 0.015 forward sends the first 0.05 behind the second.
        {"0.05, 0.05, 0.015",
         "0.2 0.25\r\n0.25 0.2\r\n0.1 0.15\r\n",
         {"1|100|150|0.015", "2|250|200|0.05", "3|200|250|0.05"}},
        {"already in order", "0.1 0.15\r\n0.2 0.25\r\n", {"1|100|150|0.015", "2|200|250|0.05"}},
        {"no rows", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("Duct.txt", c.file);
        StartWith(kRectangular).Click("SortBtn");
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Notices(), Lines{});
    }
}

// The sort as the editor did it: areas converted on every comparison, one exchange of all
// four columns per position, then the position's number.
Lines SortedAsBefore(Lines rows) {
    const auto areaOf = [](const std::string& line) {
        return ReadNumber(line.substr(line.rfind('|') + 1));
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::size_t smallest = r;
        for (std::size_t k = r; k < rows.size(); ++k) {
            if (areaOf(rows[k]) < areaOf(rows[smallest])) {
                smallest = k;
            }
        }
        std::swap(rows[r], rows[smallest]);
        rows[r] = std::to_string(r + 1) + rows[r].substr(rows[r].find('|'));
    }
    return rows;
}

TEST_F(CatalogueEditorTest, SortingKeepsTheOrderOfTheFormerSortOnRandomGridsWithManyTies) {
    // Sides whose areas tie: 0.05 = 0.2 x 0.25 = 0.25 x 0.2 = 0.1 x 0.5, 0.04 = 0.2 x 0.2 ...
    const std::vector<std::string> sizes = {"0.2 0.25", "0.25 0.2", "0.1 0.5",  "0.5 0.1",
                                            "0.2 0.2",  "0.1 0.4",  "0.4 0.1",  "0.1 0.15",
                                            "0.15 0.1", "0.3 0.3",  "0.05 0.3", "0.3 0.05"};
    for (const int rows : {2, 9, 60, 250}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << rows << " rows, seed " << seed);
            std::mt19937 random(seed);
            std::uniform_int_distribution<std::size_t> pick(0, sizes.size() - 1);
            std::string file;
            for (int row = 0; row < rows; ++row) {
                file += sizes[pick(random)] + "\r\n";
            }
            WriteFile("Duct.txt", file);
            StartWith(kRectangular);
            // Numbers that adding and deleting left out of step.
            Form().SetCurrentRow(kGrid, 1);
            Form().Click("AddBtn");
            Form().EditCell(kGrid, 1, 3, "0.0225");
            const Lines expected = SortedAsBefore(Rows());
            Form().Click("SortBtn");
            EXPECT_EQ(Rows(), expected);
            EXPECT_EQ(Notices(), Lines{});
        }
    }
}

TEST_F(CatalogueEditorTest, OfSeveralAreasThatAreNoNumbersTheSortNamesTheFirstInTheGrid) {
    WriteFile("Duct.txt", "0.3 0.3\r\n0.2 0.25\r\n0.1 0.15\r\n");
    StartWith(kRectangular).EditCell(kGrid, 3, 3, "x");
    Form().EditCell(kGrid, 2, 3, "y");
    Form().Click("SortBtn");
    EXPECT_EQ(Notices(), Lines{"box: Flowsizer 2.5 | 'y' is not a valid floating point value."});
    EXPECT_EQ(Rows(), (Lines{"1|300|300|0.09", "2|200|250|y", "3|100|150|x"}));
}

TEST_F(CatalogueEditorTest, SortingRenumbersRowsWhoseNumbersWereLeftByAddingAndDeleting) {
    WriteFile("Duct.txt", "0.2 0.25\r\n0.1 0.15\r\n0.3 0.3\r\n");
    StartWith(kRectangular).SetCurrentRow(kGrid, 1);
    Form().Click("DeleteBtn");
    Form().Click("SortBtn");
    EXPECT_EQ(Rows(), (Lines{"1|100|150|0.015", "2|300|300|0.09"}));
}

TEST_F(CatalogueEditorTest, AnAreaThatIsNoNumberStopsTheSortWithTheRowsInPlace) {
    struct Case {
        const char* what;
        const char* area;
        const char* notice;
    };
    const std::vector<Case> cases = {
        {"letters", "abc", "box: Flowsizer 2.5 | 'abc' is not a valid floating point value."},
        {"a blank", " ", "box: Flowsizer 2.5 | ' ' is not a valid floating point value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("Duct.txt", "0.2 0.25\r\n0.1 0.15\r\n0.3 0.3\r\n");
        StartWith(kRectangular).EditCell(kGrid, 3, 3, c.area);
        Form().Click("SortBtn");
        EXPECT_EQ(Notices(), Lines{c.notice});
        EXPECT_EQ(Rows(),
                  (Lines{"1|200|250|0.05", "2|100|150|0.015", std::string("3|300|300|") + c.area}));
    }
}

TEST_F(CatalogueEditorTest, AddingAndDeletingKeepTheOldNumbersOfTheRows) {
    WriteFile("Duct.txt", "0.1 0.15\r\n0.2 0.25\r\n0.3 0.3\r\n");
    StartWith(kRectangular).SetCurrentRow(kGrid, 2);
    Form().Click("AddBtn");
    EXPECT_EQ(Rows(), (Lines{"1|100|150|0.015", " | | | ", "2|200|250|0.05", "3|300|300|0.09"}));

    Form().SetCurrentRow(kGrid, 1);
    Form().Click("DeleteBtn");
    EXPECT_EQ(Rows(), (Lines{" | | | ", "2|200|250|0.05", "3|300|300|0.09"}));
    EXPECT_EQ(Notices(), Lines{});
}

TEST_F(CatalogueEditorTest, TheCaptionRowIsNeitherDeletedNorPushedDown) {
    StartWith(kRectangular).SetCurrentRow(kGrid, 0);
    Form().Click("DeleteBtn");
    EXPECT_EQ(Notices(), Lines{"beep"});
    EXPECT_EQ(Rows(), (Lines{"1|100|150|0.015", "2|200|250|0.05"}));

    // An empty catalogue leaves the caption row alone; a new row goes below it.
    WriteFile("RoundDuct.txt", "");
    Form().Select("DuctSelectionRg", kRound);
    Form().Click("DeleteBtn");
    Form().Click("AddBtn");
    EXPECT_EQ(Notices(), (Lines{"beep", "beep"}));
    EXPECT_EQ(Form().Controls().Cell(kGrid, 0, 1), "a(D)");
    EXPECT_EQ(Rows(), Lines{" | | | "});
}

TEST_F(CatalogueEditorTest, SavingWritesTheGridInMetresRoundedToWholeMillimetres) {
    struct Case {
        const char* what;
        int catalogue;
        int unitAtSaving;
        const char* file;
        const char* saved;
    };
    const std::vector<Case> cases = {
        {"round, 200 in millimetres", kRound, 1, "RoundDuct.txt", " 2.00000000000000E-0001\r\n"},
        {"loaded in millimetres, saved in metres", kRound, kMetres, "RoundDuct.txt",
         " 2.00000000000000E+0002\r\n"},
        {"two numbers a line", kBrick, 1, "BrickDuct.txt",
         " 1.40000000000000E-0001 1.40000000000000E-0001\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.catalogue).Select("m_mmRg", c.unitAtSaving);
        Form().Click("SaveBtn");
        EXPECT_EQ(Notices(), Lines{});
        EXPECT_EQ(ReadFile(c.file), c.saved);
    }
}

TEST_F(CatalogueEditorTest, ASavedCatalogueReadsBackAsTheGridShowsIt) {
    SetUserDecimalSeparator(',');
    StartWith(kRectangular).EditCell(kGrid, 1, 1, "120,4");
    Form().EditCell(kGrid, 2, 2, "1,25E3");
    Form().Click("AddBtn");
    Form().EditCell(kGrid, 2, 1, "300");
    Form().EditCell(kGrid, 2, 2, "400");
    const auto sizeList = Form().Controls().Items("DuctCb");

    Form().Click("SaveBtn");
    EXPECT_EQ(Notices(), Lines{});
    EXPECT_EQ(ReadCatalogue(folder_ / "Duct.txt", 2),
              (std::vector<CatalogueEntry>{{0.12, 0.15}, {0.3, 0.4}, {0.2, 1.25}}));
    // The grid is not reloaded, and the size lists keep the sizes they were built with.
    EXPECT_EQ(Rows(), (Lines{"1|120,4|150|0,015", " |300|400| ", "2|200|1,25E3|0,05"}));
    EXPECT_EQ(Form().Controls().Items("DuctCb"), sizeList);
}

TEST_F(CatalogueEditorTest, TheSizeSelectionUsesASavedCatalogueAtOnceButTheSizeListStaysAsBuilt) {
    WriteFile("RoundDuct.txt", "0.2\r\n0.3\r\n");
    StartWith(kRound).EditCell(kGrid, 2, 1, "315");
    Form().Click("SaveBtn");
    // 1000 m³/h at 5 m/s needs 0.056 m²: more than 200 gives, less than 300 or 315.
    Form().Edit("Qedit", "1000");
    Form().Click("FindSizesBtn");
    EXPECT_EQ(Notices(), Lines{});
    EXPECT_EQ(Text("DEdit"), "315");
    EXPECT_EQ(Controls().Items("DEdit"), (Lines{"200", "300"}));
}

TEST_F(CatalogueEditorTest, SavingReplacesTheRoundCatalogueWhateverTheCaseOfItsName) {
    std::filesystem::remove(folder_ / "RoundDuct.txt");
    WriteFile("Roundduct.txt", "0.2\r\n");
    StartWith(kRound).EditCell(kGrid, 1, 1, "250");
    Form().Click("SaveBtn");
    EXPECT_EQ(Names(), (std::set<std::string>{"BrickDuct.txt", "Duct.txt", "Roundduct.txt"}));
    EXPECT_EQ(ReadFile("Roundduct.txt"), " 2.50000000000000E-0001\r\n");
}

TEST_F(CatalogueEditorTest, ACellThatIsNoNumberStopsTheSaveAndLeavesTheFileUntouched) {
    struct CellEdit {
        int row;
        int column;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<CellEdit> edits;
        const char* notice;
    };
    // The rows are 100x150, a new row, 200x250; the decimal separator is a comma.
    const std::vector<Case> cases = {
        {"blank a(D) of the new row",
         {},
         "box: Flowsizer 2.5 | ' ' is not a valid floating point value."},
        {"letters in b",
         {{2, 1, "300"}, {2, 2, "abc"}},
         "box: Flowsizer 2.5 | 'abc' is not a valid floating point value."},
        {"a decimal point in the last row",
         {{2, 1, "300"}, {2, 2, "300"}, {3, 1, "0.2"}},
         "box: Flowsizer 2.5 | '0.2' is not a valid floating point value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUserDecimalSeparator(',');
        StartWith(kRectangular).SetCurrentRow(kGrid, 2);
        Form().Click("AddBtn");
        for (const CellEdit& edit : c.edits) {
            Form().EditCell(kGrid, edit.row, edit.column, edit.text);
        }
        Form().Click("SaveBtn");
        EXPECT_EQ(Notices(), Lines{c.notice});
        EXPECT_EQ(ReadFile("Duct.txt"), "0.1 0.15\r\n0.2 0.25\r\n");
        EXPECT_EQ(Names(), kCatalogueNames);
    }
}

TEST_F(CatalogueEditorTest, SavingBeforeAnyCatalogueIsChosenAsksToChooseOneAndWritesNothing) {
    Start().EditCell(kGrid, 1, 1, "100");
    Form().Click("SaveBtn");
    EXPECT_EQ(Notices(), Lines{"box: Ошибка | Сначала выберите каталог воздуховодов"});
    EXPECT_EQ(Names(), kCatalogueNames);
    EXPECT_EQ(ReadFile("Duct.txt"), "0.1 0.15\r\n0.2 0.25\r\n");
}

// Lowers the largest size a process may give a file, so that a write beyond it fails
// with EFBIG (its signal ignored) instead of ending the process; root is held to it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(CatalogueEditorTest, AWriteThatFailsMidwayLeavesTheOldCatalogueWhole) {
    StartWith(kRectangular).EditCell(kGrid, 1, 1, "120");
    {
        // Two lines of 48 bytes: the first 60 bytes are written, then the disk is "full".
        FileSizeLimit limit(60);
        Form().Click("SaveBtn");
    }
    EXPECT_EQ(Notices(), Lines{"box: Flowsizer 2.5 | I/O error " + std::to_string(EFBIG) + "."});
    EXPECT_EQ(ReadFile("Duct.txt"), "0.1 0.15\r\n0.2 0.25\r\n");
    EXPECT_EQ(Names(), kCatalogueNames);

    // The grid still holds the edit, and a later save goes through.
    Form().Click("SaveBtn");
    EXPECT_EQ(ReadCatalogue(folder_ / "Duct.txt", 2),
              (std::vector<CatalogueEntry>{{0.12, 0.15}, {0.2, 0.25}}));
}

// Unsaved edits: the question before they would be lost, and what each answer does.
TEST_F(CatalogueEditorTest, UnsavedEditsAreSavedDroppedOrKeptAsTheUserAnswers) {
    const std::string original = "0.1 0.15\r\n0.2 0.25\r\n";
    const std::string saved = " 1.20000000000000E-0001 1.50000000000000E-0001\r\n"
                              " 2.00000000000000E-0001 2.50000000000000E-0001\r\n";
    struct Case {
        const char* what;
        const char* answer;
        bool closing; // or else switching to the round catalogue
        bool done;    // the switch or the close went ahead
        std::string ductFile;
    };
    const std::vector<Case> cases = {
        {"switch, Да", "Да", false, true, saved},
        {"switch, Нет", "Нет", false, true, original},
        {"switch, Отмена", "Отмена", false, false, original},
        {"close, Да", "Да", true, true, saved},
        {"close, Нет", "Нет", true, true, original},
        {"close, Отмена", "Отмена", true, false, original},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder_ / "settings.ini");
        WriteFile("Duct.txt", original);
        StartWith(kRectangular).EditCell(kGrid, 1, 1, "120");
        Form().RunStep(std::string("answer:") + c.answer);
        if (c.closing) {
            EXPECT_EQ(Form().Close(), c.done);
            EXPECT_EQ(std::filesystem::exists(folder_ / "settings.ini"), c.done)
                << "the settings are written only when the window closes";
        } else {
            Form().Select("DuctSelectionRg", kRound);
            EXPECT_EQ(Controls().ItemIndex("DuctSelectionRg"), c.done ? kRound : kRectangular);
        }
        EXPECT_EQ(Notices(),
                  Lines{std::string("ask: Flowsizer 2.5 | Сохранить изменения? | ") + c.answer});
        EXPECT_EQ(ReadFile("Duct.txt"), c.ductFile);
        if (!c.done) {
            EXPECT_EQ(Rows(), (Lines{"1|120|150|0.015", "2|200|250|0.05"}))
                << "Отмена keeps the grid";
        }
    }
}

TEST_F(CatalogueEditorTest, NothingIsAskedWhenTheGridHoldsWhatWasLoadedOrSaved) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"untouched", {}},
        {"sorted without a change of order", {"click:SortBtn"}},
        {"a number or an area edited, which are not saved",
         {"DuctSizesSg[1][0]=7", "DuctSizesSg[2][3]=1"}},
        {"a row added and deleted again", {"row:DuctSizesSg=1", "click:AddBtn", "click:DeleteBtn"}},
        {"edited and saved", {"DuctSizesSg[1][1]=120", "click:SaveBtn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(kRectangular);
        for (const std::string& step : c.steps) {
            Form().RunStep(step);
        }
        Form().Select("DuctSelectionRg", kRound);
        EXPECT_TRUE(Form().Close());
        EXPECT_EQ(Notices(), Lines{});
    }
}

TEST_F(CatalogueEditorTest, ASaveThatFailsAfterTheAnswerYesKeepsTheGridAndTheSelection) {
    StartWith(kRectangular).SetCurrentRow(kGrid, 1);
    Form().Click("AddBtn"); // a row of blanks, which do not convert
    Form().RunStep("answer:Да");
    Form().Select("DuctSelectionRg", kRound);
    EXPECT_EQ(Notices(), (Lines{"ask: Flowsizer 2.5 | Сохранить изменения? | Да",
                                "box: Flowsizer 2.5 | ' ' is not a valid floating point value."}));
    EXPECT_EQ(Controls().ItemIndex("DuctSelectionRg"), kRectangular);
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_EQ(ReadFile("Duct.txt"), "0.1 0.15\r\n0.2 0.25\r\n");
    Form().RunStep("answer:Да");
    EXPECT_FALSE(Form().Close());
}

TEST_F(CatalogueEditorTest, AReorderingSortIsAnUnsavedEdit) {
    WriteFile("Duct.txt", "0.2 0.25\r\n0.1 0.15\r\n");
    StartWith(kRectangular).Click("SortBtn");
    Form().Select("DuctSelectionRg", kRound);
    EXPECT_EQ(Notices(), Lines{"ask: Flowsizer 2.5 | Сохранить изменения? | Нет"})
        << "unanswered, the headless window answers Нет";
}

} // namespace
} // namespace flowsizer
