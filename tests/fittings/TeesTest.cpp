// Tees against python3-fluids' K_branch_diverging_Crane, K_run_diverging_Crane,
// K_branch_converging_Crane and K_run_converging_Crane, called with D_run = dc,
// D_branch = db, Q_run = qc − qb, Q_branch = qb and the angle.
#include "ZetaCase.h"

#include <string_view>
#include <vector>

namespace flowsizer::fittings {
namespace {

struct TeeRow {
    double qc, qb, dc, db, angle;
    double supplyBranch, supplyRun, exhaustBranch, exhaustRun;
};

// Each row crosses a different limb of Crane's coefficient tables: small and large branch
// areas, branch shares on both sides of 0.4, 0.5 and 0.6, equal diameters at 90°, angles
// on and between the table's rows, no branch flow and all of it.
const std::vector<TeeRow> kRows = {
    {1000, 400, 200, 100, 90, 3.5599999999999996, 0.064, 2.8399999999999994, 0.46},
    {1000, 400, 200, 100, 45, 1.063751806166499, 0.064, 1.9375999999999998, -0.26239999999999986},
    {1000, 400, 200, 100, 60, 1.6071999999999995, 0.064, 2.1999999999999993, 0.0},
    {1000, 400, 200, 100, 50, 1.2325253121825208, 0.064, 2.025066666666666, -0.17493333333333327},
    {1000, 300, 250, 200, 90, 1.06591796875, -0.072, 0.15102773437500008, 0.375},
    {1000, 700, 250, 200, 90, 1.3588867187499998, 0.05879999999999998, 1.1089589843749998, 0.595},
    {1000, 300, 250, 200, 45, 0.45658744321284167, -0.072, 0.026110546875000102,
     0.31171875000000004},
    {1000, 700, 250, 200, 30, 0.1811150950329242, 0.05879999999999998, 0.3762558593749999,
     -0.4221874999999997},
    {1000, 500, 250, 250, 90, 1.155625, 0.0, 0.41250000000000003, 0.525},
    {1000, 200, 250, 250, 90, 1.024144, -0.048, -0.17280000000000018, 0.27},
    {1000, 800, 250, 250, 60, 0.7152, 0.11519999999999996, 0.506, 0.32000000000000006},
    {1000, 0, 250, 160, 90, 1.0, 0.0, -0.9, 0.0},
    {1000, 1000, 250, 250, 90, 1.6900000000000002, 0.3, 1.1, 0.55},
};

TEST(TeeZeta, MatchesCraneAsPythonFluidsComputesIt) {
    for (const TeeRow& row : kRows) {
        const ParameterValues values = {
            {"qc", row.qc}, {"qb", row.qb}, {"dc", row.dc}, {"db", row.db}, {"angle", row.angle}};
        const std::pair<std::string_view, double> expected[] = {
            {"tee.supply.branch", row.supplyBranch},
            {"tee.supply.run", row.supplyRun},
            {"tee.exhaust.branch", row.exhaustBranch},
            {"tee.exhaust.run", row.exhaustRun},
        };
        for (const auto& [code, zeta] : expected) {
            ExpectZeta({std::string(code), values, zeta});
        }
    }
}

TEST(TeeZeta, RefusesABranchLargerThanTheWhole) {
    const FittingKind& tee = KindByCode("tee.supply.branch");
    EXPECT_THROW(Zeta(tee, {{"qc", 500}, {"qb", 600}, {"dc", 250}, {"db", 200}, {"angle", 90}}),
                 FittingError);
    EXPECT_THROW(Zeta(tee, {{"qc", 500}, {"qb", 200}, {"dc", 250}, {"db", 315}, {"angle", 90}}),
                 FittingError);
}

} // namespace
} // namespace flowsizer::fittings
