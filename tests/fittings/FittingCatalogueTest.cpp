// Looking kinds up, checking parameters, and converting ζ to the section's velocity.
#include "fittings/FittingCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace flowsizer::fittings {
namespace {

std::string ErrorOf(std::string_view code, const ParameterValues& values) {
    try {
        Zeta(KindByCode(code), values);
    } catch (const FittingError& error) {
        return error.what();
    }
    return "";
}

TEST(FittingCatalogue, FindsEveryKindByItsOwnCodeOnly) {
    std::set<std::string_view> codes;
    for (const FittingKind* kind : AllKinds()) {
        EXPECT_EQ(FindKind(kind->code), kind);
        EXPECT_TRUE(codes.insert(kind->code).second) << kind->code;
        EXPECT_FALSE(kind->source.empty()) << kind->code;
        EXPECT_NO_THROW(Zeta(*kind, DefaultValues(*kind))) << kind->code;
    }
    EXPECT_EQ(FindKind("elbow"), nullptr);
    EXPECT_THROW(KindByCode("elbow.square"), FittingError);
}

TEST(FittingCatalogue, NamesTheParameterThatIsWrong) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        std::string_view code;
        ParameterValues values;
        std::string message;
    };
    const Row rows[] = {
        {"elbow.round", {{"angle", 90}}, "Отвод круглый плавный: не задан параметр «Радиус R/D»"},
        {"elbow.round",
         {{"angle", 90}, {"rd", 1}, {"d", 200}},
         "Отвод круглый плавный: неизвестный параметр d"},
        {"elbow.round",
         {{"angle", 181}, {"rd", 1}},
         "Отвод круглый плавный: «Угол поворота δ» = 181 вне диапазона [0; 180]"},
        {"elbow.round",
         {{"angle", -1}, {"rd", 1}},
         "Отвод круглый плавный: «Угол поворота δ» = -1 вне диапазона [0; 180]"},
        {"elbow.round",
         {{"angle", 90}, {"rd", 0.4}},
         "Отвод круглый плавный: «Радиус R/D» = 0.4 вне диапазона [0.5; 20]"},
        {"elbow.round",
         {{"angle", nan}, {"rd", 1}},
         "Отвод круглый плавный: «Угол поворота δ» = nan вне диапазона [0; 180]"},
        {"elbow.round",
         {{"angle", 90}, {"rd", inf}},
         "Отвод круглый плавный: «Радиус R/D» = inf вне диапазона [0.5; 20]"},
        {"diffuser",
         {{"d1", 0}, {"d2", 250}, {"angle", 20}},
         "Диффузор конический: «Диаметр на входе d1» = 0 вне диапазона (0; 10000]"},
        {"diaphragm", {{"f", 0}}, "Диафрагма: «Отношение площадей F0/F» = 0 вне диапазона (0; 1]"},
        {"tee.exhaust.run",
         {{"qc", 1000}, {"qb", 300}, {"dc", 250}, {"db", 200}, {"angle", 20}},
         "Тройник на вытяжке: проход: «Угол ответвления» = 20 вне диапазона [30; 90]"},
        {"custom", {{"zeta", -0.5}}, "Прочее: «Коэффициент ζ» = -0.5 вне диапазона [0; 1000000]"},
        // Too long for fixed notation: in exponent notation, not cut off.
        {"elbow.round",
         {{"angle", 1e308}, {"rd", 1}},
         "Отвод круглый плавный: «Угол поворота δ» = 1e+308 вне диапазона [0; 180]"},
        {"elbow.round",
         {{"angle", -1e-300}, {"rd", 1}},
         "Отвод круглый плавный: «Угол поворота δ» = -1e-300 вне диапазона [0; 180]"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ErrorOf(row.code, row.values), row.message);
    }
}

double RoundArea(double diameterMm) {
    return std::acos(-1.0) * diameterMm * diameterMm / 4e6;
}

// V_basis/V_section by hand: a tee's combined 1000 m³/h in 200 mm against a 100 mm section
// at 400 m³/h is (1000/400)·(100/200)², squared 0.390625; a diffuser 200 → 250 mm, ζ 0.0486
// on its small end, on its 250 mm section is (250/200)⁴ = 2.44140625 times that.
TEST(FittingCatalogue, ConvertsZetaToTheSectionVelocity) {
    const ParameterValues tee = {
        {"qc", 1000}, {"qb", 400}, {"dc", 200}, {"db", 100}, {"angle", 90}};
    EXPECT_NEAR(ZetaOnSection(KindByCode("tee.supply.branch"), tee, {400, RoundArea(100)}),
                3.56 * 0.390625, 1e-12);
    const ParameterValues diffuser = {{"d1", 200}, {"d2", 250}, {"angle", 20}};
    EXPECT_NEAR(ZetaOnSection(KindByCode("diffuser"), diffuser, {800, RoundArea(250)}),
                0.0486 * 2.44140625, 1e-12);
    // The same diffuser feeding a 250x200 rectangular section: (0.05/(π·0.2²/4))².
    EXPECT_NEAR(ZetaOnSection(KindByCode("diffuser"), diffuser, {800, 0.25 * 0.2}),
                0.12310523812544034, 1e-12);
    EXPECT_NEAR(ZetaOnSection(KindByCode("confuser"), {{"d1", 250}, {"d2", 200}, {"angle", 60}},
                              {800, RoundArea(200)}),
                0.061530605660018674, 1e-12);
    EXPECT_EQ(ZetaOnSection(KindByCode("elbow.round"), {{"angle", 90}, {"rd", 1}}, {0, 0}), 0.21);
    EXPECT_THROW(ZetaOnSection(KindByCode("diffuser"), diffuser, {0, RoundArea(250)}),
                 FittingError);
}

} // namespace
} // namespace flowsizer::fittings
