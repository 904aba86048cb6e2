// Size list texts from a catalogue file, the order caption and the fixing choices.
#include "catalog/SizeLists.h"
#include "catalog/CatalogueFile.h"
#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

using Texts = std::vector<std::string>;

struct ListCase {
    bool millimetres;
    int abIndex;
    char separator;
    Texts expected;
};

TEST(SizeListTexts, FollowUnitOrderAndSeparator) {
    const TempFolder folder;
    folder.Write("Duct.txt", "0.1 0.15\r\n0.2 0.2\r\n");
    const std::vector<CatalogueEntry> entries = ReadCatalogue(folder.Path() / "Duct.txt", 2);
    for (const ListCase& c : {ListCase{true, 1, '.', {"150x100", "200x200"}},
                              ListCase{true, 0, '.', {"100x150", "200x200"}},
                              ListCase{true, 0, ',', {"100x150", "200x200"}},
                              ListCase{false, 1, ',', {"0,15x0,1", "0,2x0,2"}},
                              ListCase{false, 0, '.', {"0.1x0.15", "0.2x0.2"}}}) {
        const SeparatorGuard guard(c.separator);
        EXPECT_EQ(SizeListTexts(entries, 2, c.millimetres, SideOrderOfIndex(c.abIndex)),
                  c.expected);
    }
}

TEST(SizeListTexts, ShowTheDiameterOfRoundEntries) {
    const std::vector<CatalogueEntry> entries = {{0.2, 0}, {0.125, 0}, {1.12, 0}};
    EXPECT_EQ(SizeListTexts(entries, 1, true, SideOrder::BA), (Texts{"200", "125", "1120"}));
    EXPECT_EQ(SizeListTexts(entries, 1, false, SideOrder::AB), (Texts{"0.2", "0.125", "1.12"}));
    EXPECT_EQ(SizeListTexts({}, 2, true, SideOrder::AB), Texts{});
}

TEST(SideOrder, SetsTheCaptionAndTheFixingChoices) {
    EXPECT_EQ(ABLabelCaption(SideOrderOfIndex(0)), "AxB");
    EXPECT_EQ(ZakrepitRazmerItems(SideOrderOfIndex(0)),
              (Texts{"Стандартный", "Закрепить \"A\"", "Закрепить \"B\""}));
    for (const int index : {1, -1}) {
        EXPECT_EQ(ABLabelCaption(SideOrderOfIndex(index)), "BxA");
        EXPECT_EQ(ZakrepitRazmerItems(SideOrderOfIndex(index)),
                  (Texts{"Стандартный", "Закрепить \"B\"", "Закрепить \"A\""}));
    }
}

} // namespace
} // namespace flowsizer
