// The view, width, method, direction and fixing rules, through the headless window.
#include "FormFixture.h"

namespace flowsizer {
namespace {

class ViewRulesTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        Start();
    }
    bool Enabled(const std::string& name) { return Controls().Enabled(name); }
    bool Grey(const std::string& name) { return Controls().ButtonFaceColour(name); }
};

TEST_F(ViewRulesTest, SimplifiedViewNarrowsTheWindowUntilOptionsAreCheckedAgain) {
    Form().Select("UproschCb", 0);
    EXPECT_EQ(Controls().ClientHeight(), 300);
    EXPECT_EQ(Controls().WindowWidth(), 629);
    EXPECT_FALSE(Controls().Checked("chk_options"));
    Form().Select("UproschCb", 1);
    EXPECT_EQ(Controls().ClientHeight(), 580);
    EXPECT_EQ(Controls().WindowWidth(), 629);
    Form().Select("chk_options", 1);
    EXPECT_EQ(Controls().WindowWidth(), 793);
}

TEST_F(ViewRulesTest, MethodAndDirectionEnableTheirFields) {
    EXPECT_TRUE(Enabled("VEdit"));
    EXPECT_FALSE(Enabled("RaznVis_GravDavl"));
    EXPECT_FALSE(Enabled("NaporLe"));
    EXPECT_TRUE(Grey("NaporLe"));
    EXPECT_FALSE(Enabled("RaznHEdit"));

    Form().Select("MetodPodboraRg", 1);
    EXPECT_FALSE(Enabled("VEdit"));
    EXPECT_TRUE(Grey("VEdit"));
    EXPECT_TRUE(Enabled("RaznVis_GravDavl"));
    EXPECT_FALSE(Enabled("NaporLe")) << "direction item 0 computes the pressure";
    EXPECT_TRUE(Enabled("RaznHEdit"));
    EXPECT_FALSE(Grey("RaznHEdit"));

    Form().Select("RaznVis_GravDavl", 1);
    EXPECT_TRUE(Enabled("NaporLe"));
    EXPECT_FALSE(Enabled("RaznHEdit"));

    Form().Select("MetodPodboraRg", 0);
    EXPECT_TRUE(Enabled("VEdit"));
    EXPECT_FALSE(Grey("VEdit"));
    EXPECT_FALSE(Enabled("NaporLe"));
    EXPECT_FALSE(Enabled("RaznHEdit"));
}

TEST_F(ViewRulesTest, GravityWithPressureDirectionChosenFirst) {
    Form().Controls().SetItemIndex("RaznVis_GravDavl", 1);
    Form().Select("MetodPodboraRg", 1);
    EXPECT_FALSE(Enabled("VEdit"));
    EXPECT_TRUE(Enabled("NaporLe"));
    EXPECT_FALSE(Enabled("RaznHEdit"));
    EXPECT_TRUE(Grey("RaznHEdit"));
}

TEST_F(ViewRulesTest, FixingOneSideEnablesTheStep) {
    Form().Edit("ShagLe", "50");
    for (const int item : {1, 2}) {
        Form().Select("ZakrepitRazmerRg", item);
        EXPECT_TRUE(Enabled("ShagLe"));
        Form().Select("ZakrepitRazmerRg", 0);
        EXPECT_FALSE(Enabled("ShagLe"));
        EXPECT_FALSE(Grey("ShagLe")) << "the step keeps its colour";
    }
    EXPECT_EQ(Text("ShagLe"), "50");
}

} // namespace
} // namespace flowsizer
