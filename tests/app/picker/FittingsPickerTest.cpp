// The local-resistances picker through the headless window: what it writes into KMSLe,
// the recalculation that follows, and what it shows when reopened.
#include "app/duct/FormFixture.h"

#include "app/picker/FittingsPicker.h"
#include "fittings/FittingCatalogue.h"

#include <algorithm>

namespace flowsizer {
namespace {

class FittingsPickerTest : public FormFixture {
protected:
    // A round 200 mm section at 500 m³/h.
    HeadlessForm& StartOnSection() {
        HeadlessForm& form = Start();
        form.RunStep("Qedit=500");
        form.RunStep("DEdit=200");
        return form;
    }

    void Run(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) {
            Form().RunStep(step);
        }
    }

    std::vector<std::string> PickerLines() {
        std::vector<std::string> lines;
        for (const std::string& line : Form().Output()) {
            if (line.starts_with("picker.")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<std::string> RoundColumn() {
        std::vector<std::string> cells;
        for (int row = 1; row <= 9; ++row) {
            cells.push_back(Controls().Cell("DuctSG", row, 2));
        }
        return cells;
    }

    // The round column after the user types `kms` into KMSLe on the same section.
    std::vector<std::string> RoundColumnTyped(const std::string& kms) {
        HeadlessForm typed(Paths());
        typed.RunStep("Qedit=500");
        typed.RunStep("DEdit=200");
        typed.RunStep("KMSLe=" + kms);
        std::vector<std::string> cells;
        for (int row = 1; row <= 9; ++row) {
            cells.push_back(typed.Controls().Cell("DuctSG", row, 2));
        }
        return cells;
    }
};

TEST_F(FittingsPickerTest, TwoElbowsAndAGrilleWriteTheirTermsAndRecalculate) {
    StartOnSection();
    const auto before = RoundColumn();
    Run({"picker:open", "picker:kind=elbow.round", "picker:angle=90", "picker:rd=1", "picker:add=2",
         "picker:kind=grille", "picker:zeta=1.8", "picker:add", "picker:ok"});
    EXPECT_EQ(Text("KMSLe"), "2*0.21+1.8");
    EXPECT_NE(RoundColumn(), before);
    EXPECT_EQ(RoundColumn(), RoundColumnTyped("2.22"));
}

TEST_F(FittingsPickerTest, WritesTheFieldsDecimalSeparator) {
    SeparatorGuard comma(',');
    StartOnSection();
    Run({"picker:open", "picker:kind=elbow.round", "picker:add=2", "picker:kind=grille",
         "picker:zeta=1,8", "picker:add", "picker:ok"});
    EXPECT_EQ(Text("KMSLe"), "2*0,21+1,8");
}

// Tees start from the window's 500 m³/h and 200 mm; with the combined flow at 1000 m³/h in
// 250 mm their ζ (python3-fluids: branch 1.06591796875, run −0.072) counts 2·(200/250)² squared
// = 1.6384 times on the section: 1.7464 and −0.1179648, written rounded with their signs.
TEST_F(FittingsPickerTest, TeesConvertToTheSectionAndKeepTheirSigns) {
    StartOnSection();
    Run({"picker:open", "picker:kind=tee.supply.branch"});
    const auto lines = PickerLines();
    for (const char* expected : {"picker.parameter.qc=500", "picker.parameter.dc=200",
                                 "picker.zeta=1.263671875", "picker.zetaSection=1.263671875"}) {
        EXPECT_NE(std::ranges::find(lines, expected), lines.end()) << expected;
    }
    Run({"picker:qc=1000", "picker:dc=250", "picker:db=200", "picker:add",
         "picker:kind=tee.supply.run", "picker:qc=1000", "picker:dc=250", "picker:db=200",
         "picker:add=2", "picker:kind=elbow.round", "picker:add", "picker:ok"});
    EXPECT_EQ(Text("KMSLe"), "1.746-2*0.118+0.21");
    EXPECT_EQ(RoundColumn(), RoundColumnTyped("1.72"));
}

TEST_F(FittingsPickerTest, ReopensWithItsListWhileTheFieldHoldsItsText) {
    StartOnSection();
    Run({"picker:open", "picker:kind=elbow.round", "picker:add=2", "picker:ok", "picker:open"});
    const auto lines = PickerLines();
    EXPECT_NE(std::ranges::find(lines, "picker.row[1]=Отвод круглый плавный | Угол поворота δ = "
                                       "90°; Радиус R/D = 1 | 2 | 0.21 | 0.42"),
              lines.end());
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const auto& l) { return l.starts_with("picker.row"); }), 1);
    // Edited by hand, the field's value is the one row «Прочее».
    Run({"picker:cancel", "KMSLe=0.42+1", "picker:open"});
    const auto edited = PickerLines();
    EXPECT_NE(
        std::ranges::find(edited, "picker.row[1]=Прочее | Коэффициент ζ = 1.42 | 1 | 1.42 | 1.42"),
        edited.end());
    EXPECT_EQ(std::ranges::find(edited, "picker.row[2]=Отвод круглый плавный | Угол поворота δ = "
                                        "90°; Радиус R/D = 1 | 2 | 0.21 | 0.42"),
              edited.end());
    // Cancel writes nothing.
    Run({"picker:kind=exit.free", "picker:add", "picker:cancel"});
    EXPECT_EQ(Text("KMSLe"), "0.42+1");
}

// A field at 0 or holding no finite number starts the picker empty; OK on the empty list
// writes 0 over a 0, but keeps a text that is no number for the user to mend.
TEST_F(FittingsPickerTest, AFieldAtZeroOrNoNumberStartsEmpty) {
    StartOnSection();
    struct Case {
        const char* kms;
        const char* afterOk;
    };
    for (const Case c : {Case{"0", "0"}, Case{"2*", "2*"}, Case{"1/0", "1/0"}}) {
        Run({std::string("KMSLe=") + c.kms, "picker:open"});
        const auto lines = PickerLines();
        EXPECT_EQ(
            std::ranges::count_if(lines, [](const auto& l) { return l.starts_with("picker.row"); }),
            0)
            << c.kms;
        Run({"picker:ok"});
        EXPECT_EQ(Text("KMSLe"), c.afterOk);
    }
    // A list made on such a text replaces it.
    Run({"picker:open", "picker:kind=grille", "picker:zeta=1.8", "picker:add", "picker:ok"});
    EXPECT_EQ(Text("KMSLe"), "1.8");
}

// An opening of 1e-300 has a ζ of about 1.707²/1e-600: no finite number, so it is not added
// and ΣKMS never gets an INF.
TEST_F(FittingsPickerTest, AZetaThatIsNoFiniteNumberIsNotAdded) {
    StartOnSection();
    Run({"picker:open", "picker:kind=diaphragm", "picker:f=1e-300", "picker:add"});
    const auto lines = PickerLines();
    EXPECT_NE(std::ranges::find(lines, "picker.error=Диафрагма: при этих параметрах ζ не "
                                       "вычисляется (не конечное число)"),
              lines.end());
    EXPECT_EQ(std::ranges::find(lines, "picker.sum=0"), lines.end() - 1);
    Run({"picker:ok"});
    EXPECT_EQ(Text("KMSLe"), "0");
}

TEST_F(FittingsPickerTest, ShowsWhyAKindCannotBeAdded) {
    StartOnSection();
    Run({"picker:open", "picker:kind=elbow.round", "picker:angle=200", "picker:add"});
    const auto lines = PickerLines();
    EXPECT_NE(std::ranges::find(lines,
                                "picker.error=Отвод круглый плавный: «Угол поворота δ» = 200 "
                                "вне диапазона [0; 180]"),
              lines.end());
    EXPECT_EQ(std::ranges::find(lines, "picker.sum=0"), lines.end() - 1);
    Run({"picker:angle=90", "picker:add=0"});
    const auto zeroCount = PickerLines();
    EXPECT_NE(std::ranges::find(zeroCount, "picker.error=Количество должно быть не меньше 1"),
              zeroCount.end());
    EXPECT_THROW(Run({"picker:bogus"}), StepError);
    Run({"picker:add=2", "picker:count[1]=0"});
    const auto zeroInList = PickerLines();
    EXPECT_NE(std::ranges::find(zeroInList, "picker.error=Количество должно быть не меньше 1"),
              zeroInList.end());
    EXPECT_NE(std::ranges::find(zeroInList, "picker.sum=0.42"), zeroInList.end());
    // Rows the list does not have.
    for (const char* step : {"picker:count[2]=1", "picker:count[0]=1", "picker:remove=2",
                             "picker:remove=0", "picker:remove=-1"}) {
        EXPECT_THROW(Run({step}), StepError) << step;
    }
    Run({"picker:cancel"});
    EXPECT_THROW(Run({"picker:add"}), StepError);
}

// The terms as written: ζ rounded to 3 decimals (to 3 significant digits below 0.0005,
// which 3 decimals would write as 0), "count*" only above 1, a negative term joined by its
// own sign, and "0" for no terms.
TEST(FittingsPickerText, JoinsRoundedTerms) {
    const auto* other = &fittings::KindByCode("custom");
    const auto row = [&](double zeta, int count) {
        return PickedFitting{other, {}, count, zeta, {}};
    };
    struct Case {
        std::vector<PickedFitting> rows;
        std::string text;
        double sum;
    };
    const Case cases[] = {
        {{}, "0", 0},
        {{row(0.21, 2), row(1.6266, 1), row(1.8, 1)}, "2*0,21+1,627+1,8", 3.847},
        {{row(-0.1179648, 2), row(0.21, 1)}, "-2*0,118+0,21", -0.026},
        {{row(0.0004, 3)}, "3*0,0004", 0.0012},
        {{row(0.000123456, 1), row(-0.00049951, 2)}, "0,000123-2*0,0005", -0.000877},
        {{row(0.0005, 1)}, "0,001", 0.001},
    };
    for (const Case& c : cases) {
        const FittingsPicker picker({{500, 200}, false, std::nullopt}, c.rows);
        EXPECT_EQ(picker.KmsText(','), c.text);
        EXPECT_NEAR(picker.Sum(), c.sum, 1e-12) << c.text;
    }
}

} // namespace
} // namespace flowsizer
