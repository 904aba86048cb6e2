// Damped Newton over the tree. Each section j carries an affine relation between the
// pressure its subtree loses, π_j, and the change of its flow, δ_j: π_j = A_j + B_j δ_j,
// built from the far ends (where A is the loss less the path's gravitational pressure,
// B the loss's slope) towards the root (upstream relations in parallel, then the section
// in series); at the root π meets the fan's pressure, and the changes go back up.
#include "ActualFlows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace flowsizer {
namespace {

constexpr double kArmijo = 1e-4;
constexpr double kSmallestStep = 1e-12;
// Against a vanishing slope at zero flow (the loss grows as Q^1.75 there).
constexpr double kSlopeFloor = 1e-9;

class TreeSolver {
public:
    TreeSolver(const BuiltNetwork& network, const FlowDrivers& drivers)
        : network_(network), drivers_(drivers), count_(network.sections.size()), order_(),
          zeta_(count_), loss_(count_), slope_(count_), mismatch_(count_), a_(count_), b_(count_),
          parallel_(count_), parallelSum_(count_), toRoot_(count_) {
        const auto& rootFirst = network.tree.rootFirst;
        order_.assign(rootFirst.rbegin(), rootFirst.rend());
        double pressureScale = 0;
        for (const double p : drivers.pathPressure) {
            pressureScale = std::max(pressureScale, std::abs(p));
        }
        if (drivers.fan) {
            pressureScale = std::max(pressureScale, drivers.fan->Pressure(0));
        }
        pressureScale_ = pressureScale > 0 ? pressureScale : 1;
        flowScale_ = network.sections[network.tree.root].designFlow;
    }

    // Flows of every section from those of the far ends.
    void Complete(std::vector<double>& flows) const {
        for (const std::size_t i : order_) {
            const auto& upstream = network_.tree.upstream[i];
            if (upstream.empty()) {
                continue;
            }
            double sum = 0;
            for (const std::size_t u : upstream) {
                sum += flows[u];
            }
            flows[i] = network_.sections[i].share * sum;
        }
    }

    // Losses, slopes and the mismatch of every path; returns half the sum of squares,
    // in units of the pressure scale.
    double Evaluate(const std::vector<double>& flows) {
        for (const std::size_t i : order_) {
            zeta_[i] = SectionZeta(network_, i, flows);
            const SectionLoss loss = LossAt(network_.sections[i], flows[i], zeta_[i], network_.rho);
            loss_[i] = loss.loss;
            const double floor = kSlopeFloor * pressureScale_ / network_.sections[i].designFlow;
            slope_[i] = std::max(loss.slope, floor);
        }
        fanPressure_ = drivers_.fan ? drivers_.fan->Pressure(flows[network_.tree.root]) : 0;
        fanSlope_ = drivers_.fan
                        ? std::min(drivers_.fan->PressureSlope(flows[network_.tree.root]), 0.0)
                        : 0;
        // The loss from each section's far ends to the root, root first.
        std::vector<double>& toRoot = toRoot_;
        double sum = 0;
        for (const std::size_t i : network_.tree.rootFirst) {
            const auto& next = network_.downstream[i];
            toRoot[i] = loss_[i] + (next ? toRoot[*next] : 0);
            if (network_.tree.upstream[i].empty()) {
                mismatch_[i] = toRoot[i] - drivers_.pathPressure[i] - fanPressure_;
                const double scaled = mismatch_[i] / pressureScale_;
                sum += scaled * scaled;
            } else {
                mismatch_[i] = 0;
            }
        }
        return sum / 2;
    }

    // The Newton step for the far ends' flows, from the last Evaluate.
    std::vector<double> Step() {
        for (const std::size_t i : order_) {
            const auto& upstream = network_.tree.upstream[i];
            if (upstream.empty()) {
                a_[i] = loss_[i] - drivers_.pathPressure[i];
                b_[i] = slope_[i];
                continue;
            }
            double conductance = 0;
            double weighted = 0;
            for (const std::size_t u : upstream) {
                conductance += 1 / b_[u];
                weighted += a_[u] / b_[u];
            }
            parallel_[i] = conductance;
            parallelSum_[i] = weighted;
            a_[i] = loss_[i] + weighted / conductance;
            b_[i] = slope_[i] + 1 / (network_.sections[i].share * conductance);
        }
        const std::size_t root = network_.tree.root;
        std::vector<double> step(count_);
        step[root] = (fanPressure_ - a_[root]) / (b_[root] - fanSlope_);
        for (const std::size_t i : network_.tree.rootFirst) {
            const auto& upstream = network_.tree.upstream[i];
            if (upstream.empty()) {
                continue;
            }
            const double node =
                (step[i] / network_.sections[i].share + parallelSum_[i]) / parallel_[i];
            for (const std::size_t u : upstream) {
                step[u] = (node - a_[u]) / b_[u];
            }
        }
        return step;
    }

