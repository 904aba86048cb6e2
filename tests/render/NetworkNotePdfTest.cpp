// The network's calculation note printed: a 60-section project spans several pages, the
// table's header and the page number on each, every section in order, then the main
// path, the balancing and the gravity check; a project that cannot be calculated says why.
#include "PdfText.h"
#include "network/NetworkBuilder.h"

#include "network/NetworkCalculation.h"
#include "render/NotePdf.h"
#include "report/NetworkNote.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

// A trunk of 30 sections towards the fan (1 at the fan) and a branch of 200 m³/h into each.
NetworkProject SixtySections() {
    NetworkProject project;
    for (int id = 1; id <= 30; ++id) {
        project.sections.push_back(Section(id, id == 1 ? std::nullopt : std::optional<int>(id - 1),
                                           "", "3", kRound, "400", "0.5"));
    }
    for (int id = 31; id <= 60; ++id) {
        project.sections.push_back(Section(id, id - 30, "200", "5", kRound, "160", "1"));
    }
    return project;
}

TEST(NetworkNotePdfTest, SixtySectionsOnSeveralPagesWithTheHeaderOnEach) {
    const NetworkProject project = SixtySections();
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    const QByteArray pdf = NotePdf(NetworkNote(project, result, "Корпус А", "01.02.2026"));

    const std::string all = PdfText(pdf);
    const int pages = static_cast<int>(std::count(all.begin(), all.end(), '\f'));
    ASSERT_GE(pages, 2);
    std::vector<std::string> order = {
        "Расчётная записка", "Аэродинамический расчёт сети «Корпус А»", "Таблица участков"};
    // Section 1 carries the whole 6000 m³/h, a branch its own 200.
    order.push_back("6000");
    for (int id = 31; id <= 60; ++id) {
        order.push_back("\n" + std::to_string(id) + " ");
    }
    for (const char* part : {"Основное направление", "Увязка ответвлений", "диафрагма",
                             "Проверка естественной тяги", "Проверка не задана"}) {
        order.push_back(part);
    }
    ExpectInOrder(all, order);

    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PdfText(pdf, page);
        EXPECT_NE(text.find("Расчётная записка: Аэродинамический расчёт сети"), std::string::npos);
        EXPECT_NE(text.find("Страница " + std::to_string(page) + " из " + std::to_string(pages)),
                  std::string::npos);
    }
    // Every page from the table's first row to the heading after it carries its header.
    const auto pageOf = [&](const std::string& part) {
        const std::size_t at = all.find(part);
        return 1 + static_cast<int>(std::count(all.begin(), all.begin() + at, '\f'));
    };
    const int first = pageOf("6000");
    const int last = pageOf("Основное направление");
    ASSERT_GT(last, first);
    for (int page = first; page <= last; ++page) {
        SCOPED_TRACE(page);
        ExpectInOrder(PdfText(pdf, page), {"№", "След.", "Pдоп, Па", "ΣΔP, Па", "Осн."});
    }
}

TEST(NetworkNotePdfTest, AProjectThatCannotBeCalculatedListsWhyInsteadOfTheTable) {
    NetworkProject project;
    project.sections.push_back(Section(1, std::nullopt, "", "5", kRound, "315", "0.5"));
    project.sections.push_back(Section(2, 9, "1000", "10", kRound, "250", "1"));
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_FALSE(result.computed);
    ASSERT_FALSE(result.issues.empty());

    const std::string text = PdfText(NotePdf(NetworkNote(project, result, "Ошибка", "")));
    ExpectInOrder(text, {"Исходные данные", "Расчёт не выполнен", "Участок 2"});
    EXPECT_EQ(text.find("Таблица участков"), std::string::npos);
    // The project's sections are counted; no density of 0 stands for the one not computed.
    const std::size_t end = text.find('\n', text.find("Число участков"));
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(text.substr(text.find_last_of(' ', end) + 1, 2), "2\n");
    EXPECT_EQ(text.find("Плотность воздуха"), std::string::npos);
}

