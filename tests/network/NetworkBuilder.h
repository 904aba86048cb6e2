// Small projects for the network tests, written as one line per section.
#pragma once

#include "network/NetworkProject.h"

#include <optional>
#include <string>

namespace flowsizer {

// Builds one section in a single call and returns it by value, with kRound and kRect as short
// forms for the shape. Flow, length and losses stay text for the calculation to evaluate. An empty
// next marks the root; further fields are set afterwards.
inline NetworkSection Section(int id, std::optional<int> next, std::string flow, std::string length,
                              SectionShape shape, std::string size, std::string kms,
                              std::string pdop = "0", int material = 0) {
    NetworkSection section;
    section.id = id;
    section.next = next;
    section.flow = std::move(flow);
    section.length = std::move(length);
    section.shape = shape;
    section.size = std::move(size);
    section.kms = std::move(kms);
    section.pdop = std::move(pdop);
    section.material = material;
    return section;
}

inline constexpr SectionShape kRound = SectionShape::Round;
inline constexpr SectionShape kRect = SectionShape::Rect;

} // namespace flowsizer
