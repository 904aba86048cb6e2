// A layered orthogonal tree: each section a horizontal line as long as its labels need,
// the branch that continues a path (the main path's, else the longest) straight on, the
// others stacked below it, so every far end has a row of its own. Walks the tree in its
// root-first order and back, without recursion.
#include "SchematicLayout.h"

#include <algorithm>

namespace flowsizer {
namespace {

// In units of the font size.
constexpr double kLineHeight = 1.3;
constexpr double kGap = 0.3;       // between a line and its labels, and between rows' labels
constexpr double kPadding = 0.6;   // before a label, from the section's downstream end
constexpr double kLeastLength = 4; // of a section's line
constexpr double kMargin = 1;
constexpr double kSampleLength = 3; // of a legend's sample line

struct Metrics {
    double font = 10;
    double line = 0;
    double gap = 0;
    double padding = 0;
    double margin = 0;
    double pitch = 0;
};

Metrics MetricsOf(double fontSize) {
    Metrics m;
    m.font = fontSize;
    m.line = kLineHeight * fontSize;
    m.gap = kGap * fontSize;
    m.padding = kPadding * fontSize;
    m.margin = kMargin * fontSize;
    // A row's detail and the next row's label keep a gap between them.
    m.pitch = 2 * m.line + 3 * m.gap;
    return m;
}

// The child that goes straight on: on the main path, or else the one of the longest chain
// upstream (the first by number among equals).
std::vector<std::size_t> StraightOn(const SchematicContent& content) {
    const SectionTree& tree = *content.tree;
    const std::size_t count = tree.upstream.size();
    std::vector<std::size_t> depth(count, 1);
    for (auto it = tree.rootFirst.rbegin(); it != tree.rootFirst.rend(); ++it) {
        for (const std::size_t child : tree.upstream[*it]) {
            depth[*it] = std::max(depth[*it], depth[child] + 1);
        }
    }
    std::vector<std::size_t> straight(count, count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& children = tree.upstream[i];
        if (children.empty()) {
            continue;
        }
        const auto main = std::find_if(children.begin(), children.end(),
                                       [&](std::size_t c) { return content.items[c].main; });
        straight[i] = main != children.end() ? *main
                                             : *std::max_element(children.begin(), children.end(),
                                                                 [&](std::size_t l, std::size_t r) {
                                                                     return depth[l] < depth[r];
                                                                 });
    }
    return straight;
}

// The children in the order they are drawn: straight on first, then the others by number.
std::vector<std::size_t> DrawnOrder(const std::vector<std::size_t>& children,
                                    std::size_t straight) {
    std::vector<std::size_t> order;
    order.reserve(children.size());
    order.push_back(straight);
    for (const std::size_t child : children) {
        if (child != straight) {
            order.push_back(child);
        }
    }
    return order;
}

// The rows each subtree takes: one per far end.
std::vector<int> SubtreeRows(const SectionTree& tree) {
    std::vector<int> rows(tree.upstream.size(), 0);
    for (auto it = tree.rootFirst.rbegin(); it != tree.rootFirst.rend(); ++it) {
        for (const std::size_t child : tree.upstream[*it]) {
            rows[*it] += rows[child];
        }
        rows[*it] = std::max(rows[*it], 1);
    }
    return rows;
}

SchematicLabel LabelAt(std::string text, double left, double top, const Metrics& m,
                       const SchematicTextWidth& width) {
    const double textWidth = width(text);
    return {std::move(text), {left, top, textWidth, m.line}};
}

// The legend's line at the top; returns its height.
double AddLegend(const SchematicContent& content, const Metrics& m, const SchematicTextWidth& width,
                 Schematic& schematic) {
    double x = m.margin;
    const double top = m.margin;
    const double lineY = top + m.line / 2;
    const auto text = [&](std::string words) {
        SchematicLegendItem item;
        item.label = LabelAt(std::move(words), x, top, m, width);
        x = item.label.box.Right() + 2 * m.padding;
        schematic.legend.push_back(std::move(item));
    };
    const auto sample = [&](bool main, SectionMark mark, std::string words) {
        SchematicLegendItem item;
        item.line = true;
        item.main = main;
        item.mark = mark;
        item.from = {x, lineY};
        item.to = {x + kSampleLength * m.font, lineY};
        item.label = LabelAt(std::move(words), item.to.x + m.padding, top, m, width);
        x = item.label.box.Right() + 2 * m.padding;
        schematic.legend.push_back(std::move(item));
    };
    text("над линией: № участка и размер, мм; под ней: расход");
    sample(true, SectionMark::None, "магистраль");
    sample(false, SectionMark::Unbalanced, "невязка сверх допустимой");
    if (content.gravity) {
        sample(false, SectionMark::ShortOfDraught, "не хватает тяги");
    }
    schematic.width = std::max(schematic.width, x - 2 * m.padding + m.margin);
    return m.line + 2 * m.gap;
}

} // namespace

double EstimatedTextWidth(const std::string& text, double fontSize) {
    // Characters, not bytes: a UTF-8 continuation byte starts no character.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return 0.62 * fontSize * static_cast<double>(characters);
}

Schematic LayOutSchematic(const SchematicContent& content, const SchematicTextWidth& width,
                          double fontSize) {
    Schematic schematic;
    schematic.fontSize = fontSize;
    if (!content.tree) {
        schematic.message = "Схема не строится: " + content.treeProblem;
        return schematic;
    }
    const Metrics m = MetricsOf(fontSize);
    const SectionTree& tree = *content.tree;
    const std::size_t count = tree.upstream.size();
    schematic.rowPitch = m.pitch;

    const double legendHeight = AddLegend(content, m, width, schematic);
    const double firstLine = m.margin + legendHeight + m.line + m.gap;
    schematic.firstLine = firstLine;
    const auto lineY = [&](int row) { return firstLine + row * m.pitch; };

    schematic.rootLabel = LabelAt(content.gravity ? "в атмосферу" : "к вентилятору", m.margin,
                                  lineY(0) - m.line / 2, m, width);
    // Room for the root's circle, half a padding across.
    const double rootX = schematic.rootLabel.box.Right() + 1.5 * m.padding;
    schematic.root = {rootX, lineY(0)};

    const std::vector<std::size_t> straight = StraightOn(content);
    const std::vector<int> subtreeRows = SubtreeRows(tree);
    std::vector<double> startX(count, 0);
    std::vector<int> rowOf(count, 0);
    startX[tree.root] = rootX;
    schematic.sections.resize(count);
    for (const std::size_t i : tree.rootFirst) {
        const SchematicItem& item = content.items[i];
        const double y = lineY(rowOf[i]);
        const double left = startX[i] + m.padding;
        SchematicSection& section = schematic.sections[i];
        section.id = item.id;
        section.row = rowOf[i];
        section.main = item.main;
        section.mark = item.mark;
        section.label = LabelAt(item.label, left, y - m.gap - m.line, m, width);
        section.detail = LabelAt(item.detail, left, y + m.gap, m, width);
        const double length =
            std::max({kLeastLength * m.font, section.label.box.width + 2 * m.padding,
                      section.detail.box.width + 2 * m.padding});
        section.from = {startX[i], y};
        section.to = {startX[i] + length, y};
        schematic.width = std::max(schematic.width, section.to.x + m.margin);

        const auto& children = tree.upstream[i];
        if (children.empty()) {
            continue;
        }
        int row = rowOf[i];
        std::vector<double> branchLines; // of the branches stacked below
        for (const std::size_t child : DrawnOrder(children, straight[i])) {
            startX[child] = section.to.x;
            rowOf[child] = row;
            if (row != rowOf[i]) {
                branchLines.push_back(lineY(row));
            }
            row += subtreeRows[child];
        }
        if (!branchLines.empty()) {
            // A dot where the branches meet and where each leaves the connector, but the
            // last, whose row the connector turns into.
            schematic.junctions.push_back(section.to);
            for (std::size_t k = 0; k + 1 < branchLines.size(); ++k) {
                schematic.junctions.push_back({section.to.x, branchLines[k]});
            }
            schematic.connectors.push_back({section.to, {section.to.x, branchLines.back()}});
        }
    }
    schematic.rows = subtreeRows[tree.root];
    schematic.height = lineY(schematic.rows - 1) + m.gap + m.line + m.margin;
    std::sort(schematic.sections.begin(), schematic.sections.end(),
              [](const SchematicSection& l, const SchematicSection& r) {
                  return l.row != r.row ? l.row < r.row : l.from.x < r.from.x;
              });
    return schematic;
}

} // namespace flowsizer
