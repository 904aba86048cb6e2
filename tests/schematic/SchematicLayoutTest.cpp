// The schematic's geometry at 3 to 300 sections: every section drawn once, joined to the
// one downstream, no label over another label or over a line, the main path straight.
#include "schematic/SchematicLayout.h"
#include "schematic/SchematicBands.h"

#include "bench/GeneratedNetwork.h"
#include "network/NetworkCalculation.h"
#include "network/StoreyChannels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

NetworkSection Section(int id, std::optional<int> next, std::string flow, std::string size,
                       std::string kms) {
    NetworkSection section;
    section.id = id;
    section.next = next;
    section.flow = std::move(flow);
    section.length = "4";
    section.size = std::move(size);
    section.kms = std::move(kms);
    return section;
}

// A root and two far ends of 1000 and 600 m³/h (round, steel).
NetworkProject Fork(std::string shortKms) {
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "", "315", "0.5"),
                        Section(2, 1, "1000", "250", "1"), Section(3, 1, "600", "200", shortKms)};
    return project;
}

// One path of `count` sections, the far end last.
NetworkProject Chain(int count) {
    NetworkProject project;
    for (int id = 1; id <= count; ++id) {
        project.sections.push_back(Section(id, id == 1 ? std::nullopt : std::optional(id - 1),
                                           id == count ? "500" : "", "250", "0.5"));
    }
    return project;
}

struct Drawn {
    NetworkProject project;
    NetworkResult result;
    Schematic schematic;
};

Drawn Draw(NetworkProject project) {
    Drawn drawn{std::move(project), {}, {}};
    NetworkExpressions expressions;
    drawn.result = CalculateNetwork(drawn.project, GeneratedCatalogues(), expressions);
    const auto width = [](const std::string& text) { return EstimatedTextWidth(text, 10); };
    drawn.schematic =
        LayOutSchematic(SchematicContentOf(drawn.project, drawn.result, '.'), width, 10);
    return drawn;
}

std::vector<SchematicBox> Labels(const Schematic& schematic) {
    std::vector<SchematicBox> boxes{schematic.rootLabel.box};
    for (const SchematicSection& section : schematic.sections) {
        boxes.push_back(section.label.box);
        boxes.push_back(section.detail.box);
    }
    for (const SchematicLegendItem& item : schematic.legend) {
        boxes.push_back(item.label.box);
    }
    return boxes;
}

// A horizontal or vertical line through the inside of the box.
bool Crosses(const SchematicBox& box, SchematicPoint from, SchematicPoint to) {
    const auto within = [](double value, double low, double high) {
        return value > low && value < high;
    };
    const auto overlap = [](double a1, double a2, double low, double high) {
        return std::max(std::min(a1, a2), low) < std::min(std::max(a1, a2), high);
    };
    if (from.y == to.y) {
        return within(from.y, box.top, box.Bottom()) &&
               overlap(from.x, to.x, box.left, box.Right());
    }
    return within(from.x, box.left, box.Right()) && overlap(from.y, to.y, box.top, box.Bottom());
}

struct SizeCase {
    const char* name;
    NetworkProject (*project)();
};

class SchematicSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(SchematicSizes, DrawsEverySectionOnceWithoutOverlaps) {
    const Drawn drawn = Draw(GetParam().project());
    ASSERT_TRUE(drawn.result.computed);
    const Schematic& schematic = drawn.schematic;
    ASSERT_TRUE(schematic.message.empty()) << schematic.message;

    std::multiset<int> ids;
    std::map<int, const SchematicSection*> byId;
    for (const SchematicSection& section : schematic.sections) {
        ids.insert(section.id);
        byId[section.id] = &section;
    }
    std::multiset<int> expected;
    for (const NetworkSection& section : drawn.project.sections) {
        expected.insert(section.id);
    }
    EXPECT_EQ(ids, expected);

