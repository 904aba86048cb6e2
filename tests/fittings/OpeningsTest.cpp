// Entries and the free exit against Idelchik's values as python3-fluids gives them
// (entrance_sharp, entrance_rounded and exit_normal at the table's rows), and linear
// interpolation between rows by hand.
#include "ZetaCase.h"

namespace flowsizer::fittings {
namespace {

class OpeningZeta : public testing::TestWithParam<ZetaCase> {};

TEST_P(OpeningZeta, MatchesIdelchik) {
    ExpectZeta(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Openings, OpeningZeta,
                         testing::Values(ZetaCase{"entry.sharp", {}, 0.5},
                                         ZetaCase{"exit.free", {}, 1.0},
                                         ZetaCase{"entry.rounded", {{"rd", 0}}, 0.5},
                                         ZetaCase{"entry.rounded", {{"rd", 0.01}}, 0.44},
                                         ZetaCase{"entry.rounded", {{"rd", 0.05}}, 0.22},
                                         ZetaCase{"entry.rounded", {{"rd", 0.08}}, 0.15},
                                         ZetaCase{"entry.rounded", {{"rd", 0.2}}, 0.03},
                                         ZetaCase{"entry.rounded", {{"rd", 0.1}}, 0.12},
                                         ZetaCase{"entry.rounded", {{"rd", 0.015}}, 0.405},
                                         ZetaCase{"entry.rounded", {{"rd", 0.5}}, 0.03}));

} // namespace
} // namespace flowsizer::fittings