// A reviewer follows every figure: each wall's material, Δ and note, each fitting with its
// parameters, count, ζ on its own basis, ζ on the section's velocity and its source.
TEST(NetworkNotePdfTest, EveryFittingIsListedWithItsZetaBasisAndSource) {
    NetworkProject project;
    project.sections.push_back(Section(1, std::nullopt, "", "5", kRound, "315", "0.5"));
    project.sections.push_back(Section(2, 1, "1000", "10", kRound, "250", "0"));
    project.sections.push_back(Section(3, 1, "600", "4", kRect, "250x150", "0.3", "0", 2));
    project.sections[0].note = "шахта";
    // Two 90° elbows of R/D 1: Idelchik's A1·B1 = 1·0.21 each.
    project.sections[1].fittings = nlohmann::ordered_json::array(
        {{{"code", "elbow.round"}, {"parameters", {{"angle", 90}, {"rd", 1}}}, {"count", 2}}});
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);

    const std::string text = PdfText(NotePdf(NetworkNote(project, result, "Отводы", "")));
    // Cells wrap onto several lines, centred on their row: the source's first line comes first.
    ExpectInOrder(text, {"Δ — абсолютная шероховатость стенок: Стальной — 0.1 мм; Кирпичный — 4 мм",
                         "Материалы и примечания участков", "шахта", "Кирпичный",
                         "Местные сопротивления участков", "Идельчик", "Отвод круглый", "0.21",
                         "местная часть", "Введено", "Итого", "0.42"});
}

TEST(NetworkNotePdfTest, EndsWithTheSchematicOfEverySection) {
    const NetworkProject project = SixtySections();
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    const std::string all = PdfText(NotePdf(NetworkNote(project, result, "Корпус А", "")));
    const std::size_t start = all.find("Схема сети");
    ASSERT_NE(start, std::string::npos);
    const std::string drawing = all.substr(start);
    // Each section's number and size once, read as the number before each «Ø»; 30 branches
    // of 200 m³/h reach the fan.
    std::map<int, std::vector<std::string>> sizes;
    for (std::size_t at = drawing.find("Ø"); at != std::string::npos;
         at = drawing.find("Ø", at + 1)) {
        std::size_t end = at;
        while (end > 0 && std::isspace(static_cast<unsigned char>(drawing[end - 1]))) {
            --end;
        }
        std::size_t begin = end;
        while (begin > 0 && std::isdigit(static_cast<unsigned char>(drawing[begin - 1]))) {
            --begin;
        }
        ASSERT_LT(begin, end) << drawing.substr(at, 10);
        sizes[std::stoi(drawing.substr(begin, end - begin))].push_back(drawing.substr(at + 2, 3));
    }
    ASSERT_EQ(sizes.size(), 60U);
    for (const auto& [id, shown] : sizes) {
        EXPECT_EQ(shown, std::vector<std::string>{id <= 30 ? "400" : "160"}) << id;
    }
    EXPECT_NE(drawing.find("6000 м³/ч"), std::string::npos);
}

// Wherever the page ends, the heading «Схема сети» is printed on the page of the drawing's
// first band: paragraphs pushed before it move it down the page one line at a time.
TEST(NetworkNotePdfTest, TheSchematicsHeadingStaysWithTheDrawing) {
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "", "5", kRound, "315", "0"),
                        Section(2, 1, "500", "3", kRound, "200", "1"),
                        Section(3, 1, "400", "4", kRound, "200", "1")};
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed);
    const NoteDocument note = NetworkNote(project, result, "Корпус А", "");
    const auto heading = std::find_if(note.blocks.begin(), note.blocks.end(), [](const auto& b) {
        return b.kind == NoteBlock::Kind::Heading && b.text.find("Схема сети") != std::string::npos;
    });
    ASSERT_NE(heading, note.blocks.end());
    const auto at = heading - note.blocks.begin();
    for (int filler = 0; filler <= 40; ++filler) {
        NoteDocument moved = note;
        const NoteBlock line{NoteBlock::Kind::Paragraph, "Строка", {}, {}, {}};
        moved.blocks.insert(moved.blocks.begin() + at, static_cast<std::size_t>(filler), line);
        const std::string all = PdfText(NotePdf(moved));
        const std::size_t title = all.find("Схема сети");
        const std::size_t drawing = all.find("вентилятору", title);
        ASSERT_NE(drawing, std::string::npos) << filler;
        EXPECT_EQ(all.find('\f', title), all.find('\f', drawing)) << filler << " paragraphs";
    }
}

} // namespace
} // namespace flowsizer
