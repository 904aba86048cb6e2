// The schematic laid out as a tree from the root outwards: the main path on one straight
// row, every other branch on rows below, reached by a vertical connector from its junction.
#pragma once

#include "Schematic.h"
#include "SchematicContent.h"

#include <functional>
#include <string>

namespace flowsizer {

// The width of a text in the label font of `fontSize` units, in the same units.
using SchematicTextWidth = std::function<double(const std::string& text)>;

// A width that no usual font exceeds: 0.62 of the font size per character.
double EstimatedTextWidth(const std::string& text, double fontSize);

// Rows by the tree's far ends, lengths by the labels: time and size linear in the number of
// sections, and no two labels overlap.
Schematic LayOutSchematic(const SchematicContent& content, const SchematicTextWidth& width,
                          double fontSize = 10);

} // namespace flowsizer
