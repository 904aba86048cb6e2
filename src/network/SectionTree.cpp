// Ids, links and rings of the sections, checked without recursion: a network may be a
// chain of thousands of sections.
#include "SectionTree.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace flowsizer {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::string Named(int id) {
    return "Участок " + std::to_string(id);
}

// Index of each id; false after reporting ids that are not above 0 or not unique.
bool IndexIds(const std::vector<NetworkSection>& sections,
              std::unordered_map<int, std::size_t>& byId, std::vector<NetworkIssue>& issues) {
    bool valid = true;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const int id = sections[i].id;
        if (id <= 0) {
            issues.push_back({std::nullopt, "Участок в позиции " + std::to_string(i + 1) +
                                                ": номер " + std::to_string(id) +
                                                " должен быть больше 0"});
            valid = false;
        } else if (!byId.emplace(id, i).second) {
            issues.push_back({id, Named(id) + ": номер встречается в сети дважды"});
            valid = false;
        }
    }
    return valid;
}

// The section downstream of each one, kNone for a root; false after reporting unknown ids.
bool LinkDownstream(const std::vector<NetworkSection>& sections,
                    const std::unordered_map<int, std::size_t>& byId,
                    std::vector<std::size_t>& downstream, std::vector<NetworkIssue>& issues) {
    bool valid = true;
    downstream.assign(sections.size(), kNone);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto& next = sections[i].next;
        if (!next) {
            continue;
        }
        const auto found = byId.find(*next);
        if (found == byId.end()) {
            issues.push_back({sections[i].id, Named(sections[i].id) + ": следующий участок " +
                                                  std::to_string(*next) + " не существует"});
            valid = false;
        } else {
            downstream[i] = found->second;
        }
    }
    return valid;
}

// Follows each chain of links once; a chain that comes back onto itself is a ring.
bool FindRings(const std::vector<NetworkSection>& sections,
               const std::vector<std::size_t>& downstream, std::vector<NetworkIssue>& issues) {
    enum class Mark { Unseen, OnChain, Done };
    std::vector<Mark> marks(sections.size(), Mark::Unseen);
    std::vector<std::size_t> chain;
    bool valid = true;
    for (std::size_t start = 0; start < sections.size(); ++start) {
        chain.clear();
        std::size_t i = start;
        while (i != kNone && marks[i] == Mark::Unseen) {
            marks[i] = Mark::OnChain;
            chain.push_back(i);
            i = downstream[i];
        }
        if (i != kNone && marks[i] == Mark::OnChain) {
            const auto first = std::find(chain.begin(), chain.end(), i);
            std::vector<int> ring;
            for (auto it = first; it != chain.end(); ++it) {
                ring.push_back(sections[*it].id);
            }
            const auto lowest = std::min_element(ring.begin(), ring.end());
            std::rotate(ring.begin(), lowest, ring.end());
            std::string text = "Участки ";
            for (const int id : ring) {
                text += std::to_string(id) + " → ";
            }
            text += std::to_string(ring.front()) + " образуют кольцо";
            issues.push_back({ring.front(), text});
            valid = false;
        }
        for (const std::size_t j : chain) {
            marks[j] = Mark::Done;
        }
    }
    return valid;
}

std::optional<std::size_t> FindRoot(const std::vector<NetworkSection>& sections,
                                    const std::vector<std::size_t>& downstream,
                                    std::vector<NetworkIssue>& issues) {
    std::vector<std::size_t> roots;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (downstream[i] == kNone) {
            roots.push_back(i);
        }
    }
    if (roots.empty()) {
        issues.push_back({std::nullopt, "В сети нет корневого участка: у каждого участка "
                                        "указан следующий"});
        return std::nullopt;
    }
    std::sort(roots.begin(), roots.end(),
              [&](std::size_t l, std::size_t r) { return sections[l].id < sections[r].id; });
    for (std::size_t k = 1; k < roots.size(); ++k) {
        const int id = sections[roots[k]].id;
        issues.push_back({id, Named(id) + ": следующий участок не указан, а корень сети уже " +
                                  Named(sections[roots.front()].id)});
    }
    if (roots.size() > 1) {
        return std::nullopt;
    }
    return roots.front();
}

} // namespace

std::optional<SectionTree> BuildSectionTree(const std::vector<NetworkSection>& sections,
                                            std::vector<NetworkIssue>& issues) {
    if (sections.empty()) {
        issues.push_back({std::nullopt, "В сети нет ни одного участка"});
        return std::nullopt;
    }
    std::unordered_map<int, std::size_t> byId;
    if (!IndexIds(sections, byId, issues)) {
        return std::nullopt;
    }
    std::vector<std::size_t> downstream;
    if (!LinkDownstream(sections, byId, downstream, issues)) {
        return std::nullopt;
    }
    const bool noRings = FindRings(sections, downstream, issues);
    const std::optional<std::size_t> root = FindRoot(sections, downstream, issues);
    if (!noRings || !root) {
        return std::nullopt;
    }

    SectionTree tree;
    tree.root = *root;
    tree.upstream.resize(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (downstream[i] != kNone) {
            tree.upstream[downstream[i]].push_back(i);
        }
    }
    for (auto& list : tree.upstream) {
        std::sort(list.begin(), list.end(),
                  [&](std::size_t l, std::size_t r) { return sections[l].id < sections[r].id; });
    }
    // Without rings and with one root every section hangs from the root.
    tree.rootFirst.reserve(sections.size());
    tree.rootFirst.push_back(tree.root);
    for (std::size_t k = 0; k < tree.rootFirst.size(); ++k) {
        const auto& list = tree.upstream[tree.rootFirst[k]];
        tree.rootFirst.insert(tree.rootFirst.end(), list.begin(), list.end());
    }
    return tree;
}

} // namespace flowsizer
