// The catalogues a network reads: only those its "auto" sizes need, each file once, and a
// file that cannot be read named in its message.
#include "network/NetworkSession.h"
#include "NetworkBuilder.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flowsizer {
namespace {

using ::testing::HasSubstr;

TEST(NetworkCatalogueLoader, ReadsWhatAutoSizesNeedOnceAndNamesAMissingFile) {
    TempFolder folder;
    folder.Write("RoundDuct.txt", "100\n125\n");
    const NetworkCatalogueLoader loader(folder.Path());
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "100", "1", kRound, "auto", "0"),
                        Section(2, 1, "100", "1", kRect, "200x100", "0")};

    std::vector<std::string> errors;
    NetworkCatalogues catalogues = loader.For(project, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(catalogues.round, (std::vector<CatalogueEntry>{{100, 0}, {125, 0}}));
    EXPECT_TRUE(catalogues.rect.empty());
    EXPECT_EQ(loader.Files(project), std::vector{folder.Path() / "RoundDuct.txt"});

    // Kept once read: a file changed behind the window's back changes nothing until reopened.
    folder.Write("RoundDuct.txt", "160\n");
    EXPECT_EQ(loader.For(project, errors).round.size(), 2u);

    project.sections[1].size = "auto";
    catalogues = loader.For(project, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors.front(),
                HasSubstr("Каталог " + (folder.Path() / "Duct.txt").string() + ": "));
    EXPECT_TRUE(catalogues.rect.empty());
}

// «auto» takes the catalogue of the section's shape and material: masonry channels (brick,
// slag concrete) the brick sizes, other rectangular ducts the sheet-metal ones. Each section
// carries 200 m³/h at 1 m/s at most, so it needs F ≥ 200 / 3600 / 1 = 0.0556 m²:
// bricks 140×270 (0.0378) fail, 270×270 (0.0729) passes; sheet metal 200×250 (0.05) fails,
// 200×300 (0.06) passes; round 250 (0.0491) fails, 280 (0.0616) passes.
TEST(NetworkCatalogueLoader, AutoSizesComeFromTheCatalogueOfTheShapeAndMaterial) {
    TempFolder folder;
    folder.Write("RoundDuct.txt", "0.25\n0.28\n");
    folder.Write("Duct.txt", "0.2 0.25\n0.2 0.3\n");
    folder.Write("BrickDuct.txt", "0.14 0.14\n0.14 0.27\n0.27 0.27\n");
    struct Case {
        SectionShape shape;
        int material;
        const char* size;
    };
    const Case cases[] = {
        {kRect, 0, "200x300"}, {kRect, 1, "200x300"}, {kRect, 2, "270x270"},
        {kRect, 3, "200x300"}, {kRect, 4, "270x270"}, {kRound, 2, "280"},
    };
    NetworkProject project;
    project.autosize.maxVelocity = 1;
    // One outlet 1 and a branch per case, each branch 200 m³/h.
    project.sections.push_back(Section(1, std::nullopt, "", "1", kRound, "1000", "0"));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        project.sections.push_back(
            Section(i + 2, 1, "200", "1", c.shape, "auto", "0", "0", c.material));
    }
    const NetworkCatalogueLoader loader(folder.Path());
    std::vector<std::string> errors;
    const NetworkCatalogues catalogues = loader.For(project, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(catalogues.brick.size(), 3u);
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
    ASSERT_TRUE(result.computed);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(result.sections[static_cast<std::size_t>(i) + 1].size, cases[i].size)
            << "material " << cases[i].material;
    }

    // A brick channel that fits in no size names the brick catalogue, not the sheet-metal one.
    project.sections[3].flow = "2000";
    const NetworkResult oversized =
        CalculateNetwork(project, loader.For(project, errors), expressions);
    ASSERT_FALSE(oversized.issues.empty());
    EXPECT_THAT(oversized.issues.front().text, HasSubstr("ни один размер BrickDuct.txt"));
}

TEST(NoteRefusal, ANoteIsMadeOnlyOfANetworkCalculatedInFull) {
    NetworkResult calculated;
    calculated.computed = true;
    EXPECT_EQ(NoteRefusal(calculated, {}), std::nullopt);
    EXPECT_EQ(NoteRefusal(calculated, {"Строка 3: форма «овал» не прочитана"}),
              "Расчётная записка не составлена. Строка 3: форма «овал» не прочитана");
    NetworkResult stopped;
    stopped.issues = {{1, "Участки 1, 2 образуют кольцо"}};
    EXPECT_EQ(NoteRefusal(stopped, {}),
              "Расчётная записка не составлена. Участки 1, 2 образуют кольцо");
}

} // namespace
} // namespace flowsizer