    const std::vector<SchematicBox> labels = Labels(schematic);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_GE(labels[i].left, 0);
        EXPECT_LE(labels[i].Right(), schematic.width);
        EXPECT_LE(labels[i].Bottom(), schematic.height);
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            ASSERT_FALSE(labels[i].Overlaps(labels[j])) << "labels " << i << " and " << j;
        }
    }

    // Each section starts where the one downstream ends: on its row, or at the end of a
    // connector that comes down from there.
    for (const NetworkSection& input : drawn.project.sections) {
        const SchematicSection& section = *byId.at(input.id);
        EXPECT_LT(section.from.x, section.to.x);
        EXPECT_EQ(section.from.y, section.to.y);
        if (!input.next) {
            EXPECT_EQ(section.from.x, schematic.root.x);
            continue;
        }
        const SchematicSection& down = *byId.at(*input.next);
        EXPECT_EQ(section.from.x, down.to.x) << input.id;
        if (section.row != down.row) {
            const bool joined =
                std::any_of(schematic.connectors.begin(), schematic.connectors.end(),
                            [&](const SchematicConnector& c) {
                                return c.from.x == down.to.x && c.from.y == down.to.y &&
                                       c.to.y >= section.from.y;
                            });
            EXPECT_TRUE(joined) << input.id;
        }
    }

    // No line runs through a label.
    for (const SchematicBox& box : labels) {
        for (const SchematicSection& section : schematic.sections) {
            ASSERT_FALSE(Crosses(box, section.from, section.to)) << section.id;
        }
        for (const SchematicConnector& connector : schematic.connectors) {
            ASSERT_FALSE(Crosses(box, connector.from, connector.to));
        }
    }

    // The main path, from the root out, on the first row without a break.
    const std::vector<int>& main = drawn.result.mainPath;
    ASSERT_FALSE(main.empty());
    double x = schematic.root.x;
    for (auto it = main.rbegin(); it != main.rend(); ++it) {
        const SchematicSection& section = *byId.at(*it);
        EXPECT_TRUE(section.main);
        EXPECT_EQ(section.row, 0);
        EXPECT_EQ(section.from.x, x);
        x = section.to.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, SchematicSizes,
                         testing::Values(SizeCase{"fork3", [] { return Fork("0.8"); }},
                                         SizeCase{"tree30", [] { return GeneratedNetwork(30); }},
                                         SizeCase{"tree300", [] { return GeneratedNetwork(300); }},
                                         SizeCase{"star300", [] { return StarNetwork(300); }},
                                         SizeCase{"chain300", [] { return Chain(300); }},
                                         SizeCase{"storeys30",
                                                  [] {
                                                      StoreyChannels building;
                                                      building.floors = 30;
                                                      return StoreyChannelsProject(building);
                                                  }}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.name);
                         });

// Every far end has a row of its own, so the drawing is as tall as the network has ends.
TEST(SchematicLayout, TakesOneRowPerFarEnd) {
    // Section k > 1 flows into (k − 2) / 3 + 1: sections 1–100 have sections upstream,
    // 101–300 are far ends.
    EXPECT_EQ(Draw(GeneratedNetwork(300)).schematic.rows, 200);
    EXPECT_EQ(Draw(Chain(300)).schematic.rows, 1);
    EXPECT_EQ(Draw(StarNetwork(300)).schematic.rows, 299);
}

