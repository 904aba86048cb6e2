// The size selection of "Подбор размера": catalogue and step searches by maximum velocity
// and by gravitational pressure, their messages and the guards of endless searches.
#include "FormFixture.h"

#include <string>
#include <vector>

namespace flowsizer {
namespace {

using Notices = std::vector<std::string>;

std::string ErrorBox(const std::string& text) {
    return "box: Ошибка | " + text;
}

class SizeSelectionTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        WriteFile("RoundDuct.txt", "0.1\n0.125\n0.16\n0.2\n0.25\n0.315\n0.4\n");
        WriteFile("Duct.txt", "0.1 0.15\n0.15 0.15\n0.15 0.2\n0.2 0.2\n0.2 0.25\n0.25 0.3\n"
                              "0.3 0.4\n");
    }

    // 1000 m³/h at most 5 m/s.
    HeadlessForm& StartByVelocity() {
        Start();
        Form().Edit("Qedit", "1000");
        return Form();
    }

    // 500 m³/h of 20 °C air at 990 hPa through 10 m of steel with ΣKMS 2, within 5 Pa.
    HeadlessForm& StartByGravity() {
        Start();
        Form().Select("MetodPodboraRg", 1);
        Form().Select("RaznVis_GravDavl", 1);
        Form().Edit("NaporLe", "5");
        Form().Edit("LLe", "10");
        Form().Edit("KMSLe", "2");
        Form().Edit("Qedit", "500");
        return Form();
    }

    void StepSearch(int mode, const std::string& size, const std::string& step = "50") {
        Form().Select("ZakrepitRazmerRg", mode);
        Form().Edit("ShagLe", step);
        Form().Edit("DuctCb", size);
    }

    void Press() { Form().Click("FindSizesBtn"); }
};

TEST_F(SizeSelectionTest, ByVelocityTakesTheFirstSectionLargeEnough) {
    StartByVelocity();
    Press();
    EXPECT_EQ(Text("DEdit"), "315");
    EXPECT_EQ(Text("DuctCb"), "300x250");
    EXPECT_EQ(Controls().Cell("DuctSG", 1, 2), "3.56") << "the grid follows the new sizes";
    EXPECT_EQ(Controls().Cell("DuctSG", 1, 1), "3.7");
    EXPECT_TRUE(Controls().Notices().empty());
}

TEST_F(SizeSelectionTest, WrittenInTheUnitAndOrderOfTheDisplay) {
    WriteFile("settings.ini", "[main]\nmm=0\nAB=0\n");
    StartByVelocity();
    Press();
    EXPECT_EQ(Text("DEdit"), "0.315");
    EXPECT_EQ(Text("DuctCb"), "0.25x0.3");
}

TEST_F(SizeSelectionTest, ByGravitationalPressure) {
    StartByGravity();
    Press();
    EXPECT_EQ(Text("DEdit"), "400");
    EXPECT_EQ(Text("DuctCb"), "400x300");
    EXPECT_TRUE(Controls().Notices().empty());
}

