// Each path's height from the sections' rises (or the project's one height), its
// gravitational pressure, losses and reserve; the critical path; the balancing of each
// path against its own pressure.
#include "NaturalDraught.h"

#include "BranchDiaphragm.h"

#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctLosses.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace flowsizer {
namespace {

struct Path {
    std::vector<std::size_t> sections; // from the first section to the root
    DraughtPath draught;
};

std::vector<std::optional<std::size_t>> Downstream(const SectionTree& tree) {
    std::vector<std::optional<std::size_t>> downstream(tree.upstream.size());
    for (std::size_t i = 0; i < tree.upstream.size(); ++i) {
        for (const std::size_t u : tree.upstream[i]) {
            downstream[u] = i;
        }
    }
    return downstream;
}

bool GivesRises(const std::vector<SectionInputs>& inputs) {
    return std::any_of(inputs.begin(), inputs.end(),
                       [](const SectionInputs& section) { return section.rise.has_value(); });
}

// The losses are summed from the first section on, as the crit of the main path is, so a
// project without rises gets the very total it always had.
Path Walk(std::size_t leaf, const std::vector<std::optional<std::size_t>>& downstream,
          const std::vector<SectionInputs>& inputs, const std::vector<SectionResult>& results,
          bool rises, const GravityCheck& check, double outsideDensity, double insideDensity) {
    Path path;
    double height = 0;
    double losses = 0;
    for (std::optional<std::size_t> i = leaf; i; i = downstream[*i]) {
        path.sections.push_back(*i);
        height += inputs[*i].rise.value_or(0);
        losses += results[*i].dP;
    }
    DraughtPath& draught = path.draught;
    draught.leaf = results[leaf].id;
    draught.height = rises ? height : check.height;
    draught.available = GravitationalPressure(draught.height, outsideDensity, insideDensity);
    draught.losses = losses;
    draught.reserve = draught.available > 0 ? (draught.available - losses) / draught.available
                                            : -std::numeric_limits<double>::infinity();
    draught.ok = draught.available > 0 && draught.reserve >= check.reserve;
    return path;
}

// A path without any draught is worse than every path with some.
bool Worse(const DraughtPath& path, const DraughtPath& than) {
    const bool none = !(path.available > 0);
    if (none != !(than.available > 0)) {
        return none;
    }
    return path.reserve < than.reserve;
}

class DraughtText {
public:
    explicit DraughtText(char separator) : separator_(separator) {}

    std::string operator()(double value) const { return FormatGeneral(value, 5, 0, separator_); }

private:
    char separator_;
};

std::string PathName(const NetworkSection& leaf) {
    return "Путь от участка " + std::to_string(leaf.id) +
           (leaf.note.empty() ? "" : " («" + leaf.note + "»)");
}

void ReportShortPath(const NetworkSection& leaf, const DraughtPath& path,
                     const BranchBalance& balance, const GravityCheck& check,
                     const DraughtText& text, std::vector<NetworkIssue>& issues) {
    std::string sentence = PathName(leaf) +
                           ": естественной тяги недостаточно — располагаемое "
                           "давление " +
                           text(path.available) + " Па на высоте " + text(path.height) +
                           " м, потери " + text(path.losses) + " Па";
    if (path.available > 0) {
        sentence += ", запас " + text(path.reserve * 100) + " % при нужных " +
                    text(check.reserve * 100) + " %; не хватает " +
                    text(balance.pBranch - balance.pPar) + " Па (" +
                    text(-balance.imbalance * 100) + " %)";
    }
    issues.push_back({leaf.id, sentence});
}

// The path against what its own draught may cover: a surplus beyond the tolerance is
// throttled at the path's first section, where its grille is; a shortage never is.
BranchBalance BalancePath(const Path& path, const NetworkProject& project,
                          const std::vector<SectionResult>& results, NetworkResult& network) {
    const SectionResult& first = results[path.sections.front()];
    BranchBalance balance;
    balance.junction = results[path.sections.back()].id;
    balance.reference = first.id;
    balance.branch = first.id;
    balance.pPar = path.draught.available * (1 - project.gravity->reserve);
    balance.pBranch = path.draught.losses;
    const double excess = balance.pPar - balance.pBranch;
    if (balance.pPar > 0) {
        balance.imbalance = excess == 0 ? 0 : excess / balance.pPar;
    } else {
        // Without draught the whole loss is short; the imbalance stays a finite number.
        balance.imbalance = -1;
    }
    balance.tolerance = project.tolerance;
    balance.ok = balance.pPar > 0 && excess >= 0 && balance.imbalance <= project.tolerance;
    if (excess > 0 && !balance.ok) {
        balance.diaphragm = FitDiaphragm(first, excess, project.decimalSeparator, network.issues);
    }
    return balance;
}

} // namespace

void CheckNaturalDraught(const NetworkProject& project, const SectionTree& tree,
                         const std::vector<SectionInputs>& inputs,
                         std::vector<SectionResult>& results, NetworkResult& network) {
    const GravityCheck& check = *project.gravity;
    const DraughtText text(project.decimalSeparator);
    const bool rises = GivesRises(inputs);
    if (rises && check.height != 0) {
        network.issues.push_back(
            {std::nullopt, "Высоты путей взяты из Δh участков; высота проекта " +
                               text(check.height) + " м не учитывается"});
    }
    const double outsideDensity = AirDensity(check.tOut, project.air.p);
    const auto downstream = Downstream(tree);

    std::vector<std::size_t> leaves;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (tree.upstream[i].empty()) {
            leaves.push_back(i);
        }
    }
    std::sort(leaves.begin(), leaves.end(),
              [&](std::size_t l, std::size_t r) { return results[l].id < results[r].id; });
    std::vector<Path> paths;
    for (const std::size_t leaf : leaves) {
        paths.push_back(
            Walk(leaf, downstream, inputs, results, rises, check, outsideDensity, network.rho));
    }

    // The path of largest loss stays the main one unless another has less reserve: with one
    // height for all it is the critical path already.
    const auto old = std::find_if(paths.begin(), paths.end(), [&](const Path& path) {
        return path.draught.leaf == network.mainPath.front();
    });
    const Path* critical = &*old;
    for (const Path& path : paths) {
        if (Worse(path.draught, critical->draught)) {
            critical = &path;
        }
    }
    network.mainPath.clear();
    for (SectionResult& result : results) {
        result.main = false;
    }
    for (const std::size_t i : critical->sections) {
        results[i].main = true;
        network.mainPath.push_back(results[i].id);
    }
    network.total = critical->draught.losses;

    GravityResult gravity;
    gravity.pressure = critical->draught.available;
    gravity.reserve = critical->draught.reserve;
    gravity.ok = true;
    for (const Path& path : paths) {
        const BranchBalance balance = BalancePath(path, project, results, network);
        if (!path.draught.ok) {
            gravity.ok = false;
            ReportShortPath(project.sections[path.sections.front()], path.draught, balance, check,
                            text, network.issues);
        }
        network.balance.push_back(balance);
        gravity.paths.push_back(path.draught);
    }
    network.gravity = std::move(gravity);
}

} // namespace flowsizer
