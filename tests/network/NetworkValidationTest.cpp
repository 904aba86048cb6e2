// Every problem that stops a calculation, each named by its section.
#include "NetworkBuilder.h"
#include "network/NetworkCalculation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

// A root with two branches, valid as it stands.
NetworkProject BaseProject() {
    NetworkProject project;
    project.sections = {
        Section(1, std::nullopt, "", "5", kRound, "315", "0.5"),
        Section(2, 1, "1000", "10", kRound, "250", "1"),
        Section(3, 1, "600", "4", kRect, "200x150", "0.8"),
    };
    return project;
}

// Sets the fittings of the section at `index` (0 is the root, 2 the rectangular branch).
std::function<void(NetworkProject&)> Fittings(std::size_t index, nlohmann::ordered_json list) {
    return [index, list](NetworkProject& p) { p.sections[index].fittings = list; };
}

struct BrokenCase {
    std::string name;
    std::function<void(NetworkProject&)> breakIt;
    std::optional<int> section;
    std::string words; // a part of the issue's text
};

const std::vector<BrokenCase>& BrokenCases() {
    static const std::vector<BrokenCase> cases = {
        {"no sections", [](NetworkProject& p) { p.sections.clear(); }, std::nullopt,
         "нет ни одного участка"},
        {"id not above 0", [](NetworkProject& p) { p.sections[2].id = 0; }, std::nullopt,
         "в позиции 3: номер 0"},
        {"duplicate id", [](NetworkProject& p) { p.sections[2].id = 2; }, 2, "дважды"},
        {"unknown next", [](NetworkProject& p) { p.sections[2].next = 9; }, 3,
         "следующий участок 9 не существует"},
        {"two roots", [](NetworkProject& p) { p.sections[2].next.reset(); }, 3,
         "корень сети уже Участок 1"},
        {"ring without root",
         [](NetworkProject& p) {
             p.sections[0].next = 3;
             p.sections[2].next = 2;
             p.sections[1].next = 1;
         },
         1, "Участки 1 → 3 → 2 → 1 образуют кольцо"},
        {"ring beside the root",
         [](NetworkProject& p) {
             p.sections.push_back(Section(7, 8, "10", "1", kRound, "100", "0"));
             p.sections.push_back(Section(8, 7, "10", "1", kRound, "100", "0"));
         },
         7, "Участки 7 → 8 → 7 образуют кольцо"},
        {"section its own next", [](NetworkProject& p) { p.sections[1].next = 2; }, 2,
         "Участки 2 → 2 образуют кольцо"},
        {"leaf without flow", [](NetworkProject& p) { p.sections[2].flow = ""; }, 3,
         "концевого участка не задан расход"},
        {"flow zero", [](NetworkProject& p) { p.sections[1].flow = "5-5"; }, 2,
         "расход 0 м³/ч должен быть больше 0"},
        {"negative flow on a junction", [](NetworkProject& p) { p.sections[0].flow = "-1"; }, 1,
         "расход -1"},
        {"negative length", [](NetworkProject& p) { p.sections[1].length = "-0.5"; }, 2,
         "длина -0.5 м не может быть меньше 0"},
        {"flow expression error", [](NetworkProject& p) { p.sections[1].flow = "1000+"; }, 2,
         "поле «расход» = «1000+»: ожидалось число, имя или выражение"},
        {"length expression error", [](NetworkProject& p) { p.sections[1].length = ""; }, 2,
         "поле «длина» = «»: выражение пусто"},
        {"kms expression error", [](NetworkProject& p) { p.sections[2].kms = "foo"; }, 3,
         "поле «ΣКМС» = «foo»: неизвестное имя «foo»"},
        {"pdop expression error", [](NetworkProject& p) { p.sections[2].pdop = "(1"; }, 3,
         "поле «Pдоп» = «(1»: не хватает скобки"},
        {"division by zero", [](NetworkProject& p) { p.sections[1].kms = "1/0"; }, 2, "даёт INF"},
        {"round size zero", [](NetworkProject& p) { p.sections[1].size = "0"; }, 2,
         "размер «0» не прочитан: нужен диаметр"},
        {"round size given as a rectangle",
         [](NetworkProject& p) { p.sections[1].size = "250x200"; }, 2, "размер «250x200»"},
        {"rect size with one side", [](NetworkProject& p) { p.sections[2].size = "200"; }, 3,
         "нужны две стороны"},
        {"rect size negative", [](NetworkProject& p) { p.sections[2].size = "200x-150"; }, 3,
         "размер «200x-150»"},
        {"size unreadable", [](NetworkProject& p) { p.sections[1].size = "двести"; }, 2,
         "размер «двести» не прочитан"},
        {"size with the other separator", [](NetworkProject& p) { p.sections[1].size = "250,5"; },
         2, "размер «250,5»"},
        {"unknown material", [](NetworkProject& p) { p.sections[1].material = 5; }, 2,
         "материал 5 неизвестен"},
        // An area beyond the double range: no velocity, and losses that are no number.
        {"branch too wide for any loss",
         [](NetworkProject& p) { p.sections[2].size = "1e300x1e300"; }, 3,
         "Участок 3: потери не вычисляются: проверьте размер и расход участка"},
        {"root too wide for any loss", [](NetworkProject& p) { p.sections[0].size = "1e300"; }, 1,
         "Участок 1: потери не вычисляются"},
        // ρ = 0.4643·p/1.33/(t + 273) − 0.002 has no positive value here, as the chart says.
        {"air at absolute zero", [](NetworkProject& p) { p.air.t = -273; }, std::nullopt,
         "Воздух: при t = -273 °C и p = 990 гПа плотность не положительна"},
        {"air below absolute zero", [](NetworkProject& p) { p.air.t = -300; }, std::nullopt,
         "плотность не положительна"},
        {"air without pressure", [](NetworkProject& p) { p.air.p = 0; }, std::nullopt,
         "p = 0 гПа плотность не положительна"},
        {"air of negative pressure", [](NetworkProject& p) { p.air.p = -990; }, std::nullopt,
         "плотность не положительна"},
        // 1e308 m · 9.81 overflows; outside air at −273 °C has no density either.
        {"gravity height beyond the double range",
         [](NetworkProject& p) { p.gravity = GravityCheck{.height = 1e308, .tOut = 5}; },
         std::nullopt,
         "Проверка естественной тяги не вычисляется при высоте 1E308 м (путь от "
         "участка 2)"},
        {"gravity height with equal temperatures",
         [](NetworkProject& p) { p.gravity = GravityCheck{.height = 1e308, .tOut = 20}; },
         std::nullopt, "Проверка естественной тяги не вычисляется"},
        {"gravity outside air at absolute zero",
         [](NetworkProject& p) { p.gravity = GravityCheck{.height = 6, .tOut = -273}; },
         std::nullopt, "Наружный воздух: при tн = -273 °C плотность не положительна"},
        {"gravity outside air below absolute zero",
         [](NetworkProject& p) { p.gravity = GravityCheck{.height = 6, .tOut = -300}; },
         std::nullopt, "при tн = -300 °C плотность не положительна"},
        {"gravity reserve beyond any percentage",
         [](NetworkProject& p) {
             p.gravity = GravityCheck{.height = 6, .tOut = 5, .reserve = 1e307};
         },
         std::nullopt, "требуемый запас 1E307 не выражается в процентах"},
        {"auto without a catalogue", [](NetworkProject& p) { p.sections[1].size = "auto"; }, 2,
         "каталог RoundDuct.txt пуст"},
        {"fittings not a list", Fittings(2, {{"code", "exit.free"}}), 3,
         "«fittings» должен быть массивом"},
        {"fitting not an object", Fittings(2, {5}), 3, "местное сопротивление 1: ожидается объект"},
        {"fitting without a code", Fittings(2, {{{"count", 1}}}), 3, "не задан код вида «code»"},
        {"unknown fitting code", Fittings(2, {{{"code", "exit.free"}}, {{"code", "elbow.square"}}}),
         3, "местное сопротивление 2: неизвестный вид «elbow.square»"},
        {"parameters not an object",
         Fittings(2, {{{"code", "elbow.round"}, {"parameters", {90, 1}}}}), 3,
         "«parameters» должен быть объектом"},
        {"parameter not a number",
         Fittings(2, {{{"code", "elbow.round"}, {"parameters", {{"angle", "90"}, {"rd", 1}}}}}), 3,
         "Отвод круглый плавный: параметр angle = \"90\", а нужно число"},
        {"parameter out of range",
         Fittings(2, {{{"code", "elbow.round"}, {"parameters", {{"angle", 200}, {"rd", 1}}}}}), 3,
         "«Угол поворота δ» = 200 вне диапазона"},
        {"parameter missing",
         Fittings(2, {{{"code", "elbow.round"}, {"parameters", {{"angle", 90}}}}}), 3,
         "Отвод круглый плавный: не задан параметр «Радиус R/D»"},
        {"parameter unknown",
         Fittings(1, {{{"code", "exit.free"}, {"parameters", {{"angle", 90}}}}}), 2,
         "Свободный выход: неизвестный параметр angle"},
        {"count zero", Fittings(1, {{{"code", "exit.free"}, {"count", 0}}}), 2,
         "«count» = 0, а нужно целое число больше 0"},
        {"count not whole", Fittings(1, {{{"code", "exit.free"}, {"count", 1.5}}}), 2,
         "«count» = 1.5"},
        {"count beyond any int",
         Fittings(1,
                  {{{"code", "exit.free"}, {"count", std::numeric_limits<std::uint64_t>::max()}}}),
         2, "«count» = 18446744073709551615"},
        {"tee on the root",
         Fittings(0, {{{"code", "tee.supply.run"}, {"parameters", {{"qb", 100}, {"db", 100}}}}}), 1,
         "у участка нет следующего, откуда тройник взял бы qc и dc"},
        // Known only once the flow downstream is: a branch of 1000 m³/h out of a root typed
        // as 900. (A typed qb the network contradicts is replaced with a remark instead.)
        {"tee branch above the flow downstream",
         [](NetworkProject& p) {
             p.sections[0].flow = "900";
             p.sections[1].fittings = nlohmann::ordered_json{
                 {{"code", "tee.supply.branch"}, {"parameters", {{"qb", 1000}, {"db", 250}}}}};
         },
         2,
         "местное сопротивление 1: Тройник на притоке: ответвление: участок несёт 1000 м³/ч, "
         "больше общего "
         "расхода 900 м³/ч следующего участка"},
    };
    return cases;
}

