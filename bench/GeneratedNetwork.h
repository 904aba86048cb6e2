// Generated networks for the benchmarks, with catalogues for their «auto» sizes: a tree of
// three branches per junction (flows given at the far ends as expressions, every fourth size
// chosen from a catalogue) and a star.
#pragma once

#include "network/NetworkCalculation.h"
#include "network/NetworkProject.h"

#include <string>

namespace flowsizer {

// Round and rectangular sizes for the «auto» sections of the generated networks.
inline NetworkCatalogues GeneratedCatalogues() {
    NetworkCatalogues catalogues;
    for (const double d : {0.1, 0.125, 0.16, 0.2, 0.25, 0.315, 0.4, 0.5, 0.63, 0.8, 1.0}) {
        catalogues.round.push_back({d, 0});
    }
    for (const double a : {0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0}) {
        catalogues.rect.push_back({a, a});
        catalogues.rect.push_back({a * 1.5, a});
    }
    return catalogues;
}

inline NetworkProject GeneratedNetwork(int count) {
    NetworkProject project;
    project.autosize.maxR = 2;
    for (int i = 0; i < count; ++i) {
        NetworkSection section;
        section.id = i + 1;
        if (i > 0) {
            section.next = (i - 1) / 3 + 1;
        }
        const bool leaf = 3 * i + 1 >= count;
        section.flow = leaf ? std::to_string(100 + (i % 7) * 50) + "*1.1" : "";
        section.length = std::to_string(2 + i % 5) + "+0.5";
        section.shape = i % 2 == 0 ? SectionShape::Round : SectionShape::Rect;
        if (i % 4 == 3) {
            section.size = "auto";
        } else {
            section.size = section.shape == SectionShape::Round ? "400" : "400x300";
        }
        section.kms = "0.3+" + std::to_string(i % 3) + "*0.2";
        section.pdop = "0";
        project.sections.push_back(std::move(section));
    }
    return project;
}

// One root and count − 1 far ends hanging from it directly.
inline NetworkProject StarNetwork(int count) {
    NetworkProject project;
    for (int i = 0; i < count; ++i) {
        NetworkSection section;
        section.id = i + 1;
        if (i > 0) {
            section.next = 1;
            section.flow = std::to_string(100 + (i % 7) * 50);
        }
        section.length = "3";
        section.size = i == 0 ? "2000" : "200";
        project.sections.push_back(std::move(section));
    }
    return project;
}

} // namespace flowsizer
