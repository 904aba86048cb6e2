// Conical transitions by Idelchik's formulas, computed by hand in double precision.
#include "ZetaCase.h"

namespace flowsizer::fittings {
namespace {

class TransitionZeta : public testing::TestWithParam<ZetaCase> {};

TEST_P(TransitionZeta, MatchesHandCalculation) {
    ExpectZeta(GetParam());
}

// The 90° diffuser reaches the sudden expansion (1 − 1/4)² and stays there.
INSTANTIATE_TEST_SUITE_P(
    Diffuser, TransitionZeta,
    testing::Values(
        ZetaCase{"diffuser", {{"d1", 200}, {"d2", 250}, {"angle", 20}}, 0.04738637027391876},
        ZetaCase{"diffuser", {{"d1", 100}, {"d2", 200}, {"angle", 30}}, 0.3470068681631073},
        ZetaCase{"diffuser", {{"d1", 200}, {"d2", 400}, {"angle", 10}}, 0.08564701531817433},
        ZetaCase{"diffuser", {{"d1", 100}, {"d2", 200}, {"angle", 90}}, 0.5625}));

// At 180° the confuser is nearly the sharp entry from a large duct.
INSTANTIATE_TEST_SUITE_P(
    Confuser, TransitionZeta,
    testing::Values(
        ZetaCase{"confuser", {{"d1", 200}, {"d2", 100}, {"angle", 30}}, 0.04423421387900664},
        ZetaCase{"confuser", {{"d1", 250}, {"d2", 200}, {"angle", 60}}, 0.061530605660018674},
        ZetaCase{"confuser", {{"d1", 400}, {"d2", 100}, {"angle", 180}}, 0.44915672680213087}));

TEST(TransitionZeta, RefusesTheWrongDirection) {
    EXPECT_THROW(Zeta(KindByCode("diffuser"), {{"d1", 250}, {"d2", 200}, {"angle", 20}}),
                 FittingError);
    EXPECT_THROW(Zeta(KindByCode("diffuser"), {{"d1", 200}, {"d2", 200}, {"angle", 20}}),
                 FittingError);
    EXPECT_THROW(Zeta(KindByCode("confuser"), {{"d1", 200}, {"d2", 250}, {"angle", 20}}),
                 FittingError);
}

} // namespace
} // namespace flowsizer::fittings