TEST(SchematicLayout, MarksBranchesOutOfBalanceAndPathsShortOfDraught) {
    // Section 2: V = 1000/3600 / (π·0.125²) = 5.66 m/s, Pd ≈ 1.18·5.66²/2 = 18.9 Pa, Z = 18.9,
    // R·l ≈ 1.6·4 = 6.4 Pa: about 25 Pa. Section 3 with ζ 0.8: V = 5.31 m/s, Pd ≈ 16.6,
    // Z = 13.3, R·l ≈ 1.9·4 = 7.6: about 21 Pa, some 16 % short of section 2, over the 10 %
    // tolerance. With ζ 1.3 (Z = 21.6) it is within 10 % either way.
    const auto markOf = [](const Drawn& drawn, int id) {
        for (const SchematicSection& section : drawn.schematic.sections) {
            if (section.id == id) {
                return section.mark;
            }
        }
        return SectionMark::None;
    };
    const Drawn unbalanced = Draw(Fork("0.8"));
    EXPECT_EQ(markOf(unbalanced, 3), SectionMark::Unbalanced);
    EXPECT_EQ(markOf(unbalanced, 2), SectionMark::None);
    const Drawn balanced = Draw(Fork("1.3"));
    EXPECT_EQ(markOf(balanced, 3), SectionMark::None);

    // Five floors of 60 m³/h with ζ 20 at every grille: V = 60/3600/0.0196 = 0.85 m/s,
    // Pd ≈ 0.43 Pa, Z ≈ 8.5 Pa, against at most 9.81 · 15.5 m · (1.240 − 1.177) ≈ 9.6 Pa of
    // draught less its 10 % reserve (8.6 Pa) for the lowest floor, less for the others once
    // the collector and the shaft take their share: every floor is short.
    StoreyChannels building;
    NetworkProject storeys = StoreyChannelsProject(building);
    for (NetworkSection& section : storeys.sections) {
        if (section.id <= building.floors) {
            section.kms = "20";
        }
    }
    const Drawn gravity = Draw(storeys);
    ASSERT_TRUE(gravity.result.computed);
    for (int floor = 1; floor <= building.floors; ++floor) {
        EXPECT_EQ(markOf(gravity, floor), SectionMark::ShortOfDraught) << floor;
    }
}

TEST(SchematicLayout, DrawsTheNumbersOfANetworkThatDidNotCalculate) {
    NetworkProject project = Fork("0.8");
    project.sections[1].flow = "1000+";
    const Drawn drawn = Draw(project);
    ASSERT_FALSE(drawn.result.computed);
    ASSERT_EQ(drawn.schematic.sections.size(), 3U);
    for (const SchematicSection& section : drawn.schematic.sections) {
        EXPECT_EQ(section.label.text.rfind(std::to_string(section.id) + "  ", 0), 0U);
        EXPECT_TRUE(section.detail.text.empty());
    }
}

TEST(SchematicLayout, SaysWhyASetOfSectionsThatIsNoTreeIsNotDrawn) {
    NetworkProject project = Fork("0.8");
    project.sections[0].next = 2;
    const Drawn drawn = Draw(project);
    EXPECT_TRUE(drawn.schematic.sections.empty());
    EXPECT_NE(drawn.schematic.message.find("кольцо"), std::string::npos) << drawn.schematic.message;
}

TEST(SchematicBands, CutOnlyBetweenRowsAndCoverTheDrawing) {
    const Schematic schematic = Draw(GeneratedNetwork(300)).schematic;
    for (const double height :
         {schematic.rowPitch * 0.5, schematic.rowPitch * 40.3, schematic.height * 2}) {
        const std::vector<SchematicBand> bands = SchematicBands(schematic, height);
        ASSERT_FALSE(bands.empty());
        EXPECT_EQ(bands.front().top, 0);
        EXPECT_EQ(bands.back().bottom, schematic.height);
        for (std::size_t k = 0; k < bands.size(); ++k) {
            if (k > 0) {
                EXPECT_EQ(bands[k].top, bands[k - 1].bottom);
            }
            // Higher only when one row is.
            EXPECT_TRUE(bands[k].Height() <= height || height < schematic.rowPitch) << k;
        }
        for (const SchematicBox& box : Labels(schematic)) {
            const bool whole = std::any_of(bands.begin(), bands.end(), [&](const auto& band) {
                return box.top >= band.top && box.Bottom() <= band.bottom;
            });
            EXPECT_TRUE(whole) << box.top;
        }
    }
}

} // namespace
} // namespace flowsizer