TEST_F(SizeSelectionTest, CatalogueSearchKeepsFileOrderAndFallsBackToTheLastEntry) {
    struct Case {
        const char* name;
        const char* round;
        const char* maxVelocity;
        const char* flow;
        const char* diameter;
    };
    const Case cases[] = {
        {"first passing entry, not the smallest", "0.4\n0.1\n0.315\n", "5", "1000", "400"},
        {"none large enough: the last entry", "0.1\n0.2\n", "5", "100000", "200"},
        {"no flow: the first entry", "0.2\n0.1\n", "5", "0", "200"},
        // π · 0.4² / 4 m² at 1 m/s exactly.
        {"area equal to the required one", "0.1\n0.4\n0.5\n", "1", "452.38934211693027", "400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("RoundDuct.txt", c.round);
        Start();
        Form().Edit("VEdit", c.maxVelocity);
        Form().Edit("Qedit", c.flow);
        Press();
        EXPECT_EQ(Text("DEdit"), c.diameter);
    }
}

TEST_F(SizeSelectionTest, RectangleAtExactlyTheRequiredAreaPasses) {
    WriteFile("Duct.txt", "0.25 0.25\n0.5 0.25\n0.5 0.5\n");
    Start();
    Form().Edit("VEdit", "1");
    Form().Edit("Qedit", "450"); // 0.125 m² at 1 m/s, exactly 0.5 · 0.25
    Press();
    EXPECT_EQ(Text("DuctCb"), "250x500");
}

TEST_F(SizeSelectionTest, NoFlowTakesTheFirstEntriesAndTheFirstStep) {
    Start();
    Press();
    EXPECT_EQ(Text("DEdit"), "100");
    EXPECT_EQ(Text("DuctCb"), "150x100");
    StepSearch(1, "200x300");
    Press();
    EXPECT_EQ(Text("DuctCb"), "200x50");
}

TEST_F(SizeSelectionTest, BrickChannelsOnlyForTheStandardSearch) {
    WriteFile("BrickDuct.txt", "0.14 0.27\n0.27 0.27\n0.27 0.4\n");
    Start();
    Form().Select("TiporazmerRg", 1);
    Form().Edit("Qedit", "1000");
    Press();
    EXPECT_EQ(Text("DuctCb"), "270x270");
}

TEST_F(SizeSelectionTest, StepSearchesKeepOneSideOfTheText) {
    struct Case {
        bool byGravity;
        int mode;
        const char* kept;
        const char* found;
    };
    const Case cases[] = {
        {false, 1, "200x300", "200x300"},
        {true, 1, "200x300", "200x450"},
        // The text's own order, whatever the display order.
        {false, 1, "300x100", "300x200"},
        {false, 2, "100x300", "200x300"},
        {true, 2, "100x200", "450x200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.byGravity ? "gravity " : "velocity ") + c.kept + " mode " +
                     std::to_string(c.mode));
        c.byGravity ? StartByGravity() : StartByVelocity();
        StepSearch(c.mode, c.kept);
        Press();
        EXPECT_EQ(Text("DuctCb"), c.found);
        EXPECT_TRUE(Controls().Notices().empty());
    }
}

// 200 steps of 50 mm add up to a little more than 10 m, which still counts as 10 m.
TEST_F(SizeSelectionTest, GrowingSideIsTriedUpToTenMetres) {
    StartByVelocity();
    StepSearch(1, "100x300");
    Form().Edit("Qedit", "18000"); // 1 m² at 5 m/s
    Press();
    EXPECT_EQ(Text("DuctCb"), "100x10000");
    Form().Edit("Qedit", "18001");
    Press();
    EXPECT_EQ(Controls().Notices(), Notices{ErrorBox("Размер не найден: сторона превысила 10 м")});
    EXPECT_EQ(Text("DuctCb"), "100x10000");
}

// The message ends the press: the round diameter is written, the rectangle is not, and no
// recalculation follows (the gravitational pressure of the new height stays unwritten).
TEST_F(SizeSelectionTest, MissingKeptSideIsReportedByItsMode) {
    struct Case {
        int mode;
        const char* size;
        const char* message;
    };
    const Case cases[] = {
        {1, "", "Проверьте размер А"},         {1, "200", "Проверьте размер А"},
        {1, "0.0x300", "Проверьте размер А"},  {2, "200x", "Проверьте размер B"},
        {2, "-200x300", "Проверьте размер B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        StartByVelocity();
        Form().Edit("DEdit", "315");
        StepSearch(c.mode, c.size);
        Form().Edit("RaznHEdit", "10");
        Press();
        EXPECT_EQ(Controls().Notices(), Notices{ErrorBox(c.message)});
        EXPECT_EQ(Text("DuctCb"), c.size);
        EXPECT_EQ(Text("NaporLe"), "0");
    }
}

TEST_F(SizeSelectionTest, StepSearchesThatCouldNeverEndAreStoppedWithAReason) {
    struct Case {
        const char* name;
        bool byGravity;
        const char* field; // set last, before the press
        const char* text;
        const char* step;
        const char* message;
    };
    const Case cases[] = {
        {"zero step", false, "Qedit", "1000", "0", "Шаг должен быть больше нуля"},
        {"negative step", true, "Qedit", "500", "-50", "Шаг должен быть больше нуля"},
        {"no maximum velocity", false, "VEdit", "0", "50",
         "Требуемая площадь сечения бесконечна: проверьте расход воздуха и максимальную "
         "скорость"},
        {"no available pressure", true, "NaporLe", "0", "50",
         "Разность давлений должна быть больше нуля"},
        {"no flow", true, "Qedit", "0", "50",
         "Потери давления не определены: проверьте расход воздуха"},
        {"flow beyond 10 m", false, "Qedit", "10000000", "50",
         "Размер не найден: сторона превысила 10 м"},
        {"step too small", false, "Qedit", "1000", "0.001",
         "Размер не найден за 100000 шагов: увеличьте шаг"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.byGravity ? StartByGravity() : StartByVelocity();
        StepSearch(1, "200x300", c.step);
        Form().Edit(c.field, c.text);
        Press();
        EXPECT_EQ(Controls().Notices(), Notices{ErrorBox(c.message)});
        EXPECT_EQ(Text("DuctCb"), "200x300");
    }
}

TEST_F(SizeSelectionTest, EmptyCatalogueLeavesItsFieldWithAMessage) {
    WriteFile("Duct.txt", "");
    StartByVelocity();
    Form().Edit("DuctCb", "500x500");
    Press();
    EXPECT_EQ(Controls().Notices(), Notices{ErrorBox("В каталоге Duct.txt нет ни одного размера")});
    EXPECT_EQ(Text("DuctCb"), "500x500");
    EXPECT_EQ(Text("DEdit"), "315");

    WriteFile("RoundDuct.txt", "");
    Form().Edit("DEdit", "250");
    Press();
    EXPECT_EQ(Controls().Notices().back(),
              ErrorBox("В каталоге Roundduct.txt нет ни одного размера"));
    EXPECT_EQ(Text("DEdit"), "250");
}

TEST_F(SizeSelectionTest, CataloguesAreReadAfreshOnEveryPress) {
    StartByVelocity();
    Press();
    ASSERT_EQ(Text("DEdit"), "315");
    WriteFile("RoundDuct.txt", "0.5\n");
    Press();
    EXPECT_EQ(Text("DEdit"), "500");
}

// The press ends at the failure; texts written before it stay and no recalculation follows.
TEST_F(SizeSelectionTest, OtherFailuresGoToTheErrorBox) {
    struct Case {
        int mode;
        const char* field; // nullptr: the rectangular catalogue is missing instead
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, "VEdit", "fast", "'fast' is not a valid floating point value."},
        {1, "ShagLe", "5O", "'5O' is not a valid floating point value."},
        {1, "DuctCb", "200x300x400", "'300x400' is not a valid floating point value."},
        {0, nullptr, nullptr, "The specified file was not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        StartByVelocity();
        Form().Edit("DEdit", "315");
        Form().Select("ZakrepitRazmerRg", c.mode);
        if (c.field == nullptr) {
            std::filesystem::remove(folder_ / "Duct.txt");
        } else {
            Form().Edit(c.field, c.text);
        }
        Form().Edit("RaznHEdit", "10");
        Press();
        EXPECT_EQ(Controls().Notices(), Notices{"box: Flowsizer 2.5 | " + std::string(c.message)});
        EXPECT_EQ(Text("DEdit"), "315");
        EXPECT_EQ(Text("NaporLe"), "0");
    }
}

} // namespace
} // namespace flowsizer
