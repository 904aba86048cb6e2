// Subtrees free of problems found from the far ends and calculated in one walk, on the
// inputs read once for the whole network.
#include "ValidSections.h"

#include "CalculationCache.h"

#include <algorithm>

namespace flowsizer {
namespace {

// The largest subtrees none of whose sections is `faulty`, by their top's index.
std::vector<std::size_t> CleanTops(const NetworkProject& project, const SectionTree& tree,
                                   const std::set<int>& faulty) {
    const std::size_t count = project.sections.size();
    std::vector<bool> clean(count, false);
    std::vector<std::optional<std::size_t>> downstream(count);
    for (auto it = tree.rootFirst.rbegin(); it != tree.rootFirst.rend(); ++it) {
        const std::size_t i = *it;
        clean[i] = !faulty.contains(project.sections[i].id);
        for (const std::size_t u : tree.upstream[i]) {
            clean[i] = clean[i] && clean[u];
            downstream[u] = i;
        }
    }
    std::vector<std::size_t> tops;
    for (std::size_t i = 0; i < count; ++i) {
        if (clean[i] && !(downstream[i] && clean[*downstream[i]])) {
            tops.push_back(i);
        }
    }
    return tops;
}

} // namespace

NetworkResult CalculateValidSections(const NetworkProject& project,
                                     const NetworkCatalogues& catalogues,
                                     NetworkExpressions& expressions,
                                     const std::set<int>& invalid) {
    CalculationCache cache;
    return CalculateValidSections(project, catalogues, expressions, invalid, cache);
}

NetworkResult CalculateValidSections(const NetworkProject& project,
                                     const NetworkCatalogues& catalogues,
                                     NetworkExpressions& expressions, const std::set<int>& invalid,
                                     CalculationCache& cache) {
    NetworkResult result;
    if (!ReadNetwork(project, catalogues, expressions, cache, result)) {
        return result;
    }
    if (cache.inputs->complete) {
        CalculateWhole(project, cache, catalogues, result);
        if (result.computed && invalid.empty()) {
            return result;
        }
    }
    std::set<int> faulty = invalid;
    for (const NetworkIssue& issue : result.issues) {
        if (issue.section) {
            faulty.insert(*issue.section);
        }
    }
    NetworkResult partial;
    if (!result.computed) {
        partial.issues = std::move(result.issues);
    }
    CalculateParts(project, cache, CleanTops(project, cache.inputs->tree, faulty), catalogues,
                   partial);
    std::sort(partial.sections.begin(), partial.sections.end(),
              [](const SectionResult& l, const SectionResult& r) { return l.id < r.id; });
    return partial;
}

} // namespace flowsizer
