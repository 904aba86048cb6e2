// The network's note shows its own figures, whatever arithmetic ran before it was made,
// and the fan's point and the actual flows when they were asked.
#include "report/NetworkNote.h"

#include "network/NetworkAnalysis.h"
#include "network/NetworkBuilder.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

std::string CellBeside(const NoteDocument& note, const std::string& caption) {
    for (const NoteBlock& block : note.blocks) {
        for (const auto& row : block.table.rows) {
            if (row.size() == 2 && row[0] == caption) {
                return row[1];
            }
        }
    }
    return "(none)";
}

TEST(NetworkNote, AFaultThatEarlierArithmeticLeftPendingDoesNotReachTheNote) {
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "1000", "10", kRound, "250", "1")};
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    // The main window's recalculation of an empty field leaves an invalid operation pending
    // (0/0 from a conversion, so the compiler cannot fold it). A network window opened from
    // it printed «ошибка: Invalid floating point operation» as the air temperature.
    const double zero = ReadNumber("0");
    const volatile double invalid = zero / zero;
    static_cast<void>(invalid);
    const NoteDocument note = NetworkNote(project, result, "fault", "");
    EXPECT_EQ(CellBeside(note, "Температура воздуха t,[°C]"), "20");
    EXPECT_EQ(CellBeside(note, "Барометрическое давление p,[гПа]"), "990");
}

// The title block comes before the first section, a line for each part the project fills.
TEST(NetworkNote, TheTitleBlockNamesTheObjectTheSystemAndTheEngineer) {
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "1000", "10", kRound, "250", "1")};
    project.title.object = "Жилой дом, ул. Садовая, 5";
    project.title.engineer = "Иванов И. И.";
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    const NoteDocument note = NetworkNote(project, result, "house", "");
    ASSERT_GE(note.blocks.size(), 3u);
    EXPECT_EQ(note.blocks[0].text, "Объект: Жилой дом, ул. Садовая, 5");
    EXPECT_EQ(note.blocks[1].text, "Расчёт выполнил: Иванов И. И.");
    EXPECT_EQ(note.blocks[2].kind, NoteBlock::Kind::Heading);
}

std::vector<const NoteBlock*> BlocksOf(const NoteDocument& note, NoteBlock::Kind kind) {
    std::vector<const NoteBlock*> found;
    for (const NoteBlock& block : note.blocks) {
        if (block.kind == kind) {
            found.push_back(&block);
        }
    }
    return found;
}

bool HasHeading(const NoteDocument& note, const std::string& heading) {
    const auto headings = BlocksOf(note, NoteBlock::Kind::Heading);
    return std::any_of(headings.begin(), headings.end(),
                       [&](const NoteBlock* block) { return block->text == heading; });
}

std::string Errors(const NoteDocument& note) {
    std::string text;
    for (const NoteBlock* block : BlocksOf(note, NoteBlock::Kind::Error)) {
        text += block->text + "\n";
    }
    return text;
}

// The rows of the table whose header starts with `caption`.
std::vector<std::vector<std::string>> RowsOf(const NoteDocument& note, const std::string& caption) {
    for (const NoteBlock* block : BlocksOf(note, NoteBlock::Kind::Table)) {
        if (!block->table.header.empty() && block->table.header[0] == caption &&
            block->table.header.size() == 5) {
            return block->table.rows;
        }
    }
    return {};
}

// The fan fork of the command line's tests (tests/cli/network/fan-fork.fsnet): branch 2
// (1000 m³/h, 20 m, ζ 1.5) and branch 3 (800 m³/h, 4 m, ζ 0.5), both 250 mm, under a
// 400 mm, 5 m, ζ 0.5 trunk; tolerance 0, so branch 3 gets a diaphragm. The fan's curve
// passes through the design point, 1800 m³/h at 65.51469023972027 Pa (a separate script:
// python3-fluids' Altshul factor), efficiency 55, 62 and 50 % at 900, 1800 and 2700 m³/h.
class FanForkNote : public ::testing::Test {
protected:
    void SetUp() override {
        project.tolerance = 0;
        project.sections = {Section(1, std::nullopt, "", "5", kRound, "400", "0.5"),
                            Section(2, 1, "1000", "20", kRound, "250", "1.5"),
                            Section(3, 1, "800", "4", kRound, "250", "0.5")};
        ProjectFan fan;
        fan.fan.name = "Через расчётную точку";
        fan.fan.points = {{900, 85.169097, 0.55, std::nullopt},
                          {1800, 65.51469023972027, 0.62, std::nullopt},
                          {2700, 39.308814, 0.5, std::nullopt}};
        fan.pressureReserve = 0.1;
        fan.leakage = 0.05;
        project.fan = fan;
        result = CalculateNetwork(project, {}, expressions);
        ASSERT_TRUE(result.computed);
    }

    NoteDocument Note(const std::optional<ActualFlowOptions>& actual) {
        analysis = AnalyseNetwork(project, result, {}, expressions, actual);
        return NetworkNote(project, result, "fan-fork", "", analysis.View());
    }

    NetworkProject project;
    NetworkExpressions expressions;
    NetworkResult result;
    NetworkAnalysisResult analysis;
};

