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
