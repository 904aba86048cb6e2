// The schematic of a network as plain geometry: each section a line with its labels, the
// connectors and junctions between them, in units of the label font's pixel size.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

struct SchematicPoint {
    double x = 0;
    double y = 0; // downwards
};

struct SchematicBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    // Boxes that only touch do not overlap.
    bool Overlaps(const SchematicBox& other) const {
        return left < other.Right() && other.left < Right() && top < other.Bottom() &&
               other.top < Bottom();
    }
};

struct SchematicLabel {
    std::string text;
    SchematicBox box; // the text is centred in it
};

// What a section's line says beyond its numbers.
enum class SectionMark {
    None,
    Unbalanced,     // a branch outside the balancing tolerance: it needs a diaphragm
    ShortOfDraught, // a path of a natural-draught project without the required reserve
};

struct SchematicSection {
    int id = 0;
    int row = 0;         // from 0, the main path's
    SchematicPoint from; // the downstream end, towards the root
    SchematicPoint to;   // the upstream end
    bool main = false;   // on the main path
    SectionMark mark = SectionMark::None;
    SchematicLabel label;  // above the line: the number and the size
    SchematicLabel detail; // below it: the flow and, when marked, the imbalance
};

// A vertical line from a junction down to the rows of the branches that leave it.
struct SchematicConnector {
    SchematicPoint from;
    SchematicPoint to;
};

// One entry of the legend above the drawing: a sample line and what it means, or a text.
struct SchematicLegendItem {
    bool line = false; // a sample line from `from` to `to`
    bool main = false;
    SectionMark mark = SectionMark::None;
    SchematicPoint from;
    SchematicPoint to;
    SchematicLabel label;
};

struct Schematic {
    double fontSize = 10; // of every label, in the drawing's units
    double rowPitch = 0;  // from one row's line to the next one's
    int rows = 0;
    double firstLine = 0;                   // the y of row 0's line
    double width = 0;                       // of the whole drawing, labels included, from x = 0
    double height = 0;                      // from y = 0
    std::vector<SchematicSection> sections; // by row, then from the root outwards
    std::vector<SchematicConnector> connectors;
    std::vector<SchematicPoint> junctions; // where branches meet: a dot
    SchematicPoint root;                   // the root's downstream end: the fan or the outlet
    SchematicLabel rootLabel; // «к вентилятору», «в атмосферу»
    std::vector<SchematicLegendItem> legend; // in one line at the top
    std::string message; // why nothing is drawn (no tree of sections); empty otherwise
};

} // namespace flowsizer
