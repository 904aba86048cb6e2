// The orifice plate by its formula and typed coefficients, computed by hand.
#include "ZetaCase.h"

namespace flowsizer::fittings {
namespace {

class TypedAndOrificeZeta : public testing::TestWithParam<ZetaCase> {};

TEST_P(TypedAndOrificeZeta, MatchesHandCalculation) {
    ExpectZeta(GetParam());
}

// ζ = ((1 − f) + 0.707·(1 − f)^0.375)² / f²; d0 150 in d 200 is f = 0.5625. A grille's ζ
// on its free area 0.2 m² of a 0.5 m² duct counts (0.5/0.2)² times.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedAndOrificeZeta,
    testing::Values(ZetaCase{"diaphragm", {{"f", 0.5}}, 4.3695340815808175},
                    ZetaCase{"diaphragm", {{"f", 0.25}}, 30.67823351108971},
                    ZetaCase{"diaphragm", {{"f", 0.1}}, 249.517068988872},
                    ZetaCase{"diaphragm", {{"f", 0.05}}, 1080.4774229661862},
                    ZetaCase{"diaphragm", {{"f", 1}}, 0},
                    ZetaCase{"diaphragm", {{"d0", 150}, {"d", 200}}, 2.8887591046550734},
                    ZetaCase{"grille", {{"zeta", 1.8}}, 1.8},
                    ZetaCase{"grille", {{"zeta", 1.8}, {"f0", 0.2}, {"F", 0.5}}, 11.25},
                    ZetaCase{"custom", {{"zeta", 0}}, 0},
                    ZetaCase{"custom", {{"zeta", 2.5}}, 2.5}));

TEST(TypedAndOrificeZeta, RefusesIncompleteOrMixedAlternatives) {
    const ParameterValues diaphragms[] = {
        {}, {{"d0", 150}}, {{"f", 0.5}, {"d", 200}}, {{"d0", 250}, {"d", 200}}};
    for (const ParameterValues& values : diaphragms) {
        EXPECT_THROW(Zeta(KindByCode("diaphragm"), values), FittingError);
    }
    EXPECT_THROW(Zeta(KindByCode("grille"), {{"zeta", 1}, {"f0", 0.2}}), FittingError);
    EXPECT_THROW(Zeta(KindByCode("custom"), {{"zeta", 1}, {"F", 0.2}}), FittingError);
}

// An opening so small that ζ ≈ 1.707²/f² overflows the double range is refused, not INF.
TEST(TypedAndOrificeZeta, RefusesAnOpeningWhoseZetaIsNoFiniteNumber) {
    const ParameterValues tiny[] = {{{"f", 1e-300}}, {{"d0", 1e-200}, {"d", 200}}};
    for (const ParameterValues& values : tiny) {
        EXPECT_THROW(Zeta(KindByCode("diaphragm"), values), FittingError);
        EXPECT_THROW(ZetaOnSection(KindByCode("diaphragm"), values, {1000, 0.05}), FittingError);
    }
}

} // namespace
} // namespace flowsizer::fittings
