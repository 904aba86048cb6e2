// The network window's geometry in its own section of the settings file.
#include "app/network/NetworkWindowPlacement.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

TEST(NetworkWindowPlacement, SavedBesideTheMainSectionAndReadBack) {
    TempFolder folder;
    const auto file = folder.Write("settings.ini", "[Settings]\nQ=1000\nT=20\n");
    SaveNetworkWindowPlacement(file, {WindowRect{10, -20, 900, 500}, {40, 60, 80}});
    const NetworkWindowPlacement read = ReadNetworkWindowPlacement(file);
    ASSERT_TRUE(read.rect.has_value());
    EXPECT_EQ(read.rect->x, 10);
    EXPECT_EQ(read.rect->y, -20);
    EXPECT_EQ(read.rect->width, 900);
    EXPECT_EQ(read.rect->height, 500);
    EXPECT_EQ(read.columnWidths, (std::vector<int>{40, 60, 80}));
    EXPECT_TRUE(folder.Read("settings.ini").starts_with("[Settings]\nQ=1000\nT=20\n"));
}

TEST(NetworkWindowPlacement, UnreadableValuesAreLeftOut) {
    const std::vector<std::string> bad = {"Geometry=1,2,3\nColumnWidths=4,x",
                                          "Geometry=1,2,0,5\nColumnWidths=,",
                                          "Geometry=a,b,c,d\nColumnWidths=9999999"};
    for (const std::string& lines : bad) {
        TempFolder folder;
        const auto file = folder.Write("settings.ini", "[NetworkWindow]\n" + lines + "\n");
        const NetworkWindowPlacement read = ReadNetworkWindowPlacement(file);
        EXPECT_FALSE(read.rect.has_value()) << lines;
        EXPECT_TRUE(read.columnWidths.empty()) << lines;
    }
    EXPECT_FALSE(ReadNetworkWindowPlacement("/nonexistent/settings.ini").rect.has_value());
}

} // namespace
} // namespace flowsizer
