// The catalogue editor through the headless window: loading, sorting, adding, deleting,
// saving, and saves that leave the old catalogue whole when they fail.
#include "../catalog/SeparatorGuard.h"
#include "../catalog/TempFolder.h"

#include "app/HeadlessForm.h"
#include "catalog/CatalogueFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>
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

class CatalogueEditorTest : public ::testing::Test {
protected:
    CatalogueEditorTest() {
        folder_.Write("Duct.txt", "0.1 0.15\r\n0.2 0.25\r\n");
        folder_.Write("BrickDuct.txt", "0.14 0.14\r\n");
        folder_.Write("RoundDuct.txt", "0.2\r\n");
    }

    // Starts the window on the catalogues written so far, in millimetres as by default.
    HeadlessForm& Start() {
        form_ = std::make_unique<HeadlessForm>(
            FormPaths{folder_.Path() / "settings.ini", folder_.Path()});
        return *form_;
    }

    HeadlessForm& StartWith(int catalogue) {
        Start().Select("DuctSelectionRg", catalogue);
        return *form_;
    }

    // Every data row of the editor grid as "№|a(D)|b|F".
    Lines Rows() {
        Lines rows;
        HeadlessControls& controls = form_->Controls();
        for (int row = 1; row < controls.RowCount(kGrid); ++row) {
            std::string line;
            for (int column = 0; column < 4; ++column) {
                line += (column == 0 ? "" : "|") + controls.Cell(kGrid, row, column);
            }
            rows.push_back(line);
        }
        return rows;
    }

    const Lines& Notices() { return form_->Controls().Notices(); }

    SeparatorGuard separator_{'.'};
    TempFolder folder_;
    std::unique_ptr<HeadlessForm> form_;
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
        SeparatorGuard separator(c.separator);
        Start().Select("m_mmRg", c.unit);
        form_->Select("DuctSelectionRg", c.catalogue);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Notices(), Lines{});
    }
}

TEST_F(CatalogueEditorTest, LoadingReplacesEveryRowOfThePreviousCatalogue) {
    folder_.Write("Duct.txt", "0.1 0.15\r\n0.2 0.25\r\n0.3 0.3\r\n");
    StartWith(kRectangular).Select("DuctSelectionRg", kRound);
    EXPECT_EQ(Rows(), Lines{"1|200||0.031"});
    EXPECT_EQ(form_->Controls().Cell(kGrid, 0, 1), "a(D)");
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
        std::filesystem::remove(folder_.Path() / "BrickDuct.txt");
        if (c.brickFile != nullptr) {
            folder_.Write("BrickDuct.txt", c.brickFile);
        }
        form_->Select("DuctSelectionRg", kRectangular);
        form_->Select("DuctSelectionRg", kBrick);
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
        folder_.Write("Duct.txt", c.file);
        StartWith(kRectangular).Click("SortBtn");
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(Notices(), Lines{});
    }
}

TEST_F(CatalogueEditorTest, SortingRenumbersRowsWhoseNumbersWereLeftByAddingAndDeleting) {
    folder_.Write("Duct.txt", "0.2 0.25\r\n0.1 0.15\r\n0.3 0.3\r\n");
    StartWith(kRectangular).SetCurrentRow(kGrid, 1);
    form_->Click("DeleteBtn");
    form_->Click("SortBtn");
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
        folder_.Write("Duct.txt", "0.2 0.25\r\n0.1 0.15\r\n0.3 0.3\r\n");
        StartWith(kRectangular).EditCell(kGrid, 3, 3, c.area);
        form_->Click("SortBtn");
        EXPECT_EQ(Notices(), Lines{c.notice});
        EXPECT_EQ(Rows(),
                  (Lines{"1|200|250|0.05", "2|100|150|0.015", std::string("3|300|300|") + c.area}));
    }
}

TEST_F(CatalogueEditorTest, AddingAndDeletingKeepTheOldNumbersOfTheRows) {
    folder_.Write("Duct.txt", "0.1 0.15\r\n0.2 0.25\r\n0.3 0.3\r\n");
    StartWith(kRectangular).SetCurrentRow(kGrid, 2);
    form_->Click("AddBtn");
    EXPECT_EQ(Rows(), (Lines{"1|100|150|0.015", " | | | ", "2|200|250|0.05", "3|300|300|0.09"}));

    form_->SetCurrentRow(kGrid, 1);
    form_->Click("DeleteBtn");
    EXPECT_EQ(Rows(), (Lines{" | | | ", "2|200|250|0.05", "3|300|300|0.09"}));
    EXPECT_EQ(Notices(), Lines{});
}

