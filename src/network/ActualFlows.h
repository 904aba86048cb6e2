// The flows the built network really carries: at every junction the branches that meet
// lose the same pressure, driven by the fan at its operating point, by the gravitational
// pressure of each path, or by both.
#pragma once

#include "BuiltNetwork.h"
#include "FanCurves.h"

#include <optional>
#include <vector>

namespace flowsizer {

// What drives the air. `pathPressure` holds, by the tree's indexes, the gravitational
// pressure of the path from each far end to the root (Pa, 0 for the others).
struct FlowDrivers {
    const FanCurves* fan = nullptr;
    std::vector<double> pathPressure;
};

struct ActualFlowSolution {
    bool solved = false;
    std::vector<double> flows; // m³/h by the tree's indexes, negative when reversed
    std::vector<double> losses;
    int iterations = 0;
    std::optional<std::size_t> worstPath; // the far end of the largest mismatch when unsolved
    double worstMismatch = 0;             // Pa
};

inline constexpr double kFlowTolerance = 1e-9;

// Newton's method on the path equations, the flows of the far ends as unknowns. The
// linear system of each step is that of a tree of resistances, solved from the far ends
// to the root and back (linear in the sections); the step is halved until the squared
// mismatch falls. The fittings' ζ follow the flows between the steps. Stops when no
// flow moves by more than kFlowTolerance of itself (1e-12 of the root's design flow for
// a flow near zero, and no less than the rounding of the pressures along its path
// decides), or after `maxIterations`.
ActualFlowSolution SolveActualFlows(const BuiltNetwork& network, const FlowDrivers& drivers,
                                    double initialScale, int maxIterations = 200);

} // namespace flowsizer