    // Every flow within the tolerance, or within what the rounding of the pressures along
    // its path to the root leaves undecided, where that is coarser (a branch of small loss
    // under a trunk of great loss).
    bool Converged(const std::vector<double>& before, const std::vector<double>& after) const {
        constexpr double kRounding = 64 * std::numeric_limits<double>::epsilon();
        for (std::size_t i = 0; i < count_; ++i) {
            const double pressure = std::abs(toRoot_[i]) + std::abs(fanPressure_);
            const double allowed = kFlowTolerance * std::abs(after[i]) + 1e-12 * flowScale_ +
                                   kRounding * pressure / b_[i];
            if (!(std::abs(after[i] - before[i]) <= allowed)) {
                return false;
            }
        }
        return true;
    }

    const std::vector<double>& Losses() const { return loss_; }

    std::pair<std::size_t, double> WorstPath() const {
        std::size_t worst = network_.tree.root;
        double largest = -1;
        for (std::size_t i = 0; i < count_; ++i) {
            if (network_.tree.upstream[i].empty() && std::abs(mismatch_[i]) > largest) {
                largest = std::abs(mismatch_[i]);
                worst = i;
            }
        }
        return {worst, largest};
    }

private:
    const BuiltNetwork& network_;
    const FlowDrivers& drivers_;
    std::size_t count_;
    std::vector<std::size_t> order_; // far ends first
    std::vector<double> zeta_, loss_, slope_, mismatch_, a_, b_, parallel_, parallelSum_, toRoot_;
    double fanPressure_ = 0;
    double fanSlope_ = 0;
    double pressureScale_ = 1;
    double flowScale_ = 1;
};

} // namespace

ActualFlowSolution SolveActualFlows(const BuiltNetwork& network, const FlowDrivers& drivers,
                                    double initialScale, int maxIterations) {
    TreeSolver solver(network, drivers);
    ActualFlowSolution solution;
    std::vector<double> flows(network.sections.size());
    for (std::size_t i = 0; i < flows.size(); ++i) {
        flows[i] = initialScale * network.sections[i].designFlow;
    }
    solver.Complete(flows);
    double merit = solver.Evaluate(flows);
    std::vector<double> trial(flows.size());
    for (solution.iterations = 1; solution.iterations <= maxIterations; ++solution.iterations) {
        const std::vector<double> step = solver.Step();
        for (std::size_t i = 0; i < flows.size(); ++i) {
            trial[i] = flows[i] + step[i];
        }
        solver.Complete(trial);
        // Within the tolerance the squared mismatch is rounding noise: take the step.
        if (solver.Converged(flows, trial)) {
            solver.Evaluate(trial);
            std::swap(flows, trial);
            solution.solved = true;
            break;
        }
        double length = 1;
        double trialMerit = 0;
        for (;;) {
            for (std::size_t i = 0; i < flows.size(); ++i) {
                trial[i] = flows[i] + length * step[i];
            }
            solver.Complete(trial);
            trialMerit = solver.Evaluate(trial);
            if (trialMerit <= (1 - 2 * kArmijo * length) * merit || length < kSmallestStep) {
                break;
            }
            length /= 2;
        }
        std::swap(flows, trial);
        merit = trialMerit;
        if (merit == 0) {
            solution.solved = true;
            break;
        }
        if (length < kSmallestStep) {
            break;
        }
    }
    solution.iterations = std::min(solution.iterations, maxIterations);
    if (!solution.solved) {
        const auto [worst, mismatch] = solver.WorstPath();
        solution.worstPath = worst;
        solution.worstMismatch = mismatch;
    }
    solution.losses = solver.Losses();
    solution.flows = std::move(flows);
    return solution;
}

} // namespace flowsizer
