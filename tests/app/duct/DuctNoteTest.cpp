// The calculation note's content: inputs as typed with their values, results computed
// afresh, and a field in error shown with its text and error instead of stale values.
#include "FormFixture.h"

#include "app/duct/DuctNote.h"

#include <string>
#include <vector>

namespace flowsizer {
namespace {

using Row = std::vector<std::string>;

class DuctNoteTest : public FormFixture {
protected:
    NoteDocument Note() { return DuctNote(Form().Logic().GetForm(), "01.02.2026"); }

    // Every row of every table of the note, and the texts of the other blocks.
    static std::vector<Row> Rows(const NoteDocument& note) {
        std::vector<Row> rows;
        for (const NoteBlock& block : note.blocks) {
            rows.insert(rows.end(), block.table.rows.begin(), block.table.rows.end());
        }
        return rows;
    }
    static std::vector<std::string> Messages(const NoteDocument& note, NoteBlock::Kind kind) {
        std::vector<std::string> texts;
        for (const NoteBlock& block : note.blocks) {
            if (block.kind == kind) {
                texts.push_back(block.text);
            }
        }
        return texts;
    }
    static bool Has(const std::vector<Row>& rows, const Row& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

TEST_F(DuctNoteTest, InputsAsTypedWithTheirValuesAndResultsOfBothColumns) {
    StartWorkedRun();
    Form().Edit("PdopLe", "2+3");
    const NoteDocument note = Note();
    EXPECT_EQ(note.title, "Расчётная записка");
    EXPECT_EQ(note.date, "01.02.2026");
    const auto rows = Rows(note);
    // The worked values with Pdop = 5 Pa: P = 28.675 and 39.033 Pa.
    const Row expected[] = {
        {"Температура внутреннего воздуха t,[°C]", "20", "20"},
        {"Плотность внутреннего воздуха ρ,[кг/м3]", "", "1.1775"},
        {"Дополнительное давление Pдоп,[Па]", "2+3", "5"},
        {"Сумма коэффициентов местных сопротивлений ΣКМС", "1", "1"},
        {"V,[м/с]", "4.63", "5.66"},
        {"R,[Па/м]", "1.11", "1.518"},
        {"P,[Па]", "28.675", "39.033"},
        {"Площадь живого сеч-я,[м2]", "0.06", "0.049"},
    };
    for (const Row& row : expected) {
        EXPECT_TRUE(Has(rows, row)) << row.front();
    }
    EXPECT_TRUE(Messages(note, NoteBlock::Kind::Error).empty());
}

// Every row of the results grid stands in the note as the window shows it, with the
// user's decimal separator, whichever it is, and so does a typed input with its value.
TEST_F(DuctNoteTest, ResultRowsReadAsTheWindowShowsThem) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        WriteFile("settings.ini", "[main]\nmm=0\n");
        SetUserDecimalSeparator(separator);
        const std::string decimal(1, separator);
        Start();
        Form().Edit("LLe", "10");
        Form().Edit("KMSLe", "1" + decimal + "5");
        Form().Edit("DuctCb", "0" + decimal + "2x0" + decimal + "3");
        Form().Edit("DEdit", "0" + decimal + "25");
        Form().Edit("Qedit", "1000");
        ASSERT_EQ(Controls().Cell("DuctSG", 1, 1), "4" + decimal + "63");
        const auto rows = Rows(Note());
        for (int row = 1; row <= 10; ++row) {
            const Row shown = {Controls().Cell("DuctSG", row, 0), Controls().Cell("DuctSG", row, 1),
                               Controls().Cell("DuctSG", row, 2)};
            EXPECT_TRUE(Has(rows, shown)) << shown[0] << ' ' << shown[1] << ' ' << shown[2];
        }
        EXPECT_TRUE(Has(rows, {"Сумма коэффициентов местных сопротивлений ΣКМС",
                               "1" + decimal + "5", "1" + decimal + "5"}));
    }
}

// The grid keeps the values of the last good run; the note must not repeat them.
TEST_F(DuctNoteTest, AFieldInErrorShowsItsTextAndErrorNotStaleValues) {
    struct Case {
        const char* field;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"KMSLe", "2+", "Function or expression expected"},
        {"tEdit", "2o", "'2o' is not a valid floating point value"},
        {"DeltaLe", "1..", "'1..' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        StartWorkedRun();
        Form().Edit(c.field, c.text);
        ASSERT_EQ(Controls().Cell("DuctSG", 5, 1), "23.675");
        const NoteDocument note = Note();
        const auto errors = Messages(note, NoteBlock::Kind::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(std::string("= «") + c.text + "»: "), std::string::npos)
            << errors.front();
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
        for (const Row& row : Rows(note)) {
            for (const std::string& cell : row) {
                EXPECT_NE(cell, "23.675");
            }
        }
    }
}

TEST_F(DuctNoteTest, ADiameterThatFaultsLeavesItsColumnEmptyWithTheFault) {
    StartWorkedRun();
    Form().Edit("DEdit", "0.0");
    const NoteDocument note = Note();
    const auto rows = Rows(note);
    EXPECT_TRUE(Has(rows, {"V,[м/с]", "4.63", "—"}));
    const auto errors = Messages(note, NoteBlock::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    // 0/0 in the Reynolds number outranks the division by zero of the velocity.
    EXPECT_EQ(errors.front(), "Круглый воздуховод «0.0»: Invalid floating point operation");
}

TEST_F(DuctNoteTest, NoFlowNoResultsAndAuxiliaryCalculationsOnlyWhenUsed) {
    Start();
    NoteDocument note = Note();
    EXPECT_EQ(
        Messages(note, NoteBlock::Kind::Paragraph),
        std::vector<std::string>{"Расход воздуха не больше нуля: результаты не рассчитываются."});
    const auto headings = Messages(note, NoteBlock::Kind::Heading);
    EXPECT_EQ(headings.back(), "6. Гравитационное давление");

    StartWorkedRun();
    Form().Edit("PBarEdit", "990");
    Form().Edit("TeploEdit", "1000");
    Form().Edit("tUdEdit", "20");
    Form().Edit("PhiEdit", "50");
    Form().Edit("OutTEdit", "15");
    Form().Edit("OutPhiEdit", "60");
    Form().Click("RaschetVozduhaBtn");
    note = Note();
    EXPECT_EQ(Messages(note, NoteBlock::Kind::Heading).back(), "8. Расчёт приточного воздуха");
    const auto rows = Rows(note);
    // Total heat, 20 °C 50 % removed, 15 °C 60 % supplied: about 402.37 m³/h.
    const auto flow = std::find_if(rows.begin(), rows.end(), [](const Row& row) {
        return row.front() == "Расход приточного воздуха L,[м3/ч]";
    });
    ASSERT_NE(flow, rows.end());
    EXPECT_NEAR(std::stod(flow->back()), 402.368, 0.001);
    EXPECT_EQ(flow->back(), Text("RashPritVozdEdit"));
    // The heater of the worked run, as its fields show it.
    EXPECT_TRUE(Has(rows, {"Расход теплоты,[Вт]", "", Text("RashodteplotiLe")}));
    EXPECT_TRUE(Has(rows, {"Ду,[мм]", "", Text("DtrubiCb")}));
    EXPECT_TRUE(Has(rows, {"Скорость воды,[м/с]", "", Text("VVodiLe")}));
}

} // namespace
} // namespace flowsizer