TEST_F(CatalogueEditorTest, TheCaptionRowIsNeitherDeletedNorPushedDown) {
    StartWith(kRectangular).SetCurrentRow(kGrid, 0);
    form_->Click("DeleteBtn");
    EXPECT_EQ(Notices(), Lines{"beep"});
    EXPECT_EQ(Rows(), (Lines{"1|100|150|0.015", "2|200|250|0.05"}));

    // An empty catalogue leaves the caption row alone; a new row goes below it.
    folder_.Write("RoundDuct.txt", "");
    form_->Select("DuctSelectionRg", kRound);
    form_->Click("DeleteBtn");
    form_->Click("AddBtn");
    EXPECT_EQ(Notices(), (Lines{"beep", "beep"}));
    EXPECT_EQ(form_->Controls().Cell(kGrid, 0, 1), "a(D)");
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
        form_->Click("SaveBtn");
        EXPECT_EQ(Notices(), Lines{});
        EXPECT_EQ(folder_.Read(c.file), c.saved);
    }
}

TEST_F(CatalogueEditorTest, ASavedCatalogueReadsBackAsTheGridShowsIt) {
    SeparatorGuard comma(',');
    StartWith(kRectangular).EditCell(kGrid, 1, 1, "120,4");
    form_->EditCell(kGrid, 2, 2, "1,25E3");
    form_->Click("AddBtn");
    form_->EditCell(kGrid, 2, 1, "300");
    form_->EditCell(kGrid, 2, 2, "400");
    const auto sizeList = form_->Controls().Items("DuctCb");

    form_->Click("SaveBtn");
    EXPECT_EQ(Notices(), Lines{});
    EXPECT_EQ(ReadCatalogue(folder_.Path() / "Duct.txt", 2),
              (std::vector<CatalogueEntry>{{0.12, 0.15}, {0.3, 0.4}, {0.2, 1.25}}));
    // The grid is not reloaded, and the size lists keep the sizes they were built with.
    EXPECT_EQ(Rows(), (Lines{"1|120,4|150|0,015", " |300|400| ", "2|200|1,25E3|0,05"}));
    EXPECT_EQ(form_->Controls().Items("DuctCb"), sizeList);
}

TEST_F(CatalogueEditorTest, SavingReplacesTheRoundCatalogueWhateverTheCaseOfItsName) {
    std::filesystem::remove(folder_.Path() / "RoundDuct.txt");
    folder_.Write("Roundduct.txt", "0.2\r\n");
    StartWith(kRound).EditCell(kGrid, 1, 1, "250");
    form_->Click("SaveBtn");
    EXPECT_EQ(folder_.Names(),
              (std::set<std::string>{"BrickDuct.txt", "Duct.txt", "Roundduct.txt"}));
    EXPECT_EQ(folder_.Read("Roundduct.txt"), " 2.50000000000000E-0001\r\n");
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
        SeparatorGuard comma(',');
        StartWith(kRectangular).SetCurrentRow(kGrid, 2);
        form_->Click("AddBtn");
        for (const CellEdit& edit : c.edits) {
            form_->EditCell(kGrid, edit.row, edit.column, edit.text);
        }
        form_->Click("SaveBtn");
        EXPECT_EQ(Notices(), Lines{c.notice});
        EXPECT_EQ(folder_.Read("Duct.txt"), "0.1 0.15\r\n0.2 0.25\r\n");
        EXPECT_EQ(folder_.Names(), kCatalogueNames);
    }
}

TEST_F(CatalogueEditorTest, SavingBeforeAnyCatalogueIsChosenAsksToChooseOneAndWritesNothing) {
    Start().EditCell(kGrid, 1, 1, "100");
    form_->Click("SaveBtn");
    EXPECT_EQ(Notices(), Lines{"box: Ошибка | Сначала выберите каталог воздуховодов"});
    EXPECT_EQ(folder_.Names(), kCatalogueNames);
    EXPECT_EQ(folder_.Read("Duct.txt"), "0.1 0.15\r\n0.2 0.25\r\n");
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
        form_->Click("SaveBtn");
    }
    EXPECT_EQ(Notices(), Lines{"box: Flowsizer 2.5 | I/O error " + std::to_string(EFBIG) + "."});
    EXPECT_EQ(folder_.Read("Duct.txt"), "0.1 0.15\r\n0.2 0.25\r\n");
    EXPECT_EQ(folder_.Names(), kCatalogueNames);

    // The grid still holds the edit, and a later save goes through.
    form_->Click("SaveBtn");
    EXPECT_EQ(ReadCatalogue(folder_.Path() / "Duct.txt", 2),
              (std::vector<CatalogueEntry>{{0.12, 0.15}, {0.2, 0.25}}));
}

} // namespace
} // namespace flowsizer
