// The texts and marks of the schematic's sections, rounded through the sheet of result
// columns as every other rendering of a result.
#include "SchematicContent.h"

#include "network/ResultColumns.h"
#include "network/SectionSize.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"

#include <algorithm>
#include <unordered_map>

namespace flowsizer {
namespace {

std::string SizeText(SectionShape shape, std::string size) {
    if (IsAutoSize(size)) {
        return "авто";
    }
    if (shape == SectionShape::Round) {
        return "Ø" + size;
    }
    const auto x = size.find_first_of("xX");
    if (x != std::string::npos) {
        size.replace(x, 1, "×");
    }
    return size;
}

// The flow rounded to whole m³/h, as drawings give it.
std::string FlowText(const SectionRecord& record, char separator) {
    try {
        return ResultText(ResultColumnOf("Q"), record, separator, 0) + " м³/ч";
    } catch (const Exception&) {
        return "? м³/ч";
    }
}

std::string ImbalanceText(const SectionRecord& record, char separator) {
    try {
        return ResultText(ResultColumnOf("imbalance"), record, separator) + " %";
    } catch (const Exception&) {
        return "? %";
    }
}

SectionMark MarkOf(const BranchBalance& branch) {
    if (branch.ok) {
        return SectionMark::None;
    }
    // A gravity path whose losses exceed its draught has a negative imbalance.
    return branch.imbalance < 0 ? SectionMark::ShortOfDraught : SectionMark::Unbalanced;
}

void AddResults(const NetworkResult& result, char separator,
                const std::unordered_map<int, std::size_t>& byId,
                std::vector<SchematicItem>& items) {
    std::unordered_map<int, const BranchBalance*> branches;
    for (const BranchBalance& branch : result.balance) {
        branches.emplace(branch.branch, &branch);
    }
    for (const SectionResult& section : result.sections) {
        const auto found = byId.find(section.id);
        if (found == byId.end()) {
            continue;
        }
        SchematicItem& item = items[found->second];
        const auto branch = branches.find(section.id);
        const SectionRecord record{section, branch == branches.end() ? nullptr : branch->second};
        item.label = std::to_string(section.id) + "  " + SizeText(section.shape, section.size);
        item.detail = FlowText(record, separator);
        item.main = section.main;
        if (record.branch) {
            item.mark = MarkOf(*record.branch);
            if (item.mark != SectionMark::None) {
                item.detail += " · " + ImbalanceText(record, separator);
            }
        }
    }
}

} // namespace

SchematicContent SchematicContentOf(const NetworkProject& project, const NetworkResult& result,
                                    char separator) {
    SchematicContent content;
    content.gravity = project.gravity.has_value();
    std::vector<NetworkIssue> issues;
    content.tree = BuildSectionTree(project.sections, issues);
    if (!content.tree) {
        content.treeProblem = issues.empty() ? std::string() : issues.front().text;
        return content;
    }
    std::unordered_map<int, std::size_t> byId;
    for (std::size_t i = 0; i < project.sections.size(); ++i) {
        const NetworkSection& section = project.sections[i];
        byId.emplace(section.id, i);
        content.items.push_back(
            {section.id,
             std::to_string(section.id) + "  " + SizeText(section.shape, section.size),
             {},
             false,
             SectionMark::None});
    }
    if (result.computed) {
        // A fault that arithmetic before the drawing left pending (the window's own, in an
        // empty field) is none of the drawing's: its figures were computed and checked.
        ClearFloatFaults();
        AddResults(result, separator, byId, content.items);
    }
    return content;
}

} // namespace flowsizer
