// Subtrees free of problems found from the far ends and calculated one by one.
#include "ValidSections.h"

#include "SectionTree.h"

#include <algorithm>

namespace flowsizer {
namespace {

// Indexes of `top` and every section upstream of it.
std::vector<std::size_t> Subtree(const SectionTree& tree, std::size_t top) {
    std::vector<std::size_t> found{top};
    for (std::size_t next = 0; next < found.size(); ++next) {
        const auto& upstream = tree.upstream[found[next]];
        found.insert(found.end(), upstream.begin(), upstream.end());
    }
    return found;
}

void AddPart(const NetworkProject& project, const std::vector<std::size_t>& part,
             const NetworkCatalogues& catalogues, NetworkExpressions& expressions,
             NetworkResult& result) {
    NetworkProject alone = project;
    alone.sections.clear();
    for (const std::size_t i : part) {
        alone.sections.push_back(project.sections[i]);
    }
    alone.sections.front().next.reset();
    alone.gravity.reset();
    NetworkResult calculated = CalculateNetwork(alone, catalogues, expressions);
    for (SectionResult& section : calculated.sections) {
        section.main = false;
        if (section.id == project.sections[part.front()].id) {
            section.next = project.sections[part.front()].next;
        }
        result.sections.push_back(std::move(section));
    }
    result.balance.insert(result.balance.end(), calculated.balance.begin(),
                          calculated.balance.end());
    for (NetworkIssue& issue : calculated.issues) {
        if (std::find(result.issues.begin(), result.issues.end(), issue) == result.issues.end()) {
            result.issues.push_back(std::move(issue));
        }
    }
    if (calculated.computed) {
        result.rho = calculated.rho;
    }
}

} // namespace

NetworkResult CalculateValidSections(const NetworkProject& project,
                                     const NetworkCatalogues& catalogues,
                                     NetworkExpressions& expressions,
                                     const std::set<int>& invalid) {
    NetworkResult result = CalculateNetwork(project, catalogues, expressions);
    if (result.computed && invalid.empty()) {
        return result;
    }
    std::vector<NetworkIssue> treeIssues;
    const std::optional<SectionTree> tree = BuildSectionTree(project.sections, treeIssues);
    if (!tree) {
        return result;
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

    const std::size_t count = project.sections.size();
    std::vector<bool> clean(count, false);
    std::vector<std::optional<std::size_t>> downstream(count);
    for (auto it = tree->rootFirst.rbegin(); it != tree->rootFirst.rend(); ++it) {
        const std::size_t i = *it;
        clean[i] = !faulty.contains(project.sections[i].id);
        for (const std::size_t u : tree->upstream[i]) {
            clean[i] = clean[i] && clean[u];
            downstream[u] = i;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (clean[i] && !(downstream[i] && clean[*downstream[i]])) {
            AddPart(project, Subtree(*tree, i), catalogues, expressions, partial);
        }
    }
    std::sort(partial.sections.begin(), partial.sections.end(),
              [](const SectionResult& l, const SectionResult& r) { return l.id < r.id; });
    return partial;
}

} // namespace flowsizer