TEST(NetworkValidation, BaseProjectIsValid) {
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(BaseProject(), {}, expressions);
    EXPECT_TRUE(result.computed);
    EXPECT_TRUE(result.issues.empty());
}

TEST(NetworkValidation, EachProblemStopsWithAnIssueNamingItsSection) {
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.name);
        NetworkProject project = BaseProject();
        c.breakIt(project);
        NetworkExpressions expressions;
        const NetworkResult result = CalculateNetwork(project, {}, expressions);
        EXPECT_FALSE(result.computed);
        EXPECT_TRUE(result.sections.empty());
        const auto found =
            std::find_if(result.issues.begin(), result.issues.end(), [&](const NetworkIssue& i) {
                return i.text.find(c.words) != std::string::npos;
            });
        ASSERT_NE(found, result.issues.end())
            << (result.issues.empty() ? "no issue" : result.issues.front().text);
        EXPECT_EQ(found->section, c.section);
        if (c.section) {
            EXPECT_NE(found->text.find(std::to_string(*c.section)), std::string::npos);
        }
    }
}

TEST(NetworkValidation, AllProblemsOfAllSectionsAreListedAtOnce) {
    NetworkProject project = BaseProject();
    project.sections[1].flow = "0";
    project.sections[1].length = "x";
    project.sections[2].size = "auto";
    project.autosize.maxVelocity = 0;
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    std::vector<std::optional<int>> sections;
    for (const NetworkIssue& issue : result.issues) {
        sections.push_back(issue.section);
    }
    EXPECT_EQ(sections, (std::vector<std::optional<int>>{2, 2, 3, 3}));
}

TEST(NetworkValidation, RecalculatingAnUnchangedProjectCompilesNothing) {
    const NetworkProject project = BaseProject();
    NetworkExpressions expressions;
    CalculateNetwork(project, {}, expressions);
    const std::size_t compiled = expressions.Compilations();
    const NetworkResult again = CalculateNetwork(project, {}, expressions);
    EXPECT_TRUE(again.computed);
    EXPECT_EQ(expressions.Compilations(), compiled);
}

} // namespace
} // namespace flowsizer