TEST_F(FanForkNote, FanSectionGivesTheRequiredAndTheOperatingPoint) {
    const NoteDocument note = Note(std::nullopt);
    EXPECT_TRUE(HasHeading(note, "8. Вентилятор"));
    EXPECT_FALSE(HasHeading(note, "9. Фактические расходы"));
    // Hand-checked: 1000 + 800 m³/h; the loss rounded to the note's three decimals.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Расчётный расход сети L,[м³/ч]", "1800"},
        {"Потери давления в сети P,[Па]", "65.515"},
        {"Запас по расходу на подсосы,[%]", "5"},
        {"Запас по давлению,[%]", "10"},
        // 1800 · 1.05 and 65.51469 · 1.1 = 72.066.
        {"Требуемая точка: расход L,[м³/ч]", "1890"},
        {"Требуемая точка: давление P,[Па]", "72.1"},
        // PCHIP with Fritsch–Butland slopes by a separate script: 63.2268 Pa at 1890 m³/h.
        {"Давление вентилятора при требуемом расходе,[Па]", "63.2"},
        // The curve passes through the design point: the fan works there, at its 62 %.
        {"Рабочая точка: расход L,[м³/ч]", "1800"},
        {"Рабочая точка: давление P,[Па]", "65.5"},
        {"Рабочая точка: КПД,[%]", "62"},
        // N = L·P / (3600·η) = 1800 · 65.51469 / (3600 · 0.62) = 52.83 W.
        {"Рабочая точка: мощность N,[кВт]", "0.0528"},
        {"Запас по расходу в рабочей точке,[%]", "0"},
        {"Запас по давлению в рабочей точке,[%]", "0"}};
    for (const auto& [caption, value] : expected) {
        EXPECT_EQ(CellBeside(note, caption), value) << caption;
    }
    // 63.2 Pa against the 72.1 required: the fan falls short, and the note says so.
    EXPECT_NE(Errors(note).find("не обеспечивает требуемую точку"), std::string::npos);

    const auto charts = BlocksOf(note, NoteBlock::Kind::FanChart);
    ASSERT_EQ(charts.size(), 1U);
    EXPECT_NE(charts[0]->fanChart->title.find("Через расчётную точку"), std::string::npos);
    ASSERT_EQ(charts[0]->fanChart->marks.size(), 3U);
}

TEST_F(FanForkNote, ActualFlowsWithoutDiaphragmsInTheirOwnTable) {
    ActualFlowOptions options;
    options.diaphragms = false;
    const NoteDocument note = Note(options);
    EXPECT_TRUE(HasHeading(note, "9. Фактические расходы"));
    // The separate script's flows (scipy's fsolve on the path equations), 3 decimals, and
    // their deviations from 1800, 1000 and 800 m³/h: +31.97, −20.56, +97.64 %.
    const std::vector<std::vector<std::string>> expected = {{"1", "1800", "2375.53", "32", ""},
                                                            {"2", "1000", "794.392", "-20.6", ""},
                                                            {"3", "800", "1581.137", "97.6", ""}};
    EXPECT_EQ(RowsOf(note, "№"), expected);
    // The fan at the actual flows: the script's 49.5507 Pa; its efficiency by PCHIP at
    // 2375.53 m³/h, 56.72 %.
    EXPECT_EQ(CellBeside(note, "Рабочая точка при фактических расходах: давление P,[Па]"), "49.6");
    EXPECT_EQ(CellBeside(note, "Рабочая точка при фактических расходах: КПД,[%]"), "56.7");
}

TEST(NetworkNoteFan, CurvesThatDoNotMeetGiveTheMessageAndNoOperatingPoint) {
    NetworkProject project;
    // A fixed 100 Pa (Pdop) the network needs at any flow, against a fan of 90 Pa at most.
    project.sections = {Section(1, std::nullopt, "1000", "10", kRound, "200", "2", "100")};
    ProjectFan fan;
    fan.fan.name = "Слабый";
    fan.fan.points = {{0, 90, std::nullopt, std::nullopt}, {1500, 0, std::nullopt, std::nullopt}};
    project.fan = fan;
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    const NetworkAnalysisResult analysis =
        AnalyseNetwork(project, result, {}, expressions, std::nullopt);
    const NoteDocument note = NetworkNote(project, result, "weak", "", analysis.View());
    EXPECT_TRUE(HasHeading(note, "8. Вентилятор"));
    EXPECT_EQ(CellBeside(note, "Рабочая точка: расход L,[м³/ч]"), "(none)");
    EXPECT_NE(Errors(note).find("не пересекаются"), std::string::npos);
    EXPECT_EQ(BlocksOf(note, NoteBlock::Kind::FanChart).size(), 1U);
}

// Warmer outside (30 °C) than inside (20 °C): the exhaust's draught reverses, which the
// table flags on the section and the remarks name.
TEST(NetworkNoteFan, ReversedFlowIsFlagged) {
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "", "3", kRect, "400x400", "1.3", "0", 2),
                        Section(2, 1, "60", "2", kRect, "140x140", "2", "0", 2)};
    project.gravity = GravityCheck{10, 5, 0.1, {}};
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    ActualFlowOptions warm;
    warm.tOut = 30;
    const NetworkAnalysisResult analysis = AnalyseNetwork(project, result, {}, expressions, warm);
    const NoteDocument note = NetworkNote(project, result, "warm", "", analysis.View());
    EXPECT_FALSE(HasHeading(note, "8. Вентилятор"));
    EXPECT_TRUE(HasHeading(note, "8. Фактические расходы"));
    const auto rows = RowsOf(note, "№");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1][0], "2");
    EXPECT_EQ(rows[1][2].front(), '-');
    EXPECT_EQ(rows[1][4], "опрокидывание тяги");
    EXPECT_NE(Errors(note).find("Участок 2: опрокидывание тяги"), std::string::npos);
}

} // namespace
} // namespace flowsizer
