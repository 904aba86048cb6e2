// The network window's schematic follows the table: its sections, marks and rows after
// edits, a moved row and a row whose number does not read.
#include "app/network/NetworkSchematic.h"
#include "app/steps/HeadlessNetworkForm.h"

#include "support/SeparatorGuard.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace flowsizer {
namespace {

class NetworkSchematic : public ::testing::Test {
protected:
    void Run(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) {
            form_.RunStep(step);
        }
    }
    const NetworkWindowLogic& logic() { return form_.Logic(); }

    // A root 1 (400 mm) and its branches 2 (1000 m³/h) and 3 (600 m³/h, ζ 0.5).
    void TypeFork() {
        Run({"net:add", "net:[1][length]=10", "net:[1][size]=400"});
        Run({"net:add", "net:[2][next]=1", "net:[2][flow]=1000", "net:[2][length]=5",
             "net:[2][size]=250", "net:[2][kms]=1"});
        Run({"net:add", "net:[3][next]=1", "net:[3][flow]=600", "net:[3][length]=5",
             "net:[3][size]=200", "net:[3][kms]=0,5"});
    }

    const SchematicItem& Item(const SchematicContent& content, int id) {
        for (const SchematicItem& item : content.items) {
            if (item.id == id) {
                return item;
            }
        }
        throw std::logic_error("no section " + std::to_string(id));
    }

    SeparatorGuard comma_{','};
    HeadlessNetworkForm form_{FLOWSIZER_DATA_DIR};
};

TEST_F(NetworkSchematic, ShowsTheTableAsCalculatedAndFollowsItsEdits) {
    TypeFork();
    SchematicContent content = WindowSchematicContent(logic());
    ASSERT_TRUE(content.tree);
    ASSERT_EQ(content.items.size(), 3U);
    // 1000 + 600 m³/h reach the root, written with the user's separator where it has one.
    EXPECT_EQ(Item(content, 1).detail, "1600 м³/ч");
    EXPECT_TRUE(Item(content, 2).main);
    // At 1.177 kg/m³ section 2 has V = 5.66 m/s, Pd = 18.9 Pa, λ ≈ 0.0197 (Re 94 000,
    // Δ 0.1 mm), R = λ/d · Pd ≈ 1.49 Pa/m: 18.9 + 7.4 ≈ 26.3 Pa. Section 3: V = 5.31 m/s,
    // Pd = 16.6 Pa, λ ≈ 0.0205, R ≈ 1.70 Pa/m: 8.3 + 8.5 ≈ 16.8 Pa with ζ 0.5, 36 % short
    // of section 2, far outside the 10 % tolerance.
    EXPECT_EQ(Item(content, 3).mark, SectionMark::Unbalanced);
    EXPECT_EQ(Item(content, 3).detail.rfind("600 м³/ч · ", 0), 0U) << Item(content, 3).detail;

    // With ζ 1.15: 19.0 + 8.5 ≈ 27.5 Pa, some 4 % from section 2 whichever leads.
    Run({"net:[3][kms]=1,15"});
    content = WindowSchematicContent(logic());
    EXPECT_EQ(Item(content, 3).mark, SectionMark::None);
    EXPECT_EQ(Item(content, 2).mark, SectionMark::None);

    Run({"net:[3][next]=7"});
    EXPECT_FALSE(WindowSchematicContent(logic()).tree);
}

TEST_F(NetworkSchematic, FindsARowByItsNumberBothWays) {
    TypeFork();
    Run({"net:move=3:1"});
    EXPECT_EQ(RowOfSection(logic(), 3), 0);
    EXPECT_EQ(RowOfSection(logic(), 1), 1);
    EXPECT_EQ(SectionOfRow(logic(), 2), 2);
    EXPECT_EQ(RowOfSection(logic(), 9), std::nullopt);
    EXPECT_EQ(SectionOfRow(logic(), 3), std::nullopt);
    Run({"net:[2][id]=abc"});
    EXPECT_EQ(SectionOfRow(logic(), 1), std::nullopt);
    EXPECT_EQ(RowOfSection(logic(), 1), std::nullopt);
}

} // namespace
} // namespace flowsizer
